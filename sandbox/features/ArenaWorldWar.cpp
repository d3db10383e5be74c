/*
 * Answers the arena's requests, which the feature table at the end binds to their handlers. The
 * role's standing sits in one hidden record that the handlers reach through mine(), which creates
 * it on first use and brings it into the current week before returning it. Ladders are not stored:
 * ladderOf() builds them on demand from generated rivals and that record, and places, opponents
 * and finalists are all read from them. The finals do persist, in a world record stamped with its
 * week. On Sunday bets close at 17, slots are chosen until 19, and the first getGuessList request
 * after that fights the bracket.
 */
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Calendar.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Playbacks.h"
#include "sandbox/features/Player.h"
#include "sandbox/features/Purchase.h"

#include <algorithm>

// The cross-server arena. Each of its four groups has a ladder of generated players from "other servers"; the role
// climbs among them from Monday to Saturday, and on Sunday the best sixteen of each group meet in a knockout.
namespace sortie::sandbox {
namespace {

// The sixteen entry slots are 1 to 16 and winners move on to 17 to 24, 25 to 28, 29 to 30 and
// finally 31. A ladder needs more rivals than `offered`, or offerEnemies would never finish
// drawing, and at least as many as `finalists` to fill a bracket without the role.
constexpr Int groupCount = 4, rivalsPerGroup = 24, offered = 4, finalists = 16, championSlot = 31;
constexpr Int energyPerFight = 2, expPerFight = 6, coinsPerWinAndGroup = 10, coinsPerLoss = 3;
constexpr Int firstServer = 101;
constexpr int sunday = 0, choosingFrom = 17, fightsFrom = 19;
constexpr Int restsOnSundays = -3281, notInFinals = -3282, slotTaken = -3283, outOfWindow = -3284;
/// At a week's turn a role that went up during the week starts the new one this far above its group's floor, and one
/// that went down this far below its ceiling: each begins the week at the edge it crossed.
constexpr Int seedMargin = 10;
/// The veteran went up to the top group last week and stands just above its floor, below every rival there: one
/// loss sends him back down, and next week he starts a win short of coming back.
constexpr Int veteranGroup = 4;
constexpr std::size_t recordsKept = 30;

/// The next slot of each bracket slot 1 to 30.
constexpr std::array<Int, 31> nextSlot{0,  17, 21, 18, 22, 19, 23, 20, 24, 17, 21, 18, 22, 19, 23, 20,
                                       24, 25, 27, 26, 28, 25, 27, 26, 28, 29, 30, 29, 30, 31, 31};

// Looks a key up in the settings table. An unknown key reads as 0, so a missing fee costs nothing
// and a missing win or lose amount leaves the score as it is.
Int setting(std::string_view key) {
    for (const Row& row : SQL::getArenaWorldWar())
        if (row["key"].toText() == key) return row["value"].toInt();
    return 0;
}

/// The scores below which a group's player goes down, and from which they go up.
std::pair<Int, Int> boundsOf(Int group) {
    for (const Row& row : SQL::getArenaWorldWar())
        if (row["key"].toText() == "group" + std::to_string(group)) {
            // The value is written as "low,high". Anything but exactly two numbers falls through
            // to the pair of zeros below.
            const std::vector<Int> pair = Strings::splitInts(row["value"].toText(), ",");
            if (pair.size() == 2) return {pair[0], pair[1]};
        }
    return {0, 0};
}

bool isSunday(Int now) {
    return Time::local(now).weekday == sunday;
}

int hourOf(Int now) {
    return Time::local(now).hour;
}

// Numbers the rivals across all groups without overlap, the top group first: group 4 has 0 to 23
// and group 1 has 72 to 95. `place` counts from 0.
Int rivalIndex(Int group, Int place) {
    return (groupCount - group) * rivalsPerGroup + place;
}

/// What a ladder shows of a player: a whole role (its planes, its bag) would be copied for every row on every call.
Value faceOf(const Value& player) {
    return {{"name", player["name"]},
            {"force", player["force"]},
            {"image", player["image"]},
            {"lv", player["lv"]},
            {"frame", player["frame"]}};
}

/// A generated player of a group stands at a fixed score, from the top of the group's range down.
Value rivalEntry(Call& call, Int group, Int place) {
    const Value identity = Rivals::identity(rivalIndex(group, place));
    const auto [low, high] = boundsOf(group);
    // With bounds 1000 and 2000, place 0 stands at 2000, place 1 at 2000 - 41 = 1959 and place 23
    // at 2000 - 958 = 1042. The first rival sits exactly on the ceiling, and the last stays about
    // one step above the floor.
    const Int score = high - (high - low) * place / rivalsPerGroup;
    // The time of 0 matters when scores are equal: it ranks a rival behind a role that has fought.
    // Server numbers run from 101 to 109.
    return {{"uid", identity["uid"]},
            {"group", group},
            {"score", score},
            {"time", 0},
            {"sid", firstServer + rivalIndex(group, place) % 9},
            {"player", Rivals::listed(call.server, "worldWar", rivalIndex(group, place), faceOf)}};
}

// The role's own uid gives the live record of this call, and other uids are looked up on the
// server. Both sides are compared as text, so the form in which a uid is held makes no difference.
const Value& playerOf(Call& call, const Value& uid) {
    if (uid.toText() == call.player["uid"].toText()) return call.player;
    return call.server.findPlayer(uid.toText(), call.account.sid);
}

/// Seeds the role's score for a new week by where its group went during the last one it fought in. Bets were on
/// last Sunday's finalists and go with them.
void turnTheWeek(Call& call, Value& war) {
    // Does its work once a week, since the stamp set at the end makes later calls return early.
    // `weekGroup` is the group in which the week began, so comparing it with the present group
    // shows which way the role went. A role that stayed in its group keeps its score, and a new
    // record is merely stamped.
    const Int week = Calendar::weekNumber(call.now), group = war["group"].toInt();
    if (war.has("week") && war["week"].toInt() == week) return;
    if (war.has("week")) {
        const auto [low, high] = boundsOf(group);
        // Must be read before the last statement overwrites it. With bounds 1000 and 2000 for the
        // present group, a role that came up from below restarts at 1010 and one that came down
        // from above at 1990.
        const Int before = war["weekGroup"].toInt();
        if (group > before) war.set("score", low + seedMargin);
        if (group < before) war.set("score", high - seedMargin);
    }
    war.erase("guesses");
    war.set("week", week).set("weekGroup", group);
}

Value& mine(Call& call) {
    Value& war = call.hidden.edit("arenaWorldWar");
    // A new role starts in the lowest group, exactly on its floor. This has to precede
    // turnTheWeek, which reads the group.
    if (!war.has("group")) war.merge({{"group", 1}, {"score", boundsOf(1).first}, {"time", 0}});
    turnTheWeek(call, war);
    return war;
}

/// The group's ladder with the role in it, best first.
std::vector<Value> ladderOf(Call& call, Int group) {
    // Holds 25 entries for the role's own group and 24 for any other, because the role is added
    // only where it belongs.
    std::vector<Value> ladder;
    for (Int place = 0; place < rivalsPerGroup; ++place) ladder.push_back(rivalEntry(call, group, place));
    const Value& own = mine(call);
    if (own["group"].toInt() == group)
        ladder.push_back({{"uid", call.player["uid"]},
                          {"group", group},
                          {"score", own["score"]},
                          {"time", own["time"]},
                          {"sid", call.account.sid},
                          {"player", faceOf(call.player)}});
    // The pairs are compared in descending order, so at equal scores the later time comes first. A
    // role that has fought therefore stands above a rival with the same score, while one that has
    // not has time 0 too and, being added last, stays behind it under the stable sort.
    std::ranges::stable_sort(ladder, [](const Value& a, const Value& b) {
        return std::pair(a["score"].toInt(), a["time"].toInt()) > std::pair(b["score"].toInt(), b["time"].toInt());
    });
    return ladder;
}

// Counts places from 1. The role is always on the ladder of its own group, so the 0 is a mere
// fallback.
Int placeOf(Call& call) {
    const std::vector<Value> ladder = ladderOf(call, mine(call)["group"].toInt());
    for (std::size_t at = 0; at < ladder.size(); ++at)
        if (ladder[at]["uid"].toText() == call.player["uid"].toText()) return Int(at) + 1;
    return 0;
}

// The dots are part of the key names and do not stand for nesting. fight() looks its opponent up
// under "player.uid" in this same form.
Value flatPlayer(const Value& entry) {
    const Value& player = entry["player"];
    return {{"player.uid", entry["uid"]},      {"player.name", player["name"]},   {"player.sid", entry["sid"]},
            {"player.force", player["force"]}, {"player.image", player["image"]}, {"score", entry["score"]}};
}

/// Four opponents around the role's place, drawn afresh on each refresh and fight.
void offerEnemies(Call& call) {
    const std::vector<Value> ladder = ladderOf(call, mine(call)["group"].toInt());
    Value list = Value::list();
    std::vector<Int> picks;
    // Draws from the whole ladder and tries again when it hits the role itself or a position
    // already taken, until four different rivals are found.
    while (Int(picks.size()) < offered) {
        const Int at = call.random.between(0, Int(ladder.size()) - 1);
        if (ladder[at]["uid"].toText() == call.player["uid"].toText() || std::ranges::count(picks, at)) continue;
        picks.push_back(at);
        list.push(flatPlayer(ladder[at]));
    }
    // Replaces the former offer, so fight() accepts only opponents from the latest one.
    mine(call).set("enemies", list);
}

// Shared ending of the requests that show the arena's main view. It expects an offer to exist
// already, so callers draw one first when needed.
void addState(Call& call) {
    const Value& own = mine(call);
    call.reply.merge({{"enemyList", own["enemies"]},
                      {"refreshTimes", call.player["worldWarRefreshTimes"].toInt()},
                      {"myScore", own["score"]},
                      {"group", own["group"]},
                      {"myGroupRank", placeOf(call)},
                      {"headImg", call.player["image"]},
                      {"useDiamond", setting("refreshCost")}});
}

void getInfo(Call& call) {
    // Draws only when there is no offer yet. Asking again shows the same opponents, so a free new
    // draw can't be had by reopening the view.
    if (!mine(call).has("enemies")) offerEnemies(call);
    addState(call);
}

void refresh(Call& call) {
    // The count starts again each day in startDay. Beyond the free number, diamonds are spent
    // before the new opponents are drawn.
    if (call.player.add("worldWarRefreshTimes", 1) > setting("freeTimes"))
        spendCurrency(call, ATTR_CODE::DIAMOND, setting("refreshCost"));
    offerEnemies(call);
    addState(call);
}

// A win within 8 rounds gives three stars, one of 9 to 16 rounds two, a longer one one star, and a
// defeat none.
Int starsOf(const battle::Report& report) {
    constexpr std::size_t quick = 8, steady = 16;
    if (report.result != 1) return 0;
    return report.roundList.size() <= quick ? 3 : report.roundList.size() <= steady ? 2 : 1;
}

// Rebuilds the list with the newest record first. When 30 are already held, the new one and the
// first 29 of the old ones remain and the oldest drops out.
void keepRecord(Call& call, const Value& record) {
    Value records = Value::list();
    records.push(record);
    for (const Value& older : mine(call)["records"])
        if (records.size() < recordsKept) records.push(older);
    mine(call).set("records", records);
}

void fight(Call& call) {
    call.require(!isSunday(call.now), restsOnSundays);
    // Points into the stored offer. offerEnemies replaces that list further down, so every use of
    // this pointer has to come before that call.
    const Value* enemy = nullptr;
    for (const Value& offer : mine(call)["enemies"])
        if (offer["player.uid"].toText() == call["fid"].toText()) enemy = &offer;
    call.require(enemy != nullptr);
    const Value opponent = playerOf(call, call["fid"]);
    // Unlike the ladder's, a fight record carries the name as it is shown.
    const std::string defName = Codec::urlDecode((*enemy)["player.name"].toText());
    // Paid only once the opponent is known to be on offer, so a request with an outdated one fails
    // before it costs anything.
    spendCurrency(call, ATTR_CODE::SPY, energyPerFight);

    const battle::Report report = Fights::resolve(call, Fights::between(call.player, opponent));
    const bool isWon = report.result == 1;
    Value& own = mine(call);
    const Int group = own["group"].toInt(), oldScore = own["score"].toInt();
    // Taken from the group in which the fight began, under keys such as "win2" or "lose2". The
    // same group sets the coins: a win in group 3 brings 30, a defeat 3 in any group.
    const Int change = setting((isWon ? "win" : "lose") + std::to_string(group));
    // A score cannot fall below 0: losing 20 from 5 leaves 0. The time is set after defeats as
    // well, since it decides ties on the ladder.
    own.set("score", std::max<Int>(0, oldScore + (isWon ? change : -change))).set("time", call.now);
    const Int coins = isWon ? coinsPerWinAndGroup * group : coinsPerLoss;
    give(call, {ATTR_CODE::TRON_COIN, TOOL_TYPE::ATTR, coins});
    // Kept because gainExp may change both, and the reply shows the values before and after.
    const Value before{{"lv", call.player["lv"]}, {"exp", call.player["exp"]}};
    gainExp(call, expPerFight);

    const auto [low, high] = boundsOf(group);
    // 0 means the role stays, 1 that it goes up and 2 that it goes down. Reaching the ceiling
    // exactly is enough to go up, while standing exactly on the floor is enough to stay. The top
    // group has no way up and the lowest no way down. The score is left alone here and is seeded
    // only at the next week's turn.
    Int groupChange = 0, newGroup = group;
    if (own["score"].toInt() >= high && group < groupCount) groupChange = 1, newGroup = group + 1;
    if (own["score"].toInt() < low && group > 1) groupChange = 2, newGroup = group - 1;
    own.set("group", newGroup);
    // Both scores carry the size of the change without a sign, so `fightResult` tells which way it
    // went.
    keepRecord(call, {{"fightTime", call.now},
                      {"atkuid", call.player["uid"]},
                      {"isDefender", false},
                      {"fightResult", isWon ? 1 : 0},
                      {"atkScore", change},
                      {"defScore", change},
                      {"defName", defName},
                      {"defImg", (*enemy)["player.image"]},
                      {"defLv", opponent["lv"]}});
    // Comes after the group is stored, so a role that has just moved is offered opponents from its
    // new group.
    offerEnemies(call);
    addState(call);
    // Follows addState on purpose: `group` here is the one the fight took place in, while addState
    // wrote the present one, which this reply carries as `newGroup`.
    call.reply.merge({{"process", report.toValue()},
                      {"isWin", isWon ? 1 : 0},
                      {"curStar", starsOf(report)},
                      {"oldLv", before["lv"]},
                      {"lv", call.player["lv"]},
                      {"oldExp", before["exp"]},
                      {"exp", call.player["exp"]},
                      {"gotExp", expPerFight},
                      {"oldScore", oldScore},
                      {"addScore", change},
                      {"code", ATTR_CODE::TRON_COIN},
                      {"type", TOOL_TYPE::ATTR},
                      {"addCoin", coins},
                      {"groupChange", groupChange},
                      {"newGroup", newGroup},
                      {"group", group},
                      {"arenaWorldWarCoin", call.player["arenaWorldWarCoin"]}});
}

// Sends the four ladders one after another, 97 rows in all: 24 rivals for each group and the role
// once, in its own.
void getRank(Call& call) {
    Value list = Value::list();
    for (Int group = 1; group <= groupCount; ++group)
        for (const Value& entry : ladderOf(call, group)) {
            const Value& player = entry["player"];
            list.push({{"uid", entry["uid"]},
                       {"group", group},
                       {"score", entry["score"]},
                       {"time", entry["time"]},
                       {"userInfo",
                        {{"uid", entry["uid"]},
                         {"name", player["name"]},
                         {"force", player["force"]},
                         {"image", player["image"]},
                         {"lv", player["lv"]},
                         {"frame", player["frame"].toInt()}}}});
        }
    call.reply.merge({{"rankList", list}, {"myScore", mine(call)["score"]}, {"headImg", call.player["image"]}});
}

void getRecord(Call& call) {
    call.reply.set("revengeList", mine(call)["records"].orElse(Value::list()));
}

// ---- Sunday

/// The week's knockout: the best sixteen of each group, who start where they chose (the generated players in
/// their ladder order), and, once fought, how far each came.
Value& finalsOf(Call& call) {
    Value& finals = call.world.edit("arenaWorldWar");
    // A record from another week is replaced as a whole, which drops the old brackets and their
    // results together.
    if (finals["week"].toInt() == Calendar::weekNumber(call.now)) return finals;
    finals = {{"week", Calendar::weekNumber(call.now)}, {"groups", Value::map()}};
    return finals;
}

Value& groupFinals(Call& call, Int group) {
    Value& groups = finalsOf(call).edit("groups");
    // The sixteen are drawn at a group's first request in the week and then kept, so later changes
    // on the ladder do not alter them.
    if (groups.has(group)) return groups.edit(group);
    Value list = Value::list();
    Int nextPos = 1;
    for (const Value& entry : ladderOf(call, group)) {
        if (Int(list.size()) == finalists) break;
        const bool isRole = entry["uid"].toText() == call.player["uid"].toText();
        // Position 0 marks a finalist that has not chosen yet. With the role among the sixteen,
        // the rivals take 1 to 15 and 16 stays free; without it they fill all sixteen.
        const Value& player = entry["player"];
        // The role picks its own slot; the last one is kept for it.
        const Int pos = isRole ? 0 : nextPos++;
        list.push({{"uid", entry["uid"]},
                   {"name", player["name"]},
                   {"sid", entry["sid"]},
                   {"force", player["force"]},
                   {"lv", player["lv"]},
                   {"frame", player["frame"].toInt()},
                   {"image", player["image"]},
                   {"group", group},
                   {"pos", pos}});
    }
    return groups.set(group, list).edit(group);
}

// Finds who stands at a bracket position, or null when it is free. A Value list is indexed from 1
// here, unlike the ladder vectors, which start at 0.
Value* finalistAt(Value& list, Int pos) {
    for (Int at = 1; at <= Int(list.size()); ++at)
        if (list[at]["pos"].toInt() == pos) return &list.edit(at);
    return nullptr;
}

/// Fights the bracket round by round: each slot's two holders meet, and the winner moves to the next slot.
void fightKnockout(Call& call, Int group) {
    Value& list = groupFinals(call, group);
    // A rank on the first finalist shows that the bracket has been fought, so repeated requests
    // never fight it again.
    if (list.empty() || list[1].has("rank")) return;
    // Maps a slot to its holder inside the stored list. The pointers stay in use to the end, so
    // the list must not grow or shrink meanwhile.
    std::map<Int, Value*> holders;
    for (Int at = 1; at <= Int(list.size()); ++at) {
        Value& finalist = list.edit(at);
        if (finalist["pos"].toInt() == 0) finalist.set("pos", finalists); // the role never chose
        holders[finalist["pos"].toInt()] = &finalist;
        finalist.set("rank", finalists);
    }
    // Going upwards works because every slot leads to a higher one, so both feeders are settled
    // first. Positions 1 and 9 meet for slot 17 and 2 and 10 for slot 21; those winners then meet
    // for slot 25.
    for (Int slot = finalists + 1; slot <= championSlot; ++slot) {
        std::vector<Value*> pair;
        for (Int from = 1; from < slot; ++from)
            if (nextSlot[from] == slot && holders.contains(from)) pair.push_back(holders[from]);
        if (pair.empty()) continue;
        // Someone without an opponent moves on without a fight.
        Value* winner = pair.front();
        if (pair.size() == 2) {
            const Value& first = playerOf(call, (*pair[0])["uid"]);
            const Value& second = playerOf(call, (*pair[1])["uid"]);
            const battle::Report report = Fights::resolve(call, Fights::between(first, second));
            winner = report.result == 1 ? pair[0] : pair[1];
            Value* loser = winner == pair[0] ? pair[1] : pair[0];
            // A finalist loses at most once, so one playback each is enough, and the champion has
            // none.
            loser->set("report", keepPlayback(call, report.toValue()));
        }
        // Everyone starts at 16 and each win improves the rank to the size of the round reached: 8
        // for slots 17 to 24, 4 up to 28, 2 for 29 and 30, and 1 for 31. The loser of the final
        // therefore keeps 2.
        winner->set("rank", slot <= 24 ? 8 : slot <= 28 ? 4 : slot < championSlot ? 2 : 1);
        holders[slot] = winner;
    }
}

void getGuessList(Call& call) {
    Value all = Value::list();
    for (Int group = 1; group <= groupCount; ++group) {
        // No timer fights the finals; the first request from 19 on does it. Earlier requests show
        // the draw without ranks.
        if (isSunday(call.now) && hourOf(call.now) >= fightsFrom) fightKnockout(call, group);
        for (const Value& finalist : groupFinals(call, group)) all.push(finalist);
    }
    call.reply.merge({{"guessList", all}, {"myGussInfo", mine(call)["guesses"].orElse(Value::map())}});
}

void guess(Call& call) {
    call.require(isSunday(call.now) && hourOf(call.now) < choosingFrom, outOfWindow);
    const Int group = call["group"].toInt();
    call.require(group >= 1 && group <= groupCount);
    bool isFinalist = false;
    // Only a uid from the group's sixteen may be bet on. If the list has not been drawn yet, this
    // draws it.
    for (const Value& finalist : groupFinals(call, group)) isFinalist |= finalist["uid"] == call["guessUid"];
    call.require(isFinalist);
    // There is one bet per group, so a second bet on the same group replaces the first.
    mine(call).edit("guesses").set("guess" + std::to_string(group), call["guessUid"]);
    call.reply.set("myGussInfo", mine(call)["guesses"]);
}

void choosePosition(Call& call) {
    const int hour = hourOf(call.now);
    // Open from 17:00 to 18:59 local time, between the end of betting and the fights.
    call.require(isSunday(call.now) && hour >= choosingFrom && hour < fightsFrom, outOfWindow);
    const Int group = call["group"].toInt(), pos = call["pos"].toInt();
    call.require(group == mine(call)["group"].toInt() && pos >= 1 && pos <= finalists);
    Value& list = groupFinals(call, group);
    // Checked against the stored list, so a role that has chosen also blocks its own slot.
    call.require(finalistAt(list, pos) == nullptr, slotTaken);
    for (Int at = 1; at <= Int(list.size()); ++at)
        if (list[at]["uid"].toText() == call.player["uid"].toText()) return void(list.edit(at).set("pos", pos));
    call.refuse(notInFinals);
}

void otherPlanes(Call& call) {
    const Value& player = playerOf(call, call["uid"]);
    call.require(player.isPresent(), -2001);
    call.reply.merge({{"fighterPlanes", Fights::lineup(player)}, {"fighterHelpPlanes", Value::list()}});
}

void buy(Call& call) {
    sellFromStore(call, STORE_TYPE::SJZB);
    call.reply.set("arenaWorldWarCoin", call.player["arenaWorldWarCoin"]);
}

void create(Call& call) {
    call.player.set("arenaWorldWarCoin", 0);
}

// mine() has already stamped the week with the starting group, so `weekGroup` must be overwritten
// too. Otherwise a veteran who fell to group 3 would look like a climber from group 1 next week
// and start near that group's floor instead of its ceiling.
void makeVeteran(Call& call) {
    mine(call)
        .merge({{"group", veteranGroup}, {"score", boundsOf(veteranGroup).first + seedMargin}})
        .set("weekGroup", veteranGroup);
}

void startDay(Call& call) {
    call.player.set("worldWarRefreshTimes", 0);
}

// A request reaches a handler only by the name given here. The hooks set up a new role, set up a
// veteran and clear the daily refresh count.
const Feature feature{"ArenaWorldWar",
                      {{"ArenaWorldWar_getInfo", getInfo},
                       {"ArenaWorldWar_refresh", refresh},
                       {"ArenaWorldWar_fight", fight},
                       {"ArenaWorldWar_getRank", getRank},
                       {"ArenaWorldWar_getRecord", getRecord},
                       {"ArenaWorldWar_getGuessList", getGuessList},
                       {"ArenaWorldWar_guess", guess},
                       {"ArenaWorldWar_choosePosition", choosePosition},
                       {"ArenaWorldWar_getOtherPlanes", otherPlanes},
                       {"ArenaWorldWar_buy", buy}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
