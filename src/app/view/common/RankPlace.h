#pragma once

#include "engine/core/Int.h"

#include <string_view>

namespace sortie {

class Widget;

/// A place in a ranking: the medal picture in `medal` for the first three, the number in the label `number` after.
void showRankPlace(Widget& row, Int place, std::string_view medal = "img_rank", std::string_view number = "lbl_rank");

} // namespace sortie
