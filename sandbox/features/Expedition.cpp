/*
 * Moves a pawn around a board and pays for the spot it lands on, with a store, paid refreshes and
 * a ranking beside it. A `dice` request spends a tool, moves the pawn, collects the spot's goods
 * and, when the pawn has come round, finishes the lap and lays new goods. Goods on the board,
 * purchases and the refresh count live in the player record, while the hidden progress holds rolls
 * and laps, which start again when the week changes.
 */
#include "app/controller/ExpeditionRules.h"
#include "app/data/Codes.h"
#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Mail.h"

#include <algorithm>

// The expedition's board game. `hidden.expedition` holds the pawn and the week's figures.
namespace sortie::sandbox {
namespace {

constexpr Int toolTab = 1;
constexpr Int freeLetter = 27;
constexpr Int rankedRivals = 60, placesListed = 30;
constexpr Int rollsPerLap = 5;

Value& progress(Call& call) {
    return call.hidden.edit("expedition");
}

void reportPawn(Call& call) {
    call.reply.set("expeditionIdx", progress(call)["pawn"].toInt(ExpeditionState::START_SPOT));
    call.reply.set("myInfo", {{"szNum", progress(call)["szNum"].toInt()}, {"hsNum", progress(call)["hsNum"].toInt()}});
}

// ---- The board

void layGoodsOn(Call& call, Row spot) {
    // A spot holds one entry: of several goods rolled the last stays, and an empty roll keeps what
    // lay there.
    for (const Goods& goods : rollDrops(call, spot["randomReward"]))
        call.player.edit("expeditionPoint").set(spot.id(), goods.toValue());
}

void layGoods(Call& call) {
    for (const Row spot : SQL::getExpeditionByType(ExpeditionState::SPOT_REWARD)) layGoodsOn(call, spot);
}

void refreshBoard(Call& call) {
    // The raised count sets the price, so the first refresh after creation costs
    // `getRefreshCost(1)`.
    const Int refreshes = call.player.add("expeditionRefreshTimes", 1);
    spendCurrency(call, ATTR_CODE::DIAMOND, ExpeditionRules::getRefreshCost(refreshes));
    layGoods(call);
    call.reply.merge({{"expeditionRefreshTimes", refreshes}, {"expeditionPoint", call.player["expeditionPoint"]}});
}

// ---- Moving

/// Takes the tool that the request names, and returns how far the pawn moves.
Int useTool(Call& call, Int pawn) {
    const Int choice = call["num"].toInt(-1);
    call.require(choice >= ExpeditionState::DICE_STAY && choice <= ExpeditionState::DICE_ROLL);
    if (choice == ExpeditionState::DICE_ROLL) {
        spend(call, Goods{CNSM_CODE::EXPD_MOVE, TOOL_TYPE::COST, 1});
        // Chance rolls alone count towards `szNum`; staying or choosing the distance does not.
        progress(call).add("szNum", 1);
        call.happened(Event::expeditionRoll);
        return call.random.between(1, ExpeditionState::LONGEST_MOVE);
    }
    const bool stays = choice == ExpeditionState::DICE_STAY;
    call.require(!stays || pawn != ExpeditionState::START_SPOT);
    spend(call, Goods{stays ? CNSM_CODE::EXPD_STAY : CNSM_CODE::EXPD_CTRL, TOOL_TYPE::COST, 1});
    return choice;
}

/// A lap pays the start's reward, restocks the stores and may earn a lap reward.
void finishLap(Call& call) {
    for (const Goods& goods : rollDrops(call, SQL::getExpedition(ExpeditionState::START_SPOT)["randomReward"])) {
        give(call, goods);
        call.reply.edit("startReward").push(goods.toValue());
    }
    // The store map holds the times bought, so emptying it gives back the full limits.
    call.player.set("expeditionStore", Value::map());
    call.reply.set("expeditionStore", Value::map());

    const Int laps = progress(call).add("hsNum", 1);
    for (const Row reward : SQL::getExpeditionReward()) {
        // An exact match on a count that rises by one mails a reward once a week: the third lap
        // brings the row whose `turns` is 3.
        if (reward["turns"] != laps) continue;
        postMail(call, {{"code", freeLetter},
                        {"mailTitle", Codec::urlEncode("Expedition Laps")},
                        {"loseInfo",
                         Codec::urlEncode("Here is your reward for lap " + std::to_string(laps) + " of this week.")},
                        {"params", Value::list({reward["rewards"]})}});
    }
}

void collect(Call& call, Row spot) {
    // The goods are not taken off the board, so a pawn that stays is paid again until a lap or a
    // refresh replaces them.
    const Value goods = call.player["expeditionPoint"][spot.id()];
    if (!goods) return;
    give(call, Goods::from(goods));
    call.reply.set("randomReward", Value::list({goods}));
}

void dice(Call& call) {
    const Int from = progress(call)["pawn"].toInt(ExpeditionState::START_SPOT);
    const Int steps = useTool(call, from);
    const Int to = ExpeditionRules::spotAfter(from, steps);
    progress(call).set("pawn", to);
    // Collecting comes before the lap is settled, since `layGoods` would replace the goods that
    // the pawn landed on.
    collect(call, SQL::getExpedition(to));
    // A lower number means that the pawn has come round: from 28 to 2 is a lap, staying on 5 is
    // not.
    if (to < from) {
        finishLap(call);
        layGoods(call);
        call.reply.set("expeditionPoint", call.player["expeditionPoint"]);
    }
    call.reply.set("step", steps);
    reportPawn(call);
}

// ---- Buying

void buy(Call& call) {
    const Row row = SQL::getStore(call["code"]);
    call.require(row["storeType"] == STORE_TYPE::YZSD);
    const StoreRow sold = StoreController::formatStore(row);
    const std::vector<StoreRow> here = ExpeditionRules::goodsOnSale(progress(call)["pawn"].toInt());
    // Whole packs only: with 10 to a pack, 25 asked for makes 2, and 9 makes 0, which is refused.
    const Int times = call["num"].toInt() / sold.buyNum;
    call.require(times > 0 &&
                 (sold.storeSubtype == toolTab || std::ranges::count(here, sold.code, &StoreRow::code) > 0));

    Value& bought = call.player.edit("expeditionStore");
    call.require(times <=
                     StoreController::getMaxBuyTimes(sold, call.player["vipLv"].toInt()) - bought[sold.code].toInt(),
                 noPurchasesLeft);
    // The price is worked out from the earlier purchases, so the new ones must be added
    // afterwards.
    spendCurrency(call, ATTR_CODE::DIAMOND, StoreController::getCost(bought, times * sold.buyNum, sold));
    bought.add(sold.code, times);
    call.reply.set("expeditionStore", bought);
    grant(call, std::vector{sold.goods()}, times);
}

// ---- Ranking

void getRank(Call& call) {
    const Int type = call["type"].toInt();
    call.require(type == 1 || type == 2);
    const std::string_view figure = type == 1 ? "szNum" : "hsNum";
    reportPawn(call);

    std::vector<Value> players;
    for (Int index = 0; index < rankedRivals; ++index) {
        // The seed is the index, so a rival keeps the same figures on each request. The first gets
        // 5 to 125 rolls, the last 5 to 7, with a lap for every five.
        const Int rolls = Random(index).between(rollsPerLap, 2 * (rankedRivals - index) + rollsPerLap);
        players.push_back(Rivals::identity(index).merge({{"szNum", rolls}, {"hsNum", rolls / rollsPerLap}}));
    }
    Value self = call.reply["myInfo"];
    for (const char* field : {"uid", "name", "lv", "vipLv", "image", "milRank", "frame"})
        self.set(field, call.player[field]);
    if (self[figure].toInt() > 0) players.push_back(self);
    // The player was added last and the sort is stable, so in a tie the player comes after the
    // rivals.
    std::ranges::stable_sort(players, std::greater{}, [figure](const Value& player) { return player[figure].toInt(); });

    const auto own = std::ranges::find(players, self);
    call.reply.set("myRank", own == players.end() ? 0 : own - players.begin() + 1);
    // The rank was found in the full list, so it can lie beyond 30, up to 61. At least 60 entries
    // exist, so this cuts and never pads.
    players.resize(placesListed);
    call.reply.set("rankList", Value::listOf(players));
}

// ---- The role

// The daily refresh does not bring the client these counts, so a new day leaves them alone.
void create(Call& call) {
    call.player.merge({{"expeditionStore", Value::map()}, {"expeditionRefreshTimes", 0}});
    layGoods(call);
}

void startWeekIfDue(Call& call) {
    constexpr Int millisecondsPerDay = 86'400'000, daysPerWeek = 7, daysFromMondayToEpoch = 3;
    // Day 0 was a Thursday, so adding 3 starts the weeks on Monday in UTC: day 3 gives 6 / 7 = 0,
    // day 4 gives 7 / 7 = 1.
    const Int week = (call.now / millisecondsPerDay + daysFromMondayToEpoch) / daysPerWeek;
    if (progress(call)["week"] != week) progress(call).merge({{"week", week}, {"szNum", 0}, {"hsNum", 0}});
}

const Feature feature{"Expedition",
                      {
                          {"Expedition_GetInfo", reportPawn},
                          {"Expedition_Dice", dice},
                          {"Expedition_Refresh", refreshBoard},
                          {"Expedition_ItemBuy", buy},
                          {"Expedition_GetRank", getRank},
                      },
                      {.create = create, .newDay = startWeekIfDue}};

} // namespace
} // namespace sortie::sandbox
