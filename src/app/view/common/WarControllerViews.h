#pragma once

#include "app/controller/WarController.h"

namespace sortie {
class Widget;
}

/// What the campaign lays over a battle or its result screen.
namespace sortie::WarController {

/// Shows that auto fight is on, and lets the player stop it. It goes with the node, or on "REMOVE_AUTOFIGHT". Its band
/// stands in the middle of the screen, between the two formations of a battle, or just below `under` when given.
void addAutoFightUI(Node& node, const Widget* under = nullptr);
void removeAutoFightUI(Node& node);
/// Plays a dialogue from that line on in the layer's panel "Dialogue", a line a tap; then runs the callback.
void resetDialogueInBattle(Int code, Callback callbackFn, Node& coreLayer);

} // namespace sortie::WarController
