#pragma once

#include "app/manager/core/DialogsData.h"
#include "engine/ui/Layout.h"

/// The backgrounds that screens, alerts and activity pages share.
namespace sortie::CommonBg {

/// Builds one and starts its animation.
[[nodiscard]] Owned<Layout> create(Background type);

} // namespace sortie::CommonBg
