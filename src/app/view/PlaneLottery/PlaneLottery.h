#pragma once

namespace sortie {

class Widget;

/// The ways into the four draw pools. They work whether or not the draw hub has been shown.
namespace PlaneLottery {

void btnNormalManufac();
void btnUpstageManufac();
void btnTacticManufac();
void btnUAVManufac();

/// Shows the free junior draws that are left, or the wait for the next, in a `<free-draws>` part; hides the part when
/// none are left. True while it counts down.
bool showFreeDraws(Widget& panel);

} // namespace PlaneLottery
} // namespace sortie
