#include "app/controller/MiningController.h"
#include "app/data/Codes.h"
#include "app/data/CountReward.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Mining.h"
#include "sandbox/features/Purchase.h"

#include <algorithm>
#include <cmath>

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

/// The war brings in the commanders of the three servers after the player's.
Int serverOf(const Call& call, Int index) {
    return Strings::toInt(call.account.sid).value_or(1) + 1 + index % 3;
}

/// A generated player's mines: as made, until a raid has taken from them.
const Value& minesOf(Call& call, Int index) {
    const Value& rival = call.server.rival(index);
    const Value& robbed = call.world["miningWar"]["mines"][rival["uid"].toText()];
    return robbed.isContainer() ? robbed : rival["miningData"];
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
            {"player.miningData", minesOf(call, index)},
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

Value planesOn(Call& call, const std::string& fid);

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
                        {"sid", serverOf(call, *index)},
                        {"dVP", well["player.miningWar.dVP"]},
                        {"protectTime", well["player.miningWar.protectTime"]},
                        {"protectType", 1 + *index % 3},
                        {"planesOn", planesOn(call, fid)}}},
                      {"miningWarExData", well["miningWarExData"]},
                      {"miningData", minesOf(call, *index)}});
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

// ---- Raids: a fight for one kind of a player's stock, while the raid lasts the formation's planes keep their damage.

constexpr Int won = 888, lost = 444;
constexpr Int kindCodes[] = {ATTR_CODE::GOLD, ATTR_CODE::OIL, ATTR_CODE::SPY};
constexpr const char* storeKeys[] = {"gold", "oil", "spy"};
constexpr Int recordsKept = 20;
constexpr Int scoreForWin = 12, scoreForLoss = 6;

Int starsOf(const battle::Report& report) {
    constexpr std::size_t quick = 8, steady = 16;
    if (report.result != 1) return 0;
    return report.roundList.size() <= quick ? 3 : report.roundList.size() <= steady ? 2 : 1;
}

/// The hit points left to each formation plane in the raid on a player, by hangar place.
Value planesOn(Call& call, const std::string& fid) {
    const Value& raid = call.hidden["miningWar"]["raids"][fid];
    if (raid.isContainer()) return raid;
    Value full = Value::map();
    for (const Value& plane : call.player["planes"])
        if (plane["place"].toInt() > 0) full.set(plane["hangerPlace"].toText(), plane["hp"].toInt());
    return full;
}

Value& recordsOf(Call& call, const char* list) {
    Value& records = war(call).edit(list);
    if (!records.isContainer()) records = Value::list();
    return records;
}

void keep(Call& call, const char* list, const Value& record) {
    Value kept = Value::list();
    kept.push(record);
    for (const Value& older : call.hidden["miningWar"][list])
        if (kept.size() < recordsKept) kept.push(older);
    war(call).set(list, kept);
}

/// Whether that player stands as the player's revenge target: until its time is up, unless it has no end.
bool isRevengeTarget(const Call& call, const std::string& uid) {
    const Value& target = call.hidden["miningWar"]["default"];
    const Int until = target["defaultTime"].toInt();
    return target["player.uid"].toText() == uid && (until == 0 || until > call.now);
}

/// Once its time is up the revenge target is no more, and its attacker's records are no longer marked.
void dropEndedRevengeTarget(Call& call) {
    const Value& target = call.hidden["miningWar"]["default"];
    if (!target.isContainer() || target.empty() || isRevengeTarget(call, target["player.uid"].toText())) return;
    war(call).set("default", Value::map());
    Value& records = recordsOf(call, "enemyList");
    for (Int position = 1; position <= static_cast<Int>(records.size()); ++position)
        records.edit(position).set("isDefault", false);
}

