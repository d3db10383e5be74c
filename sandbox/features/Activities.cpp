/*
 * Hooks into the calls of every player: a new day brings the nodes of `actInfo` up to date with
 * the calendar, events and handlers change `actData` through `stateIn`, and after a step `report`
 * sends whatever differs from before. Whether an activity runs is not stored as a flag, but worked
 * out by `timeOf` from the world's opening time and the call's clock. The functions after the
 * feature let handlers look up running activities and pay out their rewards.
 */
#include "sandbox/features/Activities.h"

#include "app/data/ErrorCodes.h"
#include "app/manager/Requests.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Progress.h"

#include <cmath>

// Keeps each player's activity tree in step with the calendar, and counts logins and goals in it.
namespace sortie::sandbox {
namespace {

constexpr Int endlessDays = 36500;

/// Local midnight, so many days after the day of a moment.
Int midnightAfter(Int moment, Int days) {
    // Counts in calendar days rather than in spans of 24 hours, so the result is still midnight
    // when the clocks change in between.
    DateTime date = Time::local(Time::startOfDay(moment));
    date.day += static_cast<int>(days);
    return Time::fromLocal(date);
}

// The link is kept in the child alone, so a parent needs no change when it gets another one.
Value childrenOf(const Activity& parent) {
    Value children = Value::map();
    for (const Activity& child : activityCalendar()) {
        if (child.parentId == parent.id) children.set(child.id, child.serverClass);
    }
    return children;
}

void startDay(Call& call) {
    for (const Activity& activity : activityCalendar()) {
        const TimePair time = timeOf(call, activity);
        Value& node = call.player.edit("actInfo").edit(activity.id);
        // A begin time that moved marks a new round and wipes the old `actData`. This must be
        // tested before the merge below stores the new time. Activities without rounds are exempt,
        // so their progress outlives a change of the opening day.
        const bool isNewRound = activity.season.roundDays > 0 && node["timePair"]["beginTime"] != time.beginTime;
        if (isNewRound || !node.has("actData")) node.set("actData", activity.firstState.orElse(Value::map()));
        node.merge({{"class", activity.serverClass},
                    {"parentId", activity.parentId},
                    {"children", childrenOf(activity)},
                    {"timePair", {{"beginTime", time.beginTime}, {"endTime", time.endTime}}}});
        // Comes after the reset, so on the first day of a round the daily counters are there as
        // well.
        node.edit("actData").merge(activity.dailyState);
    }
    // Has to follow the loop, or a new round would wipe the day just counted.
    for (const Activity* logins : runningActivities(call, "LoginAct")) stateIn(call, *logins).add("loginDays", 1);
    for (const Activity* online : runningActivities(call, "OnlineAct"))
        stateIn(call, *online).set("lastOnlineRewardGetTime", call.now);
}

void create(Call& call) {
    for (const char* field :
         {"oneTimeGiftActivate", "actRecommendGotState", "discountActLimits", "isGetNthDayReward", "giftLevel"})
        call.player.set(field, Value::map());
    call.player.merge({{"sendOilFirstTime", 0}, {"sendOilSecondTime", 0}});
}

void describe(Call& call) {
    for (const Activity& activity : activityCalendar()) {
        // An activity without a tab, such as the goals of the prize wheel, still has its detail
        // sent.
        if (activity.show) call.reply.edit("actShow").set(activity.id, Value(activity.show).set("id", activity.id));
        call.reply.edit("actDetail").set(activity.id, activity.detail);
        call.reply.edit("actExtendField").set(activity.id, activity.extend);
    }
}

/// A goal's row names the event that it counts.
void countGoals(Call& call, std::string_view event, Int amount) {
    for (const Activity& activity : activityCalendar()) {
        // Skips activities that the player has no node for yet; the next new day adds them.
        if (activity.serverClass != "SimpleGoalAct" || !call.player["actInfo"].has(activity.id)) continue;
        for (const auto& [serial, goal] : activity.detail.entries()) {
            if (goal["event"].text() != event || !timeOf(call, activity).contains(call.now)) continue;
            Progress::advance(stateIn(call, activity).edit("checkData"), serial.toInt(), amount,
                              goal["condition"].toInt());
        }
    }
}

void dropMissedOffers(Call& call) {
    // Walks a copy, because the loop erases from the original.
    for (const auto& [id, offer] : Value(call.player["oneTimeGiftActivate"]).entries()) {
        if (offer["deadline"].toInt() < call.now) call.player.edit("oneTimeGiftActivate").erase(id.toText());
    }
    call.reply.set("oneTimeGiftActivate", call.player["oneTimeGiftActivate"]);
}

void report(Call& call, const Value& before) {
    if (call.reply.has("player")) return;
    for (const auto& [id, node] : call.player["actInfo"].entries()) {
        // A changed activity goes out with its whole `actData`, not just the fields that changed.
        if (node["actData"] != before["actInfo"][id.toInt()]["actData"])
            call.reply.edit("updateActData").set(id.toText(), node["actData"]);
    }
}

const Feature feature{"Activities",
                      {{"Activity_oneTimeGiftMiss", dropMissedOffers}},
                      {.order = Progress::hookOrder,
                       .create = create,
                       .newDay = startDay,
                       .login = describe,
                       .after = report,
                       .happened = countGoals}};

} // namespace

TimePair timeOf(const Call& call, const Activity& activity) {
    const Int opening = call.world["openServerTime"].toInt();
    const Season& season = activity.season;
    // The earlier of the two days keeps the present inside the span even if the clock stands
    // before the opening.
    if (season.roundDays == 0)
        return {Time::startOfDay(std::min(opening, call.now)), midnightAfter(call.now, endlessDays)};
    // With rounds of 7 days, 9 days after the opening: 9 / 7 rounds down to 1, so the round starts
    // 7 days after the opening and ends a millisecond before the midnight of day 14. The division
    // is done in doubles so that a day before the opening falls into round -1; whole numbers would
    // round it up to 0.
    const double daysOpen = Time::dayNumber(call.now) - Time::dayNumber(opening);
    const Int roundStart = static_cast<Int>(std::floor(daysOpen / season.roundDays)) * season.roundDays;
    return {midnightAfter(opening, roundStart + season.firstDay - 1),
            midnightAfter(opening, roundStart + season.lastDay) - 1};
}

// Searches the running activities only, so an unknown id, another class and a finished round are
// all refused alike. `refuse` does not return.
const Activity& requestedActivity(const Call& call, std::string_view serverClass) {
    for (const Activity* activity : runningActivities(call, serverClass)) {
        if (activity->id == call["actId"].toInt()) return *activity;
    }
    call.refuse(ErrorCode::ACTIVITY_NOT_REACH_TIME);
}

// The pointers lead into the calendar itself and are not the caller's to delete.
std::vector<const Activity*> runningActivities(const Call& call, std::string_view serverClass) {
    std::vector<const Activity*> running;
    for (const Activity& activity : activityCalendar()) {
        if (activity.serverClass == serverClass && timeOf(call, activity).contains(call.now))
            running.push_back(&activity);
    }
    return running;
}

Value& stateIn(Call& call, const Activity& activity) {
    return call.player.edit("actInfo").edit(activity.id).edit("actData");
}

// Two events of the same type at once still give 2, not 4.
Int gainFactor(const Call& call, TYPE_DOUBLE_GAIN type) {
    for (const Activity* event : runningActivities(call, "DoubleGainAct")) {
        if (event->extend["type"] == type) return 2;
    }
    return 1;
}

void claimMilestone(Call& call, std::string_view serverClass, std::string_view countField,
                    std::string_view claimedField) {
    constexpr Int claimed = -2;
    const Activity& act = requestedActivity(call, serverClass);
    const std::string index = call["index"].toText();
    const Value& reward = act.detail["2"][index];
    // A missing or unknown `index` ends here, before the player's state is touched.
    call.require(reward.isPresent());
    Value& state = stateIn(call, act);
    call.require(state[countField].toInt() >= reward["needScore"].toInt(), conditionNotMet);
    call.require(state[claimedField][index].toInt() != claimed, alreadyClaimed);
    // The mark makes a second claim fail the check above. If `grant` refuses, `Server::perform`
    // takes the mark back with the rest of the step.
    state.edit(claimedField).set(index, claimed);
    grant(call, Goods{reward["itemCode"].toInt(), reward["itemType"].toInt(), reward["itemNum"].toInt()});
}

} // namespace sortie::sandbox
