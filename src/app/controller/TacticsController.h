#pragma once

#include "app/data/BagData.h"
#include "app/data/TacticData.h"

#include <functional>
#include <vector>

/// The rules over the owned tactics. The tactic cell is with the shared views.
namespace sortie::TacticsController {

/// Modes of the tactic cell.
inline constexpr std::string_view TYPE_1 = "ONLY_LEVEL";
inline constexpr std::string_view TYPE_2 = "DRAW_CARD";

bool checkTacticsHint();
/// An open battle slot is empty while some tactic is not set.
bool checkEmptyPlace();
bool checkCanUpgrade();
bool isCanUpgrade(Int code);
bool isHavaCanUpgrade();
/// The copies that lead from a level to the next; 0 at the top.
Int getUpgradeNeedAmount(Int grade, Int level);
/// The copies spent to reach a level.
Int getReturnAmount(Int grade, Int level);
/// Whether the owned tactic of that code is in a battle slot.
bool isSet(Int code);
/// The tactic is not set, and a lower grade of it is.
bool checkCanReplace(Int code, Int grade);
void sort(std::vector<Tactic>& tactics);
/// Works out the shop's countdown from its last reset.
void resetRecoveryTime();
/// Opens the tactics screen, once the server has assembled the tactics that hold pieces but were never made.
/// `beforeOpen` runs just before it opens.
void openTactics(std::function<void()> beforeOpen = {});

/// A second of the shop's countdown has gone; returns the seconds left.
Int tickRecoveryTime();

} // namespace sortie::TacticsController