/// An attack by one generated player on another, or on the player: the shape of the enemy list.
Value attackBy(Call& call, Int index, const std::string& defender, Int when, Int kind, Int num) {
    const Value& rival = call.server.rival(index);
    return {{"attacker", rival["uid"]},
            {"attackerSid", serverOf(call, index)},
            {"defender", defender},
            {"fightTime", when},
            {"name", rival["name"]},
            {"lv", rival["lv"]},
            {"image", rival["image"]},
            {"force", rival["force"]},
            {"fightResult", won},
            {"getItem", num > 0 ? Value{{"code", kindCodes[kind - 1]}, {"type", kind}, {"num", num}} : Value::map()},
            {"isDefault", isRevengeTarget(call, rival["uid"].toText())},
            {"isForHelp", false},
            {"receiver", ""},
            {"protectType", 1 + index % 3},
            {"miningData", minesOf(call, index)}};
}

/// The stock of a kind in another player's mines that a raid may take: what lies above the share of the capacity
/// that `enemyMiningPercent` leaves out.
Int openStock(const Value& mines, Int kind, Int now) {
    const MineStock::Held held = MineStock::of(mines, kind, now);
    const double kept = static_cast<double>(held.capacity) * (1 - config("enemyMiningPercent"));
    return held.amount > kept ? static_cast<Int>(std::floor(held.amount - kept)) : 0;
}

/// What a raid of so many stars takes of a kind: its share of the open stock and of the raid store.
Int plunder(const Value& mines, const Value& store, Int kind, Int stars, Int now) {
    const double share = config("star" + std::to_string(stars) + "ResRatio");
    const Int open = openStock(mines, kind, now) + store[storeKeys[kind - 1]].toInt();
    return static_cast<Int>(std::floor(static_cast<double>(open) * share));
}

/// The goods a raid takes leave the mines first and the raid store after them.
void takeGoods(Value& mines, Value& store, Int kind, Int amount, Int now) {
    const Int fromMines = std::min(amount, openStock(mines, kind, now));
    MineStock::take(mines, kind, fromMines, now);
    const char* key = storeKeys[kind - 1];
    store.set(key, std::max<Int>(0, store[key].toInt() - (amount - fromMines)));
}

/// A raid answered: the raided player strikes back at the player for the same kind, or the next when the player
/// protects that one, taking from the player's side what it records; and a player nearby calls for help.
void answerRaid(Call& call, Int index, Int robbed) {
    const Int when = call.now;
    const Int kind = war(call)["protectType"].toInt() == robbed ? robbed % 3 + 1 : robbed;
    Value store = ownStore(call);
    const Int num = plunder(call.player["miningData"], store, kind, 1 + index % 3, call.now);
    takeGoods(call.player.edit("miningData"), store, kind, num, call.now);
    war(call).edit("store").set(storeKeys[kind - 1], store[storeKeys[kind - 1]]);
    keep(call, "enemyList", attackBy(call, index, call.account.uid, when, kind, num));
    const Int victim = (index + 1) % Server::rivalCount, raider = (index + 2) % Server::rivalCount;
    Value plea = attackBy(call, raider, call.server.rival(victim)["uid"].toText(), when - 1, robbed, 300);
    plea.merge({{"isForHelp", true}, {"lastRTime", when + 2 * Time::msPerHour}});
    keep(call, "enemyList", plea);
}

/// The raid store holds of a kind at most the capacity of the player's open mines of that kind times a factor.
Int storeRoom(const Call& call, Int kind) {
    const Rows rows = SQL::getMining(kind);
    Int capacity = 0;
    for (const Value::Entry entry : call.player["miningData"][kind].entries()) {
        const auto row = std::ranges::find_if(
            rows, [position = entry.key.toInt()](Row each) { return each["subType"].toInt() == position; });
        const SubMineState state = SubMineState::from(entry.value);
        if (row != rows.end() && state.isUnlocked) capacity += SubMine::from(*row, state).inventory;
    }
    return static_cast<Int>(static_cast<double>(capacity) * config("exResource"));
}

