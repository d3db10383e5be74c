#include "app/data/Codes.h"
#include "app/data/CountReward.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Purchase.h"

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

/// The player's score and the store of what was robbed, which waits to be collected.
Value ownStore(Call& call) {
    const Value& store = call.hidden["miningWar"]["store"];
    return {{"uid", call.account.uid},
            {"score", call.hidden["miningWar"]["score"].toInt(0)},
            {"gold", store["gold"].toInt()},
            {"oil", store["oil"].toInt()},
            {"spy", store["spy"].toInt()}};
}

Value record(Call& call) {
    Value whole = war(call);
    whole.merge({{"configData", configData()},
                 {"miningWarExData", ownStore(call)},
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

/// How much of a vitality is spent now, after its recovery of one point a `timeKey` of seconds.
Int spentNow(const Call& call, std::string_view spent, std::string_view since, std::string_view timeKey) {
    const Value& record = call.hidden["miningWar"];
    const Int step = std::max<Int>(1, static_cast<Int>(config(timeKey)) * Time::msPerSecond);
    const Int recovered = std::max<Int>(0, call.now - record[since].toInt()) / step;
    return std::max<Int>(0, record[spent].toInt() - recovered);
}

Int pointsNow(const Call& call) {
    const Value& record = call.hidden["miningWar"];
    const Int step = std::max<Int>(1, static_cast<Int>(config("APTime")) * Time::msPerSecond);
    const Int regained = std::max<Int>(0, call.now - record["lastAPTime"].toInt()) / step;
    const Int cap = std::max(record["AP"].toInt(), static_cast<Int>(config("APLimit")));
    return std::min(cap, record["AP"].toInt() + regained);
}

/// The mining war's own store: its goods restore a gauge at once, as the item's `extend` says ("aVP,50").
void crossbuy(Call& call) {
    requireOpen(call);
    const Row row = SQL::getStore(call["code"]);
    call.require(row && row["storeType"].toInt() == STORE_TYPE::CSSD);
    const StoreRow sold = chargeStoreRow(call, row, 1);
    const std::vector<std::string> effect = Strings::split(SQL::getItem(sold.goodCode)["extend"].toText(), ",");
    call.require(effect.size() == 2);
    const Int amount = Strings::toInt(effect[1]).value_or(0) * sold.buyNum;
    Value& record = war(call);
    if (effect[0] == "AP") {
        record.merge({{"AP", pointsNow(call) + amount}, {"lastAPTime", call.now}});
    } else {
        const bool attack = effect[0] == "aVP";
        const std::string spent = attack ? "aVP" : "dVP", since = attack ? "lastATime" : "lastDTime";
        const Int now = spentNow(call, spent, since, attack ? "AVPTime" : "DVPTime");
        record.merge({{spent, std::max<Int>(0, now - amount)}, {since, call.now}});
    }
    for (const char* field : {"AP", "aVP", "dVP", "lastATime", "lastDTime", "lastAPTime"})
        call.reply.set(std::string("player.miningWar.") + field, record[field]);
}

void grantBuff(Call& call, Row buff, Int value) {
    war(call).set("fightBuff", {{"buffType", buff["id"]}, {"buffValue", value}});
    call.reply.set("fightBuff", war(call)["fightBuff"]);
}

/// One of the buff's three ranges, drawn by their weights, and a value within it.
Int drawValue(Call& call, Row buff) {
    std::vector<std::vector<Int>> ranges;
    Int total = 0;
    for (const char* column : {"rang1", "rang2", "rang3"}) {
        ranges.push_back(Strings::splitInts(buff[column].toText()));
        if (ranges.back().size() == 3) total += ranges.back()[2];
    }
    Int pick = call.random.between(1, std::max<Int>(1, total));
    for (const std::vector<Int>& range : ranges)
        if (range.size() == 3 && (pick -= range[2]) <= 0) return call.random.between(range[0], range[1]);
    return 0;
}

/// A boost for the next fight: with gold the server draws a buff and a range by their weights, with diamonds the
/// player names the buff and gets the top of its highest range.
void setFightBuff(Call& call) {
    requireOpen(call);
    const Int type = call["type"].toInt();
    if (type == 0) {
        spendCurrency(call, ATTR_CODE::GOLD, static_cast<Int>(config("inspireGold")));
        std::vector<Row> rows(SQL::getMiningWarBuff().begin(), SQL::getMiningWarBuff().end());
        Int total = 0;
        for (const Row row : rows) total += row["weight"].toInt();
        Int pick = call.random.between(1, std::max<Int>(1, total));
        for (const Row row : rows)
            if ((pick -= row["weight"].toInt()) <= 0) return void(grantBuff(call, row, drawValue(call, row)));
        return;
    }
    const Row row = SQL::getMiningWarBuff(type);
    call.require(bool(row));
    spendCurrency(call, ATTR_CODE::DIAMOND, static_cast<Int>(config("inspireDiamond")));
    const std::vector<Int> top = Strings::splitInts(row["rang3"].toText());
    call.require(top.size() > 1);
    grantBuff(call, row, top[1]);
}

/// A player's side of the war: the player's own, or a generated player's.
void getUserInfo(Call& call) {
    const std::string fid = call["fid"].toText();
    if (fid == call.account.uid) {
        const Value& record = war(call);
        call.reply.merge({{"miningWarData",
                           {{"name", call.player["name"]},
                            {"image", call.player["image"]},
                            {"lv", call.player["lv"]},
                            {"force", call.player["force"]},
                            {"sid", call.account.sid},
                            {"dVP", record["dVP"]},
                            {"protectTime", record["protectTime"]},
                            {"protectType", record["protectType"]},
                            {"planesOn", Value::map()}}},
                          {"miningWarExData", ownStore(call)},
                          {"miningData", call.player["miningData"]}});
        return;
    }
    const std::optional<Int> index = Rivals::indexOf(fid);
    call.require(index.has_value());
    const Value& rival = call.server.rival(*index);
    const Value well = wellOf(call, *index);
    call.reply.merge({{"miningWarData",
                       {{"name", rival["name"]},
                        {"image", rival["image"]},
                        {"lv", rival["lv"]},
                        {"force", rival["force"]},
                        {"sid", call.account.sid},
                        {"dVP", well["player.miningWar.dVP"]},
                        {"protectTime", well["player.miningWar.protectTime"]},
                        {"protectType", 1 + *index % 3},
                        {"planesOn", Value::map()}}},
                      {"miningWarExData", well["miningWarExData"]},
                      {"miningData", rival["miningData"]}});
}

void protectResource(Call& call) {
    requireOpen(call);
    const Int kind = call["type"].toInt();
    call.require(kind >= 1 && kind <= 3);
    war(call).set("protectType", kind);
    call.reply.set("protectType", kind);
}

/// Empties the store of robbed goods into the bag, once a `getResourceTime`.
void getResource(Call& call) {
    requireOpen(call);
    const Int since = call.now - war(call)["lastGetResourceTime"].toInt();
    call.require(since >= static_cast<Int>(config("getResourceTime")) * Time::msPerSecond, conditionNotMet);
    const Value& store = war(call)["store"];
    const Goods goods[] = {{ATTR_CODE::GOLD, TOOL_TYPE::ATTR, store["gold"].toInt()},
                           {ATTR_CODE::OIL, TOOL_TYPE::ATTR, store["oil"].toInt()},
                           {ATTR_CODE::SPY, TOOL_TYPE::ATTR, store["spy"].toInt()}};
    for (const Goods& each : goods)
        if (each.num > 0) grant(call, each);
    war(call).merge({{"store", {{"gold", 0}, {"oil", 0}, {"spy", 0}}}, {"lastGetResourceTime", call.now}});
    call.reply.set("lastGetResourceTime", call.now);
}

/// Who attacked the player, and the fights the player took part in. Only fights write them.
void getEnemyList(Call& call) {
    call.reply.set("enemyList", war(call)["enemyList"].isContainer() ? war(call)["enemyList"] : Value::list());
}

void getRevengeList(Call& call) {
    call.reply.set("revengeList", war(call)["revengeList"].isContainer() ? war(call)["revengeList"] : Value::list());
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
    {{"MiningWar_GetInfo", getInfo},
     {"MiningWar_Refresh", refresh},
     {"MiningWar_GetReward", claimReward},
     {"MiningWar_Crossbuy", crossbuy},
     {"MiningWar_SetFightBuff", setFightBuff},
     {"MiningWar_GetUserInfo", getUserInfo},
     {"MiningWar_ProtectResource", protectResource},
     {"MiningWar_GetResource", getResource},
     {"MiningWar_GetEnemyList", getEnemyList},
     {"MiningWar_GetRevengeList", getRevengeList}},
    {.create = create,
     .veteran =
         [](Call& call) {
             war(call).merge({{"store", {{"gold", 36000}, {"oil", 24}, {"spy", 12}}}, {"protectType", 1}});
         },
     .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
