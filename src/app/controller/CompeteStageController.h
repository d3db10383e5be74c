#pragma once

#include "app/data/CompeteStageData.h"

/// The rules of the evening tournament.
namespace sortie::CompeteStageController {

void InfoCallback(const Value& result);
void FightCallback(const Value& result);

/// A player holds at most one slot.
bool isCanFight();

/// How strong a tournament group is, and how many of its slots are free.
struct GroupForce {
    Int average = 0; ///< Of the holders alone, rounded up.
    Int emptySlots = 0;

    bool operator==(const GroupForce&) const = default;
};
GroupForce calAveForce(const CompeteStageState::Group& group);
/// The group to show first: the player's own, else the first with a free slot, else the weakest.
Int findGroupId();

/// The tournament's day, in its order.
enum class Phase {
    waiting, ///< until 19:00
    fights,  ///< slots can be taken, until 20:00
    closed,  ///< until 20:15
    betting, ///< until 20:45
    bracket, ///< until midnight
};
Phase phaseAt(Int time);

/// The player has gone to guess the finals.
void seenGuess();

} // namespace sortie::CompeteStageController