void fight(Call& call) {
    requireOpen(call);
    const std::string fid = call["fid"].toText();
    const Int kind = call["resourceType"].toInt(), enemyType = call["enemyType"].toInt();
    call.require(kind >= 1 && kind <= 3);
    call.require(pointsNow(call) > 0, conditionNotMet);
    call.require(enemyType != 3 || isRevengeTarget(call, fid), conditionNotMet);
    const std::optional<Int> index = Rivals::indexOf(fid);
    call.require(index.has_value());
    const Value& rival = call.server.rival(*index);
    const battle::Report report = Fights::resolve(call, Fights::between(call.player, rival));
    const bool isWon = report.result == 1;
    const Int stars = starsOf(report);

    Value& record = war(call);
    const Int spent = spentNow(call, "aVP", "lastATime", "AVPTime");
    const Int loss = static_cast<Int>(config("star" + std::to_string(stars) + "VP"));
    record.merge({{"AP", pointsNow(call) - 1},
                  {"lastAPTime", call.now},
                  {"aVP", std::min<Int>(100, spent + loss)},
                  {"lastATime", call.now},
                  {"fightBuff", {{"buffType", 0}, {"buffValue", 0}}}});
    const Int oldScore = call.hidden["miningWar"]["score"].toInt(0);
    const Int score = std::clamp<Int>(oldScore + (isWon ? scoreForWin : -scoreForLoss), 0,
                                      static_cast<Int>(config("maxScore")) + scoreForWin);
    record.set("score", score);

    // Each plane loses a share of its hit points: less for more stars, half on a defeat.
    Value planes = planesOn(call, fid);
    for (const Value& plane : call.player["planes"]) {
        const std::string place = plane["hangerPlace"].toText();
        if (plane["place"].toInt() <= 0 || !planes.has(place)) continue;
        const Int share = isWon ? 10 + (3 - stars) * 15 : 50;
        planes.set(place, std::max<Int>(0, planes[place].toInt() - plane["hp"].toInt() * share / 100));
    }
    record.edit("raids").set(fid, planes);

    // What is won leaves the target: no more than the player's raid store has room for.
    const char* key = storeKeys[kind - 1];
    Value mines = minesOf(call, *index);
    Value targetStore = wellOf(call, *index)["miningWarExData"];
    const Int room = std::max<Int>(0, storeRoom(call, kind) - record["store"][key].toInt());
    const Int num = isWon ? std::min(plunder(mines, targetStore, kind, stars, call.now), room) : 0;
    if (num > 0) {
        takeGoods(mines, targetStore, kind, num, call.now);
        call.world.edit("miningWar").edit("mines").set(fid, mines);
        record.edit("store").set(key, record["store"][key].toInt() + num);
        // The wells are drawn anew at each entry and refresh, the revenge target is kept as it was set.
        if (record["default"]["player.uid"].toText() == fid) record.edit("default").set("player.miningData", mines);
    }
    call.player.set("miningWarFightTimes", call.player["miningWarFightTimes"].toInt() + 1);
    if (isWon) call.player.set("miningWarFightWinTimes", call.player["miningWarFightWinTimes"].toInt() + 1);

    const Value well = wellOf(call, *index);
    keep(call, "revengeList",
         {{"attacker", call.account.uid},
          {"defender", fid},
          {"attackerSid", call.account.sid},
          {"defenderSid", serverOf(call, *index)},
          {"isHelp", call.hidden["miningWar"]["helping"].has(fid)},
          {"fightResult", isWon ? won : lost},
          {"name", rival["name"]},
          {"lv", rival["lv"]},
          {"image", rival["image"]},
          {"getItem", isWon ? Value{{"code", kindCodes[kind - 1]}, {"type", kind}, {"num", num}} : Value::map()},
          {"fightTime", call.now},
          {"attackerScoreChange", score - oldScore},
          {"defenderScoreChange", oldScore - score}});
    answerRaid(call, *index, kind);

    Value data{{"AP", record["AP"]},
               {"lastAPTime", call.now},
               {"aVP", record["aVP"]},
               {"lastATime", call.now},
               {"name", rival["name"]},
               {"image", rival["image"]},
               {"lv", rival["lv"]},
               {"force", rival["force"]},
               {"sid", serverOf(call, *index)},
               {"dVP", well["player.miningWar.dVP"]},
               {"lastDTime", well["player.miningWar.lastDTime"]},
               {"protectTime", well["player.miningWar.protectTime"]},
               {"protectType", 1 + *index % 3},
               {"planesOn", planes}};
    if (enemyType == 3) data.set("defaultTime", call.hidden["miningWar"]["default"]["defaultTime"]);
    call.reply.merge({{"process", report.toValue()},
                      {"isWin", isWon ? 1 : 0},
                      {"curStar", stars},
                      {"mScore", score},
                      {"getItem", {{"code", kindCodes[kind - 1]}, {"type", kind}, {"num", num}}},
                      {"miningWarData", data},
                      {"miningWarExData", well["miningWarExData"]},
                      {"miningData", minesOf(call, *index)},
                      {"miningWarFightTimes", call.player["miningWarFightTimes"]},
                      {"miningWarFightWinTimes", call.player["miningWarFightWinTimes"]}});
}

