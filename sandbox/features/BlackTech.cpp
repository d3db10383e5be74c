#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"

// The black-tech wheel: each draw spends a card, lands on one of twelve slots and adds to the score. An item slot pays
// its items times the multiplier that the draws before it raised; a multiplier slot pays nothing and raises it, to x3.
// Recharging during the event earns cards.
namespace sortie::sandbox {
namespace {

constexpr std::string_view serverClass = "BlackTech";
constexpr Int topRate = 3, scorePerDraw = 10;
constexpr Int rechargePerCard = 6;
constexpr std::size_t keptRecords = 30;

/// The shared list of the last draws of every player, newest last.
Value& records(Call& call) {
    Value& list = call.world.edit("blackTech").edit("records");
    if (!list.isList()) list = Value::list();
    return list;
}

void replyRecords(Call& call) {
    call.reply.set("blackTechRecordList", records(call));
}

void info(Call& call) {
    requestedActivity(call, serverClass);
    replyRecords(call);
}

void choose(Call& call) {
    const Activity& act = requestedActivity(call, serverClass);
    const Int times = call["times"].toInt();
    call.require(times == 1 || times == 10);
    Value& state = stateIn(call, act);
    call.require(state["techCard"].toInt() >= times, notEnoughItems);
    state.add("techCard", -times);
    const Value& slots = act.detail["1"];
    Value indexList = Value::list(), rateList = Value::list(), won = Value::list();
    Int rate = std::clamp<Int>(state["techNextRate"].toInt(), 1, topRate);
    for (Int draw = 0; draw < times; ++draw) {
        const Value& slot = slots.at(static_cast<std::size_t>(call.random.between(0, std::ssize(slots) - 1)));
        if (slot["itemCode"].toInt() == 0) {
            rate = std::min(rate + 1, topRate);
        } else {
            const Goods goods{slot["itemCode"].toInt(), slot["itemType"].toInt(), slot["itemNum"].toInt() * rate};
            grant(call, goods);
            won.push({{"code", goods.code}, {"type", goods.type}, {"num", goods.num}, {"rate", rate}});
            rate = 1;
        }
        indexList.push(slot["index"]);
        rateList.push(rate);
        state.set("techLastIndex", slot["index"]);
    }
    state.set("techNextRate", rate);
    state.add("techScore", times * scorePerDraw);
    Value& list = records(call);
    list.push({{"name", call.player["name"]}, {"uid", call.player["uid"]}, {"times", times}, {"addItems", won}});
    while (list.size() > keptRecords) list.erase(0);
    call.reply.set("indexList", indexList);
    call.reply.set("rateList", rateList);
    replyRecords(call);
}

// Recharging during the event earns a card for every six paid.
void countRecharge(Call& call, std::string_view event, Int paid) {
    if (event != Event::recharge) return;
    for (const Activity* activity : runningActivities(call, serverClass)) {
        Value& state = stateIn(call, *activity);
        const Int before = state["techRecharge"].toInt();
        const Int after = state.add("techRecharge", paid);
        state.add("techCard", after / rechargePerCard - before / rechargePerCard);
    }
}

void scoreReward(Call& call) {
    claimMilestone(call, serverClass, "techScore", "techRewards");
}

const Feature feature{"BlackTech",
                      {{"Activity_BlackTechGetInfo", info},
                       {"Activity_BlackTechChoose", choose},
                       {"Activity_BlackTechGetRewards", scoreReward}},
                      {.happened = countRecharge}};

} // namespace
} // namespace sortie::sandbox
