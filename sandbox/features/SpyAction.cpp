/*
 * Runs the tower as a small state machine around curMap, where 0 means no run and any other value
 * is the stage being played. Starting or resetting opens a run, choosing a contact passes the
 * stage, ends the run or leaves a fight or quiz pending, and fight or guess settles that. The
 * player's spyAction goes out in replies, while the hidden one keeps the run's id, its passed
 * stages and the weeks. A finished run may become the record that a sweep repeats. Hooks renew the
 * attempts daily and the climb weekly.
 */
#include "app/controller/SpyActionController.h"
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "app/data/SpyActionData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Calendar.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Purchase.h"

#include <algorithm>

// The weekly climb of the spy tower. Behind each contact of a stage lies a pass, a fight, a quiz or failure; which one
// is shuffled for each run, so that the same position does not always lead to the same outcome.
namespace sortie::sandbox {
namespace {

constexpr Int dailyRuns = 1;
constexpr Int dailyResets = 2;
constexpr Int veteranLastWeekStage = 30;
constexpr Int stingerOddsOutOf = 10000;
constexpr Int rankedRivals = 20;
constexpr Int answerCount = 4;
// Day 0 of the epoch, 1 January 1970, was a Thursday, three days after a Monday.
constexpr Int daysPerWeek = 7, epochDaysAfterMonday = 3;
constexpr Int sweepUnlockRow = 103;
constexpr Int veteranSweptStages = 10, sweptScore = 10;

/// The kind of a stage's bonus, or 0. It is the same for everybody all week.
Int stingerKind(Row stage, Int week) {
    // Seeding by week and stage makes the roll repeatable without storing it. Seeds stay distinct
    // as long as stage ids are below 10000.
    Int roll = Random(static_cast<std::uint64_t>(week * stingerOddsOutOf + stage.id())).between(1, stingerOddsOutOf);
    for (const std::string& odds : Strings::split(stage["stingerProbability"].toText(), ";")) {
        const Value kindAndWeight = Value::listOf(Strings::splitInts(odds));
        // Each weight is taken off the roll until it is used up. With weights 3000 and 2000, a
        // roll of 4500 falls to 1500 and then -500, which picks the second kind; a roll of 6000
        // still has 1000 left and gives no bonus.
        roll -= kindAndWeight[2].toInt();
        if (roll <= 0) return kindAndWeight[1].toInt();
    }
    return 0;
}

Value& spy(Call& call) {
    return call.player.edit("spyAction");
}

// Clears the climb but sets neither the attempts, which startDay fills in, nor seenWeek. That one
// keeps the old week, so requireThisWeek refuses requests until getInfo or a login updates it.
void startWeek(Call& call, Int lastWeeksStage) {
    call.hidden.edit("spyAction").merge({{"week", Calendar::weekNumber(call.now)}, {"best", Value::map()}});
    spy(call).merge({{"curMap", 0},
                     {"score", 0},
                     {"highestCurMap", 0},
                     {"highestLastWeekMap", lastWeeksStage},
                     {"spyActionState", Value::map()},
                     {"spyActionRecord", Value::map()}});
}

/// Midnight at the end of the current week.
Int weekEnd(Int now) {
    // This is the day number of the next week's Monday: for week 0 it is 1 * 7 - 3 = 4, which is
    // Monday 5 January 1970.
    const Int firstDay = (Calendar::weekNumber(now) + 1) * daysPerWeek - epochDaysAfterMonday;
    return firstDay * Time::msPerDay;
}

/// A request of a client that has not seen the new week yet is refused, so that it loads the week afresh.
void requireThisWeek(Call& call) {
    call.require(call.hidden["spyAction"]["seenWeek"].toInt() == Calendar::weekNumber(call.now),
                 ErrorCode::NEW_WEEK_BEGAN);
}

// ---- Replies

Value ranking(Call& call) {
    std::vector<Value> players;
    for (Int index = 0; index < rankedRivals; ++index) {
        // The seed holds the week and the index, so a rival's score stays the same all week. The
        // factor spreads them out: index 0 gets 20000 to 60000, index 19 gets 1000 to 3000.
        const Int score =
            Random(static_cast<std::uint64_t>(Calendar::weekNumber(call.now) * 100 + index)).between(1000, 3000) *
            (rankedRivals - index);
        players.push_back(Rivals::identity(index).set("score", score));
    }
    Value self;
    for (const char* field : {"uid", "name", "lv", "image", "frame"}) self.set(field, call.player[field]);
    self.set("score", spy(call)["score"]);
    // A player without a score is left out of the list and keeps rank 0.
    if (self["score"].toInt() > 0) players.push_back(self);
    // The sort is stable and the player was added last, so rivals with the same score stand ahead.
    std::ranges::stable_sort(players, std::greater{}, [](const Value& player) { return player["score"].toInt(); });
    Value list = Value::list();
    Int myRank = 0;
    for (std::size_t place = 0; place < players.size(); ++place) {
        list.push(Value(players[place]).set("rank", static_cast<Int>(place) + 1));
        if (players[place]["uid"] == self["uid"] && self["score"].toInt() > 0) myRank = static_cast<Int>(place) + 1;
    }
    call.reply.merge({{"rankList", list}, {"myRank", myRank}});
    return list;
}

void answerState(Call& call) {
    call.reply.merge(
        {{"spyAction", spy(call)}, {"spyActionCoin", call.player["spyActionCoin"]}, {"endTime", weekEnd(call.now)}});
}

void getInfo(Call& call) {
    // This is what lets a client go on after the week has changed.
    call.hidden.edit("spyAction").set("seenWeek", Calendar::weekNumber(call.now));
    ranking(call);
    answerState(call);
}

// ---- A run

void beginRun(Call& call) {
    // Stage 1 marks the run as open. The new id below gives every stage a new shuffle, and
    // clearing best keeps the stages of an earlier run out of this one.
    spy(call).merge({{"curMap", 1}, {"spyActionState", Value::map()}});
    call.hidden.edit("spyAction").merge({{"run", call.newId()}, {"best", Value::map()}});
}

void start(Call& call) {
    requireThisWeek(call);
    call.require(spy(call)["curMap"].toInt() == 0, conditionNotMet);
    // Checks what is left after taking one: 1 becomes 0 and passes, 0 would become -1 and is
    // refused.
    call.require(spy(call).add("leftTimes", -1) >= 0, noAttemptsLeft);
    beginRun(call);
    answerState(call);
}

void reset(Call& call) {
    requireThisWeek(call);
    // A paid run is to be had only once the daily one is used up and no run is open.
    call.require(spy(call)["curMap"].toInt() == 0 && spy(call)["leftTimes"].toInt() == 0, conditionNotMet);
    call.require(spy(call).add("resetTimes", -1) >= 0, noAttemptsLeft);
    spendCurrency(call, ATTR_CODE::DIAMOND, SpyActionState::RESET_PRICE);
    beginRun(call);
    answerState(call);
}

/// The row whose outcome lies behind a position this run: the positions of a stage are shuffled by run.
Row outcomeBehind(Call& call, Int stage, Int option) {
    const Int options = static_cast<Int>(SQL::getSpyActionByMap(stage).size());
    std::vector<Int> order;
    for (Int place = 1; place <= options; ++place) order.push_back(place);
    // The order is not stored but rebuilt from the run's id and the stage, so the same position
    // gives the same row for the whole run.
    Random shuffle(static_cast<std::uint64_t>(call.hidden["spyAction"]["run"].toInt() * 100 + stage));
    // A Fisher-Yates shuffle: each place from the last down to the second swaps with a random one
    // at or before it. The option used below must lie between 1 and the number of rows, which
    // choose checks first.
    for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[shuffle.between(0, Int(i) - 1)]);
    return SpyActionController::getOptionResult(stage, order[option - 1]);
}

// Declared ahead because passStage ends the run after the last stage.
void endRun(Call& call);

/// A stage that is passed: its score, the reward of a new highest stage, and the next stage or the end of the run.
void passStage(Call& call, const Row& row) {
    const Int stage = row["map"].toInt();
    Value& record = spy(call);
    const Int scoreGot = row["score"].toInt() + row["doubleScore"].toInt();
    record.add("score", scoreGot);
    Value rewards = Value::list();
    // These rewards come once per stage and week, since highestCurMap only rises until startWeek
    // sets it to 0. With a highest stage of 12, passing stage 5 again gives score and extras but
    // not this list.
    if (stage > record["highestCurMap"].toInt()) {
        record.set("highestCurMap", stage);
        for (const Goods& goods : SpyActionController::getReward(row)) {
            give(call, goods);
            rewards.push(goods.toValue());
        }
    }
    Value extras = Value::list();
    for (const Goods& goods : SpyActionController::getReward(row, "extraReward")) {
        give(call, goods);
        extras.push(goods.toValue());
    }
    // The entry carries code, type and num because sweep later turns it into goods. It must be
    // written before endRun, or the last stage would be missing from the record.
    call.hidden.edit("spyAction")
        .edit("best")
        .set(std::to_string(stage), {{"curMap", stage},
                                     {"curType", row["type"]},
                                     {"code", ATTR_CODE::SPYACTION_COIN},
                                     {"type", TOOL_TYPE::ATTR},
                                     {"num", scoreGot}});
    const bool isLast = stage >= SpyActionController::getStageCount();
    record.set("curMap", isLast ? 0 : stage + 1);
    if (isLast) endRun(call);
    call.reply.merge({{"scoreGot", scoreGot}, {"rewardList", rewards}, {"extraRewardList", extras}});
    if (isLast) call.reply.set("isPass", true);
}

/// The run is over; its stages become the record that a sweep passes again.
void endRun(Call& call) {
    spy(call).set("curMap", 0);
    const Value& best = call.hidden["spyAction"]["best"];
    // A shorter run doesn't replace the record: with 10 stages recorded, a run that passed 7
    // changes nothing, while one that passed 10 takes its place.
    if (best.size() >= spy(call)["spyActionRecord"].size()) spy(call).set("spyActionRecord", best);
}

Value& stageState(Call& call, Int stage) {
    return spy(call).edit("spyActionState").edit(std::to_string(stage));
}

void choose(Call& call) {
    requireThisWeek(call);
    const Int stage = call["map"].toInt(), option = call["option"].toInt();
    const Int options = static_cast<Int>(SQL::getSpyActionByMap(stage).size());
    call.require(stage == spy(call)["curMap"].toInt() && stage > 0 && option >= 1 && option <= options);
    // One choice per stage: a fight or quiz leaves curMap where it is, and without this the player
    // could pick another contact.
    call.require(stageState(call, stage)["option"].toInt() == 0, conditionNotMet);
    const Row row = outcomeBehind(call, stage, option);
    // Both numbers are kept, the position chosen and the row's own option, so that guess and fight
    // find the row without shuffling again.
    Value state{{"option", option}, {"type", row["type"]}, {"map", stage}, {"realOption", row["option"]}};
    if (row["type"].toInt() == SpyActionState::TYPE_GUESS) {
        std::vector<std::string> answers;
        for (Int n = 1; n <= answerCount; ++n) answers.push_back("answer" + std::to_string(n));
        // Only the names of the answers are shuffled. answer1 is the right one, and guess looks
        // for it at the position the player picked.
        Random shuffle(static_cast<std::uint64_t>(call.newId()));
        for (std::size_t i = answers.size(); i > 1; --i)
            std::swap(answers[i - 1], answers[shuffle.between(0, Int(i) - 1)]);
        const Int question = shuffle.between(1, SQL::getSpyActionQuestion().count());
        state.set("question", {{"questionNum", SQL::getSpyActionQuestion().getAllData()[question - 1].id()},
                               {"question", Value::listOf(answers)}});
    }
    // Stored before the outcome is handled, because a pending fight or quiz is looked up here by
    // the next request.
    stageState(call, stage) = state;
    switch (row["type"].toInt()) {
    case SpyActionState::TYPE_PASS: passStage(call, row); break;
    case SpyActionState::TYPE_FAIL: endRun(call); break;
    default: break; // a fight or a quiz decides
    }
    answerState(call);
}

/// The stage of the run that waits for the outcome of that kind.
const Value& pendingStage(Call& call, Int stage, Int type) {
    const Value& state = spy(call)["spyActionState"][std::to_string(stage)];
    // An ended run has curMap 0 and so fails here, as does a request of the wrong kind, such as an
    // answer sent for a fight.
    call.require(stage > 0 && stage == spy(call)["curMap"].toInt() && state["type"].toInt() == type, conditionNotMet);
    return state;
}

void guess(Call& call) {
    requireThisWeek(call);
    const Int stage = call["map"].toInt(), answer = call["answer"].toInt();
    const Value state = pendingStage(call, stage, SpyActionState::TYPE_GUESS);
    call.require(answer >= 1 && answer <= answerCount);
    const bool isRight = state["question"]["question"][answer].toText() == "answer1";
    if (isRight)
        passStage(call, SpyActionController::getOptionResult(stage, state["realOption"].toInt()));
    else
        endRun(call);
    answerState(call);
}

void fight(Call& call) {
    requireThisWeek(call);
    const Int stage = call["map"].toInt();
    const Value state = pendingStage(call, stage, SpyActionState::TYPE_FIGHT);
    const Row row = SpyActionController::getOptionResult(stage, state["realOption"].toInt());
    // The fight reported must be the one behind the chosen contact.
    call.require(row.id() == call["code"].toInt());
    const bool isWon = call["isWin"] == WarState::FIGHT_RESULT_WIN; // the simulation's own result code
    if (isWon)
        passStage(call, row);
    else
        endRun(call);
    call.reply.set("fightWin", isWon ? 1 : 0);
    answerState(call);
}

/// Passes the stages of the record again, for a challenge or, without one, for the reset's price.
void sweep(Call& call) {
    requireThisWeek(call);
    const Row unlock = SQL::getUnlock(sweepUnlockRow);
    call.require(call.player["lv"].toInt() >= unlock["lv"].toInt(), levelTooLow);
    call.require(call.player["vipLv"].toInt() >= unlock["vipLv"].toInt(), vipTooLow);
    Value& record = spy(call);
    call.require(record["curMap"].toInt() == 0 && record["spyActionRecord"].size() > 0, conditionNotMet);
    // A sweep uses up the daily run first; with none left it takes one of the paid resets.
    if (record["leftTimes"].toInt() > 0) {
        record.add("leftTimes", -1);
    } else {
        call.require(record.add("resetTimes", -1) >= 0, noAttemptsLeft);
        spendCurrency(call, ATTR_CODE::DIAMOND, SpyActionState::RESET_PRICE);
    }
    Value results = Value::list();
    // Only score and goods are given: curMap, the highest stage and the record stay as they are.
    // The veteran's record of 10 stages at 10 each yields 100 score and 100 coins.
    for (const auto& [stage, entry] : record["spyActionRecord"].entries()) {
        record.add("score", entry["num"].toInt());
        give(call, Goods::from(entry));
        results.push(entry);
    }
    call.reply.merge({{"rewardList", results}, {"spyAction", record}, {"curDiamond", call.player["diamond"]}});
}

void store(Call& call) {
    const Row row = sellFromStore(call, STORE_TYPE::DZSD);
    // Last week's highest stage counts too, so goods opened by stage 30 stay on sale in the next
    // week while the new climb is only at stage 4.
    const Int best = std::max(spy(call)["highestCurMap"].toInt(), spy(call)["highestLastWeekMap"].toInt());
    call.require(best >= row["limitOthers"].toInt(), conditionNotMet);
    call.reply.set("spyActionCoin", call.player["spyActionCoin"]);
}

// ---- Roles

void create(Call& call) {
    call.player.set("spyActionCoin", 0);
    startWeek(call, 0);
}

/// The veteran has a run of ten stages to sweep.
void makeVeteran(Call& call) {
    startWeek(call, veteranLastWeekStage);
    // The entries have the same form as those of passStage, since sweep reads both. In endRun, a
    // run must pass at least ten stages to replace them.
    Value record = Value::map();
    for (Int stage = 1; stage <= veteranSweptStages; ++stage)
        record.set(std::to_string(stage), {{"curMap", stage},
                                           {"curType", SpyActionState::TYPE_PASS},
                                           {"code", ATTR_CODE::SPYACTION_COIN},
                                           {"type", TOOL_TYPE::ATTR},
                                           {"num", sweptScore}});
    spy(call).set("spyActionRecord", record);
}

void startDay(Call& call) {
    const Int weeksPassed = Calendar::weekNumber(call.now) - call.hidden["spyAction"]["week"].toInt();
    // Only the week just before counts as last week: a highest stage of 17 is carried over after
    // one week, but after two or more the value is 0. It is read before startWeek clears it.
    if (weeksPassed > 0) startWeek(call, weeksPassed == 1 ? spy(call)["highestCurMap"].toInt() : 0);
    // The attempts are set, not added, so unused ones don't carry over to the next day.
    spy(call).merge({{"leftTimes", dailyRuns}, {"resetTimes", dailyResets}});
}

void addStingers(Call& call) {
    // A login counts as seeing the new week, just as getInfo does.
    call.hidden.edit("spyAction").set("seenWeek", Calendar::weekNumber(call.now));
    Value stingers = Value::list();
    for (const Row stage : SQL::getSpyStinger())
        stingers.push({{"spyActionType", stingerKind(stage, Calendar::weekNumber(call.now))}});
    call.reply.set("spyActionStinger", std::move(stingers));
}

const Feature feature{"SpyAction",
                      {{"SpyAction_GetInfo", getInfo},
                       {"SpyAction_Start", start},
                       {"SpyAction_Reset", reset},
                       {"SpyAction_Choose", choose},
                       {"SpyAction_Guess", guess},
                       {"SpyAction_Fight", fight},
                       {"SpyAction_Sweep", sweep},
                       {"SpyAction_Store", store}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay, .login = addStingers}};

} // namespace
} // namespace sortie::sandbox
