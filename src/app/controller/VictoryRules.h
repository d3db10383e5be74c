#pragma once

#include "app/data/Goods.h"

/// What the general win screen makes of a fight's result, apart from drawing it.
namespace sortie::VictoryRules {

inline constexpr int TAUNT_PRESETS = 4;
/// In the width units of `ExWord::getCNENLength`.
inline constexpr int TAUNT_WIDTH = 24;

/// The player's wording of a quick taunt, from 1, or else the built-in one.
std::string tauntPreset(int number);
/// The `Mail_SendMail` that tells the beaten player, with the message if there is one. Absent when no mail is due.
Value tauntMail(const Value& result, std::string_view message);

bool tookFragment(const Value& result);
/// How far into `level` the experience `exp` is, 0 to 100. A reply may carry any number, so this never overflows.
int levelPercent(Int exp, Int level);

} // namespace sortie::VictoryRules
