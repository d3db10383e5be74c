/*
 * Measures a role's progress and moves task states along. Events are tallied in `hidden` as they
 * happen, while the other measures are counted from the player record when asked for. A task is
 * one number that holds its progress until the target is reached and a `TaskState` value after
 * that; `advance`, `claim` and `reportChanges` work on maps of such numbers.
 */
#include "sandbox/features/Progress.h"

#include "app/data/Codes.h"
#include "app/data/TaskState.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <algorithm>

namespace sortie::sandbox::Progress {
namespace {

// Amounts of 5, 20 and 10 leave a total of 35 and a best of 20.
void tally(Call& call, std::string_view event, Int amount) {
    Value& record = call.hidden.edit("events").edit(event);
    record.add("total", amount);
    record.set("best", std::max(record["best"].toInt(), amount));
}

// Equipment and parts share one bucket, and the type in the equipment table separates them: above
// `HP` is a part.
Int piecesWith(const Call& call, bool parts, std::string_view field, Int least) {
    return std::ranges::count_if(call.player["equipments"], [&](const Value& piece) {
        if (piece[field].toInt() < least) return false;
        return (SQL::getEquip(piece["code"])["type"].toInt() > EQUIP_TYPE::HP) == parts;
    });
}

Int sumOf(const Value& amounts) {
    Int sum = 0;
    for (const Value& amount : amounts) sum += amount.toInt();
    return sum;
}

const Feature feature{"Progress", {}, {.happened = tally}};

} // namespace

Int total(const Call& call, std::string_view event) {
    return call.hidden["events"][event]["total"].toInt();
}

Int best(const Call& call, std::string_view event) {
    return call.hidden["events"][event]["best"].toInt();
}

// Takes the grade from the plane table by code and wants an exact match, unlike the "at least"
// counts below.
Int planesOfGrade(const Call& call, Int grade) {
    return std::ranges::count_if(
        call.player["planes"], [grade](const Value& plane) { return SQL::getPlane(plane["code"])["grade"] == grade; });
}

Int planesWith(const Call& call, std::string_view field, Int least) {
    return std::ranges::count_if(call.player["planes"], [&](const Value& plane) {
        // UAVs are stored in `planes` too, so they have to be left out here.
        return plane["type"] != TOOL_TYPE::UAV && plane[field].toInt() >= least;
    });
}

Int equipmentWith(const Call& call, std::string_view field, Int least) {
    return piecesWith(call, false, field, least);
}

Int partsWith(const Call& call, std::string_view field, Int least) {
    return piecesWith(call, true, field, least);
}

bool hasPassedStage(const Call& call, Int code) {
    return call.player["instanceStars"][code].toInt() > 0;
}

bool hasPassedElite(const Call& call, Int code) {
    return call.player["dungeonStars"][code].toInt() > 0;
}

Int campaignStars(const Call& call) {
    return sumOf(call.player["instanceStars"]);
}

Int eliteStars(const Call& call) {
    return sumOf(call.player["dungeonStars"]);
}

Int towerFloorsCleared(const Call& call) {
    // `topFloor` is one ahead of the floors cleared: 6 means 5 cleared, and both 0 and 1 mean
    // none.
    return std::max<Int>(call.player["topFloor"].toInt() - 1, 0);
}

Int stateFor(Int progress, Int target) {
    // A target below 1 is treated as 1, so a task without any progress is never claimable.
    return progress >= std::max<Int>(target, 1) ? TaskState::claimable : progress;
}

void advance(Value& states, Int id, Int amount, Int target) {
    // A state of 0 or more is the progress so far; negative states are left alone. With state 3
    // and target 10, an amount of 2 gives 5, and an amount of 7 makes the task claimable.
    if (const Int state = states[id].toInt(); state >= 0) states.set(id, stateFor(state + amount, target));
}

void claim(const Call& call, Value& states, Int id) {
    // Checked first, so that a second claim gets its own refusal and not `conditionNotMet`.
    call.require(states[id] != TaskState::claimed, alreadyClaimed);
    call.require(states[id] == TaskState::claimable, conditionNotMet);
    states.set(id, TaskState::claimed);
}

void reportChanges(Call& call, const Value& playerBefore, std::string_view recordField, std::string_view replyField) {
    if (call.reply.has("player")) return;
    const Value& before = playerBefore[recordField];
    // Walks the present entries only, so an id that has left the map is not reported. The reply
    // field is not touched unless some entry differs.
    for (const auto& [id, state] : call.player[recordField].entries()) {
        if (state != before[id.toInt()]) call.reply.edit(replyField).set(id.toText(), state);
    }
}

} // namespace sortie::sandbox::Progress
