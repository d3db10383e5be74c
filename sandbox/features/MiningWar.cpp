#include "app/data/CountReward.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

#include <algorithm>

// The mining war: the player's gauges and robbed store, and five generated players' wells to raid.
namespace sortie::sandbox {
namespace {

constexpr int openingHour = 8;
constexpr Int notOpenNow = -3128;
constexpr Int wells = 5;
constexpr Int nearbyRivals = 24;
constexpr Int startingAP = 10;

double config(std::string_view key) {
    for (const Row row : SQL::getMiningWar())
        if (row["key"].toText() == key) return row["value"].toDouble();
    return 0;
}

Value configData() {
    Value all = Value::map();
    for (const Row row : SQL::getMiningWar()) all.set(row["key"].toText(), row["value"]);
    return all;
}

Value& war(Call& call) {
    return call.hidden.edit("miningWar");
}

void requireOpen(const Call& call) {
    call.require(Time::local(call.now).hour >= openingHour, notOpenNow);
}

/// A generated player's well, in the flat form of the mining war's replies. Its name is not encoded.
Value wellOf(Call& call, Int index) {
    const Value& rival = call.server.rival(index);
    const bool shielded = index % 4 == 3;
    return {{"player.uid", rival["uid"]},
            {"player.name", Codec::urlDecode(rival["name"].toText())},
            {"player.image", rival["image"]},
            {"player.lv", rival["lv"]},
            {"player.force", rival["force"]},
            {"player.miningData", rival["miningData"]},
            {"player.miningWar.dVP", index * 7 % 60},
            {"player.miningWar.lastDTime", call.now},
            {"player.miningWar.protectTime", shielded ? call.now + 2 * Time::msPerHour : 0},
            {"miningWarExData",
             {{"uid", rival["uid"]}, {"score", 100 + index * 13 % 400}, {"gold", 0}, {"oil", 0}, {"spy", 0}}}};
}

/// Five players about the player's level, new each time.
void findWells(Call& call) {
    const Int centre = Rivals::nearLevel(call.player["lv"].toInt());
    std::vector<Int> indices;
    for (Int index = std::max<Int>(0, centre - nearbyRivals / 2);
         std::ssize(indices) < nearbyRivals && index < Server::rivalCount; ++index)
        indices.push_back(index);
    call.random.shuffle(indices);
    indices.resize(std::min<std::size_t>(indices.size(), wells));
    Value list = Value::list();
    for (const Int index : indices) list.push(wellOf(call, index));
    war(call).set("fighterList", list).set("refreshTime", call.now);
}

void create(Call& call) {
    call.player.merge(
        {{"miningWarRewardList", Value::map()}, {"miningWarFightTimes", 0}, {"miningWarFightWinTimes", 0}});
    call.hidden.set("miningWar", {{"AP", startingAP},
                                  {"lastAPTime", call.now},
                                  {"aVP", 0},
                                  {"lastATime", call.now},
                                  {"dVP", 0},
                                  {"lastDTime", call.now},
                                  {"protectTime", 0},
                                  {"protectType", 0},
                                  {"lastGetResourceTime", 0},
                                  {"refreshTime", 0},
                                  {"fightBuff", {{"buffType", 0}, {"buffValue", 0}}},
                                  {"enemyList", Value::list()},
                                  {"revengeList", Value::list()}});
}

Value record(Call& call) {
    Value whole = war(call);
    whole.merge({{"configData", configData()},
                 {"miningWarExData",
                  {{"uid", call.account.uid},
                   {"score", call.hidden["miningWar"]["score"].toInt(0)},
                   {"gold", 0},
                   {"oil", 0},
                   {"spy", 0}}},
                 {"miningWarRewardList", call.player["miningWarRewardList"]},
                 {"miningWarFightTimes", call.player["miningWarFightTimes"]},
                 {"miningWarFightWinTimes", call.player["miningWarFightWinTimes"]}});
    return whole;
}

void getInfo(Call& call) {
    requireOpen(call);
    if (!call.hidden.has("miningWar")) create(call);
    findWells(call);
    call.reply.set("miningWar", record(call));
}

void refresh(Call& call) {
    requireOpen(call);
    const Int since = call.now - war(call)["refreshTime"].toInt();
    call.require(since >= static_cast<Int>(config("refreshTime")) * Time::msPerSecond, conditionNotMet);
    findWells(call);
    call.reply.merge({{"fighterList", war(call)["fighterList"]}, {"refreshTime", war(call)["refreshTime"]}});
}

/// A reward for a count of fights or wins, once it is reached.
void claimReward(Call& call) {
    const Row row = SQL::getMiningWarReward(call["id"].toInt());
    call.require(bool(row));
    const bool forWins = row["type"].toInt() == CountReward::FOR_WINS;
    const Int count = call.player[forWins ? "miningWarFightWinTimes" : "miningWarFightTimes"].toInt();
    call.require(count >= row["num"].toInt(), conditionNotMet);
    const std::string id = std::to_string(row["id"].toInt());
    call.require(!call.player["miningWarRewardList"].has(id), alreadyClaimed);
    grant(call, row["reward"]);
    call.player.edit("miningWarRewardList").set(id, 1);
    call.reply.set("miningWarRewardList", call.player["miningWarRewardList"]);
}

void startDay(Call& call) {
    call.player.merge(
        {{"miningWarRewardList", Value::map()}, {"miningWarFightTimes", 0}, {"miningWarFightWinTimes", 0}});
}

const Feature feature{
    "MiningWar",
    {{"MiningWar_GetInfo", getInfo}, {"MiningWar_Refresh", refresh}, {"MiningWar_GetReward", claimReward}},
    {.create = create, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
