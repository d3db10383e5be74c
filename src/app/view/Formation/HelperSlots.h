#pragma once

#include "app/data/PlaneData.h"

namespace sortie {

class Widget;

/// The six helper slots of the layout part `helper-slots`.
namespace HelperSlots {

Widget& slot(Widget& screen, Int number);
/// Somebody else's slots show neither a lock nor a plus.
void setPlaneHelperState(Widget& screen, const std::vector<Plane>& helpers, bool isOwn = true);

/// Deals with a tap on one of the player's slots that is locked or empty. Returns the id of the helper in any other,
/// whose details the screen then shows.
std::optional<Int> tap(Int number);

} // namespace HelperSlots
} // namespace sortie
