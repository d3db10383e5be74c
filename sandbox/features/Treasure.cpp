#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <cmath>

// Four chest slots: a chest unlocks over its time, one at a time, and opens for free after, or at once for diamonds.
namespace sortie::sandbox {
namespace {

constexpr Int slotCount = 4;
constexpr Int emptySlot = 0, notStarted = 1;
constexpr double earlyOpenStep = 1800;
constexpr Int earlyOpenPrice = 20;
constexpr Int firstChest = 1001, chestKinds = 4;

Value& slotIn(Call& call, Int slot) {
    return call.player.edit("treasures").edit(std::to_string(slot));
}

void report(Call& call) {
    call.reply.set("treasures", call.player["treasures"]);
}

void describe(Call& call) {
    report(call);
}

void begin(Call& call) {
    const Int index = call["index"].toInt();
    call.require(index >= 1 && index <= slotCount);
    for (Int slot = 1; slot <= slotCount; ++slot)
        call.require(slotIn(call, slot)["time"].toInt() <= notStarted, conditionNotMet);
    Value& chest = slotIn(call, index);
    call.require(chest["time"].toInt() == notStarted, conditionNotMet);
    chest.set("time", call.now + SQL::getTreasures(chest["code"])["time"].toInt());
    report(call);
}

void open(Call& call) {
    const Int index = call["index"].toInt();
    call.require(index >= 1 && index <= slotCount);
    Value& chest = slotIn(call, index);
    const Int time = chest["time"].toInt();
    call.require(time > notStarted, conditionNotMet);
    if (const Int left = (time - call.now) / 1000; left > 0) {
        const Int cost = static_cast<Int>(std::ceil(static_cast<double>(left) / earlyOpenStep)) * earlyOpenPrice;
        spendCurrency(call, ATTR_CODE::DIAMOND, cost);
    }
    const std::vector<Goods> rewards = rollDrops(call, SQL::getTreasures(chest["code"])["drops1"]);
    grant(call, rewards);
    call.reply.set("rewardList", Goods::toList(rewards));
    chest = Value{{"code", 0}, {"time", emptySlot}};
    report(call);
}

/// Fills the first empty slot with a chest, of a kind that goes round with the days. It draws no random number, so
/// that the other features' draws stay as they were.
void addChest(Call& call) {
    for (Int slot = 1; slot <= slotCount; ++slot) {
        Value& chest = slotIn(call, slot);
        if (chest["time"].toInt() != emptySlot) continue;
        const Int kind = (Time::dayNumber(call.now) + slot) % chestKinds;
        chest = Value{{"code", firstChest + kind}, {"time", notStarted}};
        return;
    }
}

void create(Call& call) {
    for (Int slot = 1; slot <= slotCount; ++slot) slotIn(call, slot) = Value{{"code", 0}, {"time", emptySlot}};
    addChest(call);
    addChest(call);
}

const Feature feature{
    "Treasure",
    {{"Treasure_Begin", begin}, {"Treasure_Open", open}, {"Treasure_GetInfo", describe}, {"Treasure_Get", describe}},
    {.create = create, .newDay = addChest}};

} // namespace
} // namespace sortie::sandbox
