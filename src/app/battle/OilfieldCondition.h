#pragma once

#include "app/db/Row.h"

#include <functional>
#include <optional>

namespace sortie {

class Widget;

/// The line that tells, during a fight on a tower floor, how the floor's win condition stands.
namespace OilfieldCondition {

/// Whether the floor's win condition holds, and the figure that says how far.
struct Standing {
    bool isMet = true;
    /// Such as "2/3".
    std::string info;
};

std::string describe(Row floor);
/// `units` are the player's, the fallen included, as {`hp`, `maxHp`}. Nothing for a condition that is no live rule.
std::optional<Standing> judge(Int winType, std::string_view winParam, const Value& units);

/// Fills the panel's "lbl_condition" and "lbl_info", and keeps them up to date after every round.
void show(Widget& panel, Row floor, std::function<void(bool isMet)> onJudged);

} // namespace OilfieldCondition
} // namespace sortie
