#include "app/data/ErrorCodes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Activities.h"

#include <algorithm>

// The server's races: the players ranked by level, power or their strongest plane while a race runs, and each placed
// player's prize, claimed once in the days after it. A player's figure is frozen when the race is first looked at after
// its end.
namespace sortie::sandbox {
namespace {

constexpr Int listed = 50;
constexpr Int byLevel = 7, byPlane = 11;
constexpr Int claimed = 1, due = 0, notYet = -1;

struct Race {
    const Activity& act;
    TimePair time;
    Int rankType;

    bool isOver(const Call& call) const { return call.now > time.endTime; }
};

/// The race that the request names, while its week runs: the race itself, then the days of its prizes.
Race requestedRace(const Call& call) {
    for (const Activity& act : activityCalendar()) {
        if (act.id != call["actId"].toInt() || act.serverClass != "RankAct") continue;
        const auto week = std::ranges::find(activityCalendar(), act.parentId, &Activity::id);
        call.require(week != activityCalendar().end() && timeOf(call, *week).contains(call.now),
                     ErrorCode::ACTIVITY_NOT_REACH_TIME);
        return {act, timeOf(call, act), act.firstState["subtype"].toInt()};
    }
    call.refuse(ErrorCode::ACTIVITY_NOT_REACH_TIME);
}

/// The strongest of the player's planes; the first of equals.
const Value& bestPlane(const Value& player) {
    const Value* best = &Value::none();
    for (const Value& plane : player["planes"])
        if (plane["force"].toInt() > (*best)["force"].toInt()) best = &plane;
    return *best;
}

Int figureOf(const Race& race, const Value& player) {
    if (race.rankType == byPlane) return bestPlane(player)["force"].toInt();
    return player[race.rankType == byLevel ? "lv" : "force"].toInt();
}

/// The player's figure: as it is while the race runs, and as it was when it ended afterwards.
Int ownFigure(Call& call, const Race& race) {
    Value& state = stateIn(call, race.act);
    if (!race.isOver(call)) return figureOf(race, call.player);
    if (!state.has("finalValue")) state.set("finalValue", figureOf(race, call.player));
    return state["finalValue"].toInt();
}

struct Standing {
    Int figure = 0;
    const Value* player = nullptr; ///< None for the player asking.
};

/// The leaders, best first; the player stands before generated players of the same figure.
std::vector<Standing> leaders(Call& call, const Race& race) {
    std::vector<Standing> field{{ownFigure(call, race)}};
    for (Int index = 0; index < listed; ++index) {
        const Value& rival = call.server.rival(index);
        field.push_back({figureOf(race, rival), &rival});
    }
    std::ranges::stable_sort(field, std::ranges::greater{}, &Standing::figure);
    field.resize(listed);
    return field;
}

/// The player's place among the leaders; 0 outside them.
Int placeOf(const std::vector<Standing>& field) {
    const auto own = std::ranges::find(field, nullptr, &Standing::player);
    return own == field.end() ? 0 : own - field.begin() + 1;
}

const Value* prizeFor(const Race& race, Int place) {
    for (const auto& [key, row] : race.act.detail.entries()) {
        if (place != 0 && row["low"].toInt() <= place && place <= row["top"].toInt()) return &row;
    }
    return nullptr;
}

void showRanking(Call& call) {
    const Race race = requestedRace(call);
    const std::vector<Standing> field = leaders(call, race);
    const Int place = placeOf(field);
    const Value& state = stateIn(call, race.act);
    const bool hasPrize = race.isOver(call) && prizeFor(race, place);
    const Int isGot = state["rewardGot"].toInt() == claimed ? claimed : hasPrize ? due : notYet;
    Value list = Value::list();
    for (const Standing& standing : field) {
        const Value& player = standing.player ? *standing.player : call.player;
        Value row{{"value", standing.figure}};
        for (const char* key : {"uid", "name", "lv", "vipLv", "image", "milRank", "frame"}) row.set(key, player[key]);
        if (race.rankType == byPlane) {
            const Value& plane = bestPlane(player);
            row.merge({{"planeCode", plane["code"]}, {"planeLv", plane["lv"]}, {"planeAttack", standing.figure}});
        } else if (race.rankType != byLevel) {
            row.set("totalAttack", standing.figure);
        }
        list.push(row);
    }
    call.reply.merge(
        {{"myRank", place}, {"rankList", list}, {"myInfo", {{"isGot", isGot}, {"value", ownFigure(call, race)}}}});
}

void claimPrize(Call& call) {
    const Race race = requestedRace(call);
    call.require(race.isOver(call), ErrorCode::ACTIVITY_NOT_REACH_TIME);
    Value& state = stateIn(call, race.act);
    call.require(state["rewardGot"].toInt() != claimed, alreadyClaimed);
    const Value* prize = prizeFor(race, placeOf(leaders(call, race)));
    call.require(prize != nullptr, conditionNotMet);
    state.set("rewardGot", claimed);
    grant(call, (*prize)["rewards"]);
}

const Feature feature{"ServerRank",
                      {{"Activity_ActRankGetInfo", showRanking}, {"Activity_ActRankGetReward", claimPrize}}};

} // namespace
} // namespace sortie::sandbox
