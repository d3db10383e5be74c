#pragma once

#include "sandbox/core/Call.h"

/// How far a role has come, in the measures that missions and events set their goals in.
namespace sortie::sandbox::Progress {

/// The order of hooks that measure the record: after the power is known, before the totals are reported.
constexpr int hookOrder = 850;

/// The sum of an event's amounts over the role's life, and the largest of them.
Int total(const Call& call, std::string_view event);
Int best(const Call& call, std::string_view event);

Int planesOfGrade(const Call& call, Int grade);
/// How many have at least that much in a field ("lv", "transformLv").
Int planesWith(const Call& call, std::string_view field, Int least);
Int equipmentWith(const Call& call, std::string_view field, Int least);
Int partsWith(const Call& call, std::string_view field, Int least);

bool hasPassedStage(const Call& call, Int code);
bool hasPassedElite(const Call& call, Int code);
Int campaignStars(const Call& call);
Int eliteStars(const Call& call);
Int towerFloorsCleared(const Call& call);

/// The task state for some progress towards a target.
Int stateFor(Int progress, Int target);
/// Moves a task on, unless it is finished.
void advance(Value& states, Int id, Int amount, Int target);
/// Makes a claimable task claimed, or refuses.
void claim(const Call& call, Value& states, Int id);
/// Puts the entries of a map of the record that have changed into a common field of the reply.
void reportChanges(Call& call, const Value& playerBefore, std::string_view recordField, std::string_view replyField);

} // namespace sortie::sandbox::Progress
