#pragma once

#include "app/view/common/IconCell.h"

#include <vector>

/// What the main city's icons do, and how their two grids are measured.
namespace sortie::IconData {

inline constexpr float EDGE_X = 25, EDGE_UP = 0, EDGE_DOWN = -16;
/// Added to a row in which a countdown or a ready text shows.
inline constexpr float EXTRA_HEIGHT = 25;
/// The least gap between columns, and the gap between rows, which overlap.
inline constexpr Size MARGIN{8, -21};
inline constexpr int MAX_NUM_RESIDENT = 16, MAX_NUM_ACTIVITY = 20;

/// The behaviour that an icon row's `fn` selects. An unknown one is a diagnostic.
IconHooks fnData(Int fn);

/// The resident grid grows up from the bottom of its panel, the activity grid down from the top.
enum class Grid { resident, activity };

/// The bottom-left corners of a grid's icons, given for each whether a text shows under it. Rows fill from the right,
/// but the last possible one from the left; icons beyond the grid's limit get no place.
std::vector<Vec2> placeIcons(Grid grid, Size panel, Size cell, const std::vector<bool>& showsText);

} // namespace sortie::IconData
