#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <algorithm>

// The gold-washing machine: it fills its store with gold by the hour, and the player takes the gold out.
namespace sortie::sandbox {
namespace {

constexpr Int secondsPerHour = 3600;
constexpr Int fillDiamonds = 50;
constexpr Int goldPerLevel = 10'000;

Value& record(Call& call) {
    return call.player.edit("washGoldData");
}

/// The gold washed since it was last counted, up to the store's room.
void wash(Call& call) {
    const Row machine = SQL::getWashGoldMachine(record(call)["machineLv"].toInt());
    const Row store = SQL::getWashGoldStore(record(call)["storeLv"].toInt());
    const Int since = call.hidden["washGold"]["countedAt"].toInt(call.now);
    call.hidden.edit("washGold").set("countedAt", call.now);
    if (!machine || !store) return;
    const Int seconds = std::max<Int>(0, call.now - since) / Time::msPerSecond;
    const Int washed = seconds * (machine["goldRate"].toInt() / secondsPerHour);
    const Int room = store["maxStorage"].toInt();
    record(call).set("curStoreGold", std::min(room, record(call)["curStoreGold"].toInt() + washed));
}

void getInfo(Call& call) {
    wash(call);
    call.reply.set("curStoreGold", record(call)["curStoreGold"]);
}

void take(Call& call) {
    wash(call);
    give(call, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, record(call)["curStoreGold"].toInt()});
    record(call).set("curStoreGold", 0);
    call.reply.set("washGoldData", record(call));
    // This reply tells the new total among the attributes, from which the client works out what was taken.
    call.reply.edit("updateAttrs").set("player.gold", call.player["gold"]);
}

/// Fills the store at once, once a day.
void fill(Call& call) {
    wash(call);
    const Row store = SQL::getWashGoldStore(record(call)["storeLv"].toInt());
    call.require(bool(store) && record(call)["machineLv"].toInt() > 0, conditionNotMet);
    call.require(Time::dayNumber(record(call)["lastOneKeyTime"].toInt()) != Time::dayNumber(call.now), noAttemptsLeft);
    spendCurrency(call, ATTR_CODE::DIAMOND, fillDiamonds);
    record(call).merge({{"curStoreGold", store["maxStorage"]}, {"lastOneKeyTime", call.now}});
    call.reply.set("washGoldData", record(call));
}

void raise(Call& call, std::string_view field, const Table& levels) {
    wash(call);
    const Int next = record(call)[field].toInt() + 1;
    call.require(bool(levels.getDataById(next)), atHighestLevel);
    spendCurrency(call, ATTR_CODE::GOLD, next * goldPerLevel);
    record(call).set(field, next);
    call.reply.set("washGoldData", record(call));
}

void create(Call& call) {
    call.player.set("washGoldData", {{"curStoreGold", 0}, {"lastOneKeyTime", 0}, {"machineLv", 0}, {"storeLv", 0}});
}

const Feature feature{
    "WashGold",
    {{"WashGold_GetInfo", getInfo},
     {"WashGold_Get", take},
     {"WashGold_FillStore", fill},
     {"WashGold_UpgrateStore", [](Call& call) { raise(call, "storeLv", SQL::getWashGoldStore()); }},
     {"WashGold_UpgrateMachine", [](Call& call) { raise(call, "machineLv", SQL::getWashGoldMachine()); }}},
    {.create = create, .veteran = [](Call& call) {
         record(call).merge({{"machineLv", 3}, {"storeLv", 3}});
     }}};

} // namespace
} // namespace sortie::sandbox
