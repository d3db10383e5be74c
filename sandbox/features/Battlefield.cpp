/*
 * Runs a map of points that the player beats one after another, kept in the role's hidden record
 * and sent back whole by replyInfo after each step. getInfo must have laid out the map before
 * fight accepts a point. fight lowers the stored health of a point's planes and, once all of it is
 * gone, opens the neighbours and pays coins. A win in the last row makes the box available to
 * openBox and lets nextChapter replace the map through deployChapter. The coin shop at the end has
 * a hidden record of its own and leaves the map alone.
 */
#include "app/controller/BattlefieldController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/OfferShops.h"

#include <algorithm>
#include <cmath>

// The battlefield: four chapters of twelve points held by generated players whose damage stays between fights, the
// chapter box, resets of the day's fights and a ranking by coins won.
namespace sortie::sandbox {
namespace {

constexpr Int points = 12, lastChapter = 4, firstOfLastRow = 10;
// The value -1 marks a box not yet won and 0 one that has been used up, so the two get different
// refusals.
constexpr Int boxClosed = -1, boxFull = 5;
constexpr Int notOpen = -2072, noFightsLeft = -2026, noResetsLeft = -2027, fightsFull = -2092, nothingLeft = -2030;
constexpr Int rankLength = 30;

bool isUav(const Value& plane) {
    return plane["type"].toInt() == TOOL_TYPE::UAV;
}

Value& state(Call& call) {
    return call.hidden.edit("battlefield");
}

/// The generated player who holds a point: harder further up the map and in later chapters. A commander near the
/// bottom of the ladder meets the weakest players at the first point, and each point after it a different one.
Int rivalAt(const Call& call, Int chapter, Int point) {
    constexpr Int pointStep = 3, chapterStep = 20, easiest = 100;
    // A lower index is a stronger rival. With nearLevel at 200 and enough rivals, first is 300:
    // chapter 1 runs from 297 at point 1 to 264 at point 12, and chapter 4 starts at 237. The cap
    // makes point 1 of chapter 1 at most the last rival; without it, the clamp below would put
    // that same rival on several points.
    const Int first =
        std::min(Rivals::nearLevel(call.player["lv"].toInt()) + easiest, Server::rivalCount - 1 + pointStep);
    return std::clamp<Int>(first - pointStep * point - chapterStep * (chapter - 1), 0, Server::rivalCount - 1);
}

void deployChapter(Call& call, Int chapter) {
    Value enemies = Value::map();
    for (Int point = 1; point <= points; ++point) {
        const Value& rival = call.server.rival(rivalAt(call, chapter, point));
        Value hp = Value::map();
        // UAVs get no entry here, so the check for a beaten point in fight does not wait for them.
        for (const Value& plane : Fights::formation(rival))
            if (!isUav(plane)) hp.set(plane["id"].toText(), plane["hp"]);
        const bool isStart = SQL::getBattlefieldPoint(point)["isStart"].toInt() == 1;
        // The rival's index is stored, so a level gained later does not change who holds the
        // point. The coin ratio grows from 1.01 at point 1 of chapter 1 to 1.59 at point 12 of
        // chapter 4.
        enemies.set(point, {{"rival", rivalAt(call, chapter, point)},
                            {"state", isStart ? BattlefieldEnemy::OPEN : BattlefieldEnemy::LOCKED},
                            {"coinRatio", 1 + 0.05 * (point - 1) + 0.01 * chapter},
                            {"hp", hp}});
    }
    state(call).merge({{"chapter", chapter}, {"enemies", enemies}, {"boxLeftTimes", boxClosed}});
}

/// The rival's planes, each with what it has left. A UAV cannot be shot down, so it counts for nothing in the damage.
Value planesOf(Call& call, const Value& enemy) {
    Value planes = Value::list();
    for (Value plane : Fights::formation(call.server.rival(enemy["rival"].toInt()))) {
        if (isUav(plane)) {
            // A UAV keeps its health in initHp alone. That lets it pass the filter in fight, which
            // drops planes whose initHp is 0.
            planes.push(plane.merge({{"hpall", 0}, {"initHp", plane["hp"]}, {"hp", 0}}));
            continue;
        }
        const Value& left = enemy["hp"][plane["id"].toText()];
        // hpall is the full health, hp and initHp what is left: a plane of 2000 that was brought
        // down to 500 goes out as 2000, 500 and 500. A plane without a stored value counts as
        // undamaged.
        plane.merge({{"hpall", plane["hp"]}, {"hp", left.orElse(plane["hp"])}, {"initHp", left.orElse(plane["hp"])}});
        planes.push(plane);
    }
    return planes;
}

Value enemyOnWire(Call& call, Int point) {
    const Value& enemy = state(call)["enemies"][point];
    const Value& rival = call.server.rival(enemy["rival"].toInt());
    Value wire{{"point", point}, {"state", enemy["state"]}, {"coinRatio", enemy["coinRatio"]}, {"sid", 1}};
    for (const char* field : {"uid", "name", "lv", "vipLv", "image", "frame", "force"}) wire.set(field, rival[field]);
    return wire.set("planes", planesOf(call, enemy));
}

void replyInfo(Call& call) {
    Value enemies = Value::map();
    for (Int point = 1; point <= points; ++point) enemies.set(std::to_string(point), enemyOnWire(call, point));
    const Value& own = state(call);
    call.reply.merge({{"battlefieldFightTimes", own["fightTimes"]},
                      {"battlefieldLastResetTime", own["resetTime"].toInt()},
                      {"battlefieldHasResetTimes", own["hasResetTimes"]},
                      {"battlefieldChapter", own["chapter"]},
                      {"battlefieldCoinsRecord", own["coinsRecord"].toInt()},
                      {"battlefieldBoxLeftTimes", own["boxLeftTimes"]},
                      {"battlefieldEnemies", enemies}});
}

/// The map is laid out at the first visit, for the level that the player has by then.
void getInfo(Call& call) {
    if (!state(call).has("enemies")) deployChapter(call, 1);
    replyInfo(call);
}

void fight(Call& call) {
    const Int point = call["index"].toInt();
    call.require(point >= 1 && point <= points && state(call).has("enemies"));
    Value& enemy = state(call).edit("enemies").edit(point);
    call.require(enemy["state"].toInt() == BattlefieldEnemy::OPEN, notOpen);
    // The fight is taken before the test: the last one brings the count to 0 and passes, the next
    // would bring it to -1 and is refused.
    call.require(state(call).add("fightTimes", -1) >= 0, noFightsLeft);

    Value opponent = call.server.rival(enemy["rival"].toInt());
    Value planes = Value::list();
    // Planes shot down in earlier fights stay out, and the others start with the health they had
    // left.
    for (const Value& plane : planesOf(call, enemy))
        if (plane["initHp"].toInt() > 0) planes.push(plane);
    opponent.set("planes", planes);
    const battle::Report report = Fights::resolve(call, Fights::between(call.player, opponent));
    for (const auto& [unicode, unit] : report.enemyHarmList) {
        const std::string key = std::to_string(unicode);
        // The report may name units without stored health, such as UAVs; adding them would give
        // the point health that it does not have.
        if (!enemy["hp"].has(key)) continue;
        Value& hp = enemy.edit("hp").edit(key);
        // Health can only fall: a plane stored with 500 stays at 500 if the report says 800, and a
        // negative rest becomes 0.
        hp = std::clamp<Int>(unit.leftHp, 0, hp.toInt());
    }
    bool isBeaten = true;
    // A point is beaten when no stored health is left, whatever the report says about the winner.
    // After a failed attack the damage stays, so several fights can wear a point down.
    for (const Value& hp : enemy["hp"]) isBeaten &= hp.toInt() <= 0;
    if (isBeaten) {
        enemy.set("state", BattlefieldEnemy::BEATEN);
        for (const Int next : BattlefieldController::getAdjoin(point)) {
            Value& neighbour = state(call).edit("enemies").edit(next);
            // Only locked neighbours open; one that is beaten already must not come back for a
            // second reward.
            if (next <= points && neighbour["state"].toInt() == BattlefieldEnemy::LOCKED)
                neighbour.set("state", BattlefieldEnemy::OPEN);
        }
        // The box fills at the first win in the last row. Later wins there find it at 0 to 5, not
        // closed, and do not refill it.
        if (point >= firstOfLastRow && state(call)["boxLeftTimes"].toInt() == boxClosed)
            state(call).set("boxLeftTimes", boxFull);
        const Row row = SQL::getBattlefieldPoint(point);
        // Fractions round up in the player's favour: 35 coins at point 2 of chapter 1, with a
        // ratio of 1.06, make 37.1 and pay 38.
        const Int coins = static_cast<Int>(std::ceil(enemy["coinRatio"].toDouble() * row["coinNum"].toInt()));
        grant(call, Goods{ATTR_CODE::BATTLEFIELD_COIN, TOOL_TYPE::ATTR, coins});
        grant(call, Goods::from(row["randReward"]));
        state(call).add("coinsRecord", coins);
    }
    replyInfo(call);
    call.reply.merge({{"process", report.toValue()}, {"index", call["index"]}});
}

void reset(Call& call) {
    Value& own = state(call);
    call.require(own["fightTimes"].toInt() < BattlefieldState::FIGHT_TIMES, fightsFull);
    const Int allowed = SQL::getVip(call.player["vipLv"])["battlefieldTimes"].toInt();
    // hasResetTimes counts the resets used today, this one included: with 2 allowed, the third
    // makes it 3 and is refused. A reset restores fights only; points and their damage stay as
    // they are.
    call.require(own.add("hasResetTimes", 1) <= allowed, noResetsLeft);
    own.merge({{"fightTimes", BattlefieldState::FIGHT_TIMES}, {"resetTime", call.now}});
    replyInfo(call);
}

void nextChapter(Call& call) {
    const Int chapter = state(call)["chapter"].toInt();
    call.require(chapter < lastChapter, notOpen);
    bool lastRowBeaten = false;
    // One beaten point of the last row is enough. Moving on gives up the points still standing and
    // any openings left in the box, since deployChapter closes it again.
    for (Int point = firstOfLastRow; point <= points; ++point)
        lastRowBeaten |= state(call)["enemies"][point]["state"].toInt() == BattlefieldEnemy::BEATEN;
    call.require(lastRowBeaten, notOpen);
    deployChapter(call, chapter + 1);
    replyInfo(call);
}

void openBox(Call& call) {
    Value& own = state(call);
    const Int left = own["boxLeftTimes"].toInt();
    call.require(left != boxClosed, notOpen);
    call.require(left > 0, nothingLeft);
    // The price row is chosen by the openings left, so the first opening reads row 5 and the last
    // row 1.
    spendCurrency(call, ATTR_CODE::DIAMOND, SQL::getBattlefieldBoxCost(left)["cost"].toInt());
    for (const Goods& goods : rollDrops(call, SQL::getBattlefieldBox(own["chapter"])["reward"])) grant(call, goods);
    own.set("boxLeftTimes", left - 1);
    replyInfo(call);
}

void getRank(Call& call) {
    const Int ownRecord = state(call)["coinsRecord"].toInt();
    Value list = Value::list();
    Int myRank = 0;
    // The player is slotted in among the generated rows, after which index lags one behind place.
    // With a record of 5700 the first two rows hold 6000 and 5819, the third would hold 5638, so
    // the player takes place 3 and that row follows as the fourth. Without coins, or below the
    // whole list, myRank stays 0.
    for (Int index = 0, place = 1; place <= rankLength; ++index, ++place) {
        const Int record = 6000 - 180 * (place - 1) - index % 5;
        if (myRank == 0 && ownRecord > 0 && ownRecord >= record) {
            Value own{{"record", ownRecord}, {"milRank", call.player["milRank"]}};
            for (const char* field : {"uid", "name", "lv", "vipLv", "image", "frame"})
                own.set(field, call.player[field]);
            list.push(own);
            myRank = place++;
            // If the player took the last place, the generated row that was due is dropped to keep
            // the list at its length.
            if (place > rankLength) break;
        }
        Value row = Rivals::identity(index);
        list.push(row.merge({{"record", record}, {"milRank", 1 + index % 9}}));
    }
    call.reply.merge({{"rankList", list}, {"myRank", myRank}, {"myRecord", ownRecord}});
}

// ---- The coin shop

Value& shopOf(Call& call) {
    return call.hidden.edit("battlefieldShop");
}

void dealShop(Call& call) {
    shopOf(call).merge({{"battlefieldShop", dealOffers(call, BattlefieldState::BATTLEFIELD_SHOP_TYPE)},
                        {"battlefieldShopLastRefreshTime", call.now}});
}

void replyShop(Call& call) {
    const Value& shop = shopOf(call);
    call.reply.merge({{"battlefieldShop", shop["battlefieldShop"]},
                      {"battlefieldShopCurrentRefreshTimes", shop["battlefieldShopCurrentRefreshTimes"].toInt()},
                      {"battlefieldShopFreeRefreshTimes", 0},
                      {"battlefieldShopLastRefreshTime", shop["battlefieldShopLastRefreshTime"]},
                      {"requestTime", call.now}});
}

void getShopInfo(Call& call) {
    if (!shopOf(call).has("battlefieldShop")) dealShop(call);
    replyShop(call);
}

void refreshShop(Call& call) {
    // payForRefresh gets the number of refreshes made earlier today, hence the minus one: 0 for
    // the first, 1 for the second. The payment comes before the new offers are dealt.
    payForRefresh(call, shopOf(call).add("battlefieldShopCurrentRefreshTimes", 1) - 1,
                  BattlefieldState::BATTLEFIELD_SHOP_TYPE);
    dealShop(call);
    replyShop(call);
}

/// The client takes the price off itself, so the reply leaves the coins out.
void buyInShop(Call& call) {
    const Value sold = sellOffer(call, shopOf(call).edit("battlefieldShop"), BattlefieldState::BATTLEFIELD_SHOP_TYPE);
    call.reply.merge({{"battlefieldShopItem", sold}, {"position", call["position"]}});
}

void create(Call& call) {
    call.player.set("battlefieldCoin", 0);
    state(call).merge({{"fightTimes", BattlefieldState::FIGHT_TIMES}, {"hasResetTimes", 0}, {"coinsRecord", 0}});
}

void startDay(Call& call) {
    // Only the day's counts start over; the map, its damage, the box, the coin record and the
    // shop's offers carry on.
    state(call).merge({{"fightTimes", BattlefieldState::FIGHT_TIMES}, {"hasResetTimes", 0}});
    shopOf(call).set("battlefieldShopCurrentRefreshTimes", 0);
}

const ShopRefresh shopRefresh{BattlefieldState::BATTLEFIELD_SHOP_TYPE, refreshShop};

const Feature feature{"Battlefield",
                      {
                          {"Battlefield_GetInfo", getInfo},
                          {"Battlefield_Fight", fight},
                          {"Battlefield_Reset", reset},
                          {"Battlefield_NextChapter", nextChapter},
                          {"Battlefield_GetReward", openBox},
                          {"Battlefield_GetRank", getRank},
                          {"Battlefield_GetShopInfo", getShopInfo},
                          {"Battlefield_ShopBuy", buyInShop},
                      },
                      {.create = create, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