/// The raid is over: the planes are whole again for the next one.
void exitRob(Call& call) {
    war(call).edit("raids").erase(call["fid"].toText());
}

Value* attackAt(Call& call, Int fightTime, const std::function<bool(const Value&)>& matches) {
    Value& records = recordsOf(call, "enemyList");
    for (Int position = 1; position <= static_cast<Int>(records.size()); ++position)
        if (Value& record = records.edit(position); record["fightTime"].toInt() == fightTime && matches(record))
            return &record;
    return nullptr;
}

/// The attacker of a fight becomes the target of a sixth well for a while.
void setDefaultRevenge(Call& call) {
    requireOpen(call);
    Value* attack = attackAt(call, call["fightTime"].toInt(), [](const Value&) { return true; });
    call.require(attack != nullptr);
    const std::string attacker = (*attack)["attacker"].toText();
    const std::optional<Int> index = Rivals::indexOf(attacker);
    call.require(index.has_value());
    Value& records = recordsOf(call, "enemyList");
    for (Int position = 1; position <= static_cast<Int>(records.size()); ++position)
        records.edit(position).set("isDefault", records[position]["attacker"].toText() == attacker);
    Value target = wellOf(call, *index);
    target.set("defaultTime", call.now + static_cast<Int>(config("defaultTime")) * Time::msPerMinute);
    war(call).set("default", target);
    call.reply.set("default", target);
}

/// Calls for help on an attack on the player (1), or takes the call back (2).
void forHelp(Call& call) {
    requireOpen(call);
    const Int type = call["type"].toInt();
    call.require(type == 1 || type == 2);
    const std::string uid = call.account.uid;
    Value* attack = attackAt(call, call["fightTime"].toInt(),
                             [&uid](const Value& record) { return record["defender"].toText() == uid; });
    call.require(attack != nullptr);
    call.require(type == 2 || (*attack)["receiver"].toText().empty(), conditionNotMet);
    attack->set("isForHelp", type == 1);
    call.reply.set("enemy", *attack);
}

/// Takes up another player's call for help: their attacker can be raided as if it had attacked the player.
void receiveEnemy(Call& call) {
    requireOpen(call);
    const std::string fid = call["fid"].toText();
    Value* attack = attackAt(call, call["fightTime"].toInt(),
                             [&fid](const Value& record) { return record["defender"].toText() == fid; });
    call.require(attack != nullptr && (*attack)["isForHelp"].toBool(), conditionNotMet);
    call.require((*attack)["receiver"].toText().empty(), alreadyClaimed);
    attack->set("receiver", call.account.uid);
    war(call).edit("helping").set((*attack)["attacker"].toText(), 1);
    call.reply.set(
        "enemy",
        {{"attacker", (*attack)["attacker"]}, {"fightTime", (*attack)["fightTime"]}, {"receiver", call.account.uid}});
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
     {"MiningWar_GetRevengeList", getRevengeList},
     {"MiningWar_Fight", fight},
     {"MiningWar_ExitRob", exitRob},
     {"MiningWar_SetDefaultRevenge", setDefaultRevenge},
     {"MiningWar_ForHelp", forHelp},
     {"MiningWar_ReceiveEnemy", receiveEnemy}},
    {.create = create,
     .veteran =
         [](Call& call) {
             war(call).merge({{"store", {{"gold", 36000}, {"oil", 24}, {"spy", 12}}}, {"protectType", 1}});
         },
     .newDay = startDay,
     .before = dropEndedRevengeTarget}};

} // namespace
} // namespace sortie::sandbox
