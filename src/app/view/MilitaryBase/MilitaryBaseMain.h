#pragma once

#include "engine/core/Value.h"

#include <functional>

#include <string>

/// What the popups over the military-base hub ask of it. Nothing happens while it is closed.
namespace sortie::MilitaryBaseMain {

/// Shows the bases of that entry of the owner list: 0 is the player, 1 and up the friends.
void visitChooseCallback(Int ownerIndex);
/// The same for the owner of that uid, wherever the list holds them now that friends may have come in ahead.
void visitOwner(const std::string& uid);
/// Starts the hub over at the player's own bases; `landed` runs once their state has come in.
void onEnter(std::function<void()> landed = {});

} // namespace sortie::MilitaryBaseMain
