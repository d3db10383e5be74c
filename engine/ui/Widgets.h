#pragma once

// Every widget that a screen commonly uses.

#include "engine/ui/Bars.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Timeline.h"
