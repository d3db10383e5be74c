/*
 * Keeps the totals of a player record and reports those that changed. Recovery is worked out from
 * timestamps instead of a timer: `recover` turns the time since `lastStep` into whole steps, and
 * `restartIdleRecovery` discards time spent at the cap. Currencies are goods, so giving and taking
 * them passes through one place that also handles VIP levels and spending events. After the other
 * features have made their changes, `reportTotals` compares the record with its earlier state and
 * fills the reply.
 */
#include "sandbox/features/Player.h"

#include "app/data/Codes.h"
#include "app/data/Currencies.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <algorithm>

// The player record: currencies, levels, recovery, and the common fields that report them.
namespace sortie::sandbox {
namespace {

constexpr Int startingGold = 20000;
constexpr Int startingDiamonds = 200;
constexpr Int dailyFeedbacks = 3;
constexpr Int veteranLevel = 100;
// Not written to the record directly: it selects the VIP score to give, and the level follows from
// that score.
constexpr Int veteranVipLevel = 12;

/// A resource that comes back by itself up to a cap of the level table.
struct Stamina {
    // `amount` and `lastStep` are fields of the player record, while `cap` and `levelUpGift` are
    // columns of the level table. That is why energy has `spy` as its gift.
    const char* amount;
    const char* cap;
    // The time, in milliseconds, up to which recovery has been paid out.
    const char* lastStep;
    const char* levelUpGift;
    Int periodMs;
};
constexpr Stamina staminas[] = {
    {"oil", "maxOil", "lastRecordOilTime", "oil", PlayerState::OIL_RECOVERY_TIME* Time::msPerSecond},
    {"energy", "maxSpy", "lastRecordEnergyTime", "spy", PlayerState::ENERGY_RECOVERY_TIME* Time::msPerSecond},
};

/// Totals that are common fields under their own name; the other currencies travel in `updateAttrs`.
constexpr std::string_view plainTotals[] = {"diamond", "gold", "oil", "energy",    "exploit",
                                            "force",   "lv",   "exp", "arenaCoin", "techPoint"};

Row levelRow(const Call& call) {
    return SQL::getLevel(call.player["lv"]);
}

// Negative when the amount is above the cap, which gifts can cause because nothing trims them.
Int deficit(const Call& call, const Stamina& stamina) {
    return levelRow(call)[stamina.cap].toInt() - call.player[stamina.amount].toInt();
}

void recover(Call& call) {
    for (const Stamina& stamina : staminas) {
        const Int elapsed = call.now - call.player[stamina.lastStep].toInt();
        // A timestamp in the future is pulled back to now. `elapsed` stays negative, so this pass
        // adds nothing.
        if (elapsed < 0) call.player.set(stamina.lastStep, call.now);
        // Limited by the room under the cap, so recovery never goes past it. An amount already
        // above the cap gives a negative count and is left alone.
        const Int steps = std::min(elapsed / stamina.periodMs, deficit(call, stamina));
        if (steps <= 0) continue;
        call.player.add(stamina.amount, steps);
        // Moves on by the steps paid, not to the present, so a part of a period is kept. After 2.5
        // periods with enough room, 2 units are added and half a period still counts towards the
        // next.
        call.player.add(stamina.lastStep, steps * stamina.periodMs);
    }
}

/// Time spent at the cap earns nothing. To be called before the amount falls or the cap rises.
void restartIdleRecovery(Call& call) {
    for (const Stamina& stamina : staminas) {
        // Without this, the time at a full cap would be paid out as soon as something was spent.
        // Below the cap the timestamp is kept, so a running period is not lost.
        if (deficit(call, stamina) <= 0) call.player.set(stamina.lastStep, call.now);
    }
}

// Uses the cap of the current level, so `lv` must be set before this is called.
void refill(Call& call) {
    for (const Stamina& stamina : staminas) {
        call.player.set(stamina.amount, levelRow(call)[stamina.cap]).set(stamina.lastStep, call.now);
    }
}

/// Currencies that the client has no place for are kept under their code.
std::string holderOf(Int code) {
    const std::string_view field = Currencies::fieldOf(code);
    return field.empty() ? "currency" + std::to_string(code) : std::string(field);
}

void raiseVipLevel(Call& call) {
    // Looks at each row, so the order of the table does not matter, and the level is never
    // lowered. With scores of 100, 300 and 600 for levels 1 to 3, a score of 350 gives level 2.
    for (const Row level : SQL::getVip()) {
        const bool isReached = level["score"].toInt() <= call.player["vipScore"].toInt();
        if (isReached && level.id() > call.player["vipLv"].toInt()) call.player.set("vipLv", level.id());
    }
}

const GoodsKind currencies{
    {TOOL_TYPE::ATTR},
    {
        .owned = [](const Value& player, const Goods& goods) { return player[holderOf(goods.code)].toInt(); },
        .give =
            [](Call& call, const Goods& goods) {
                call.player.add(holderOf(goods.code), goods.num);
                // The VIP level is derived from the score, so it has to be brought up to date
                // whenever the score grows.
                if (goods.code == ATTR_CODE::VIP_SCORE) raiseVipLevel(call);
            },
        .take =
            [](Call& call, const Goods& goods) {
                // Must come before the subtraction: afterwards the amount may be below the cap,
                // and the idle time could no longer be told apart.
                restartIdleRecovery(call);
                call.player.add(holderOf(goods.code), -goods.num);
                // The event name ends in the record field, so spending is tallied separately for
                // each currency.
                call.happened("spend." + holderOf(goods.code), goods.num);
            },
    }};

void create(Call& call) {
    call.player.merge({{"lv", 1},
                       {"exp", 0},
                       {"vipLv", 0},
                       {"vipScore", 0},
                       {"force", 0},
                       {"frame", 0},
                       {"milRank", 0},
                       {"diamond", startingDiamonds},
                       {"gold", startingGold},
                       {"exploit", 0},
                       {"techPoint", 0},
                       {"rechargeScore", 0},
                       {"festivalCoin", 0},
                       {"guideId", 1},
                       {"guideType", 1},
                       {"isGameMaster", false},
                       {"isOpenTac3", false},
                       {"firstLoadTime", call.now},
                       {"lastLoadTime", call.now},
                       {"openServerTime", call.world["openServerTime"]}});
    refill(call);
}

void makeVeteran(Call& call) {
    // These values replace what `create` wrote, while the coins below are added through `give`.
    call.player.merge({{"lv", veteranLevel},
                       {"guideId", tutorialFinished},
                       {"isOpenTac3", true},
                       {"diamond", 50000},
                       {"gold", 20000000},
                       {"exploit", 5000},
                       {"techPoint", 20000}});
    give(call, {ATTR_CODE::VIP_SCORE, TOOL_TYPE::ATTR, SQL::getVip(veteranVipLevel)["score"].toInt()});
    for (const Int coin : {ATTR_CODE::BOSSCOIN, ATTR_CODE::GUILD_COIN, ATTR_CODE::ARENA_COIN, ATTR_CODE::GUILD_WAR_COIN,
                           ATTR_CODE::SPYACTION_COIN, ATTR_CODE::USCIENCE_POINT, ATTR_CODE::MUNITION_COIN,
                           ATTR_CODE::FESTIVAL_COIN, ATTR_CODE::BATTLEFIELD_COIN, ATTR_CODE::TRON_COIN}) {
        give(call, {coin, TOOL_TYPE::ATTR, 20000});
    }
    // Repeated after the level has been raised, because the first refill used the caps of level 1.
    refill(call);
}

// Looks for a noted currency that is stored in this field and lets `isUnreported` decide from the
// old and new totals. A field with no such note is reported as usual.
bool isClientsToSubtract(const Call& call, std::string_view field, const Value& before) {
    for (const auto& [code, amount] : call.notes["unreported"].entries()) {
        if (Currencies::fieldOf(code.toInt()) != field) continue;
        return isUnreported(call, code.toInt(), before[field].toInt(), call.player[field].toInt());
    }
    return false;
}

void reportTotals(Call& call, const Value& before) {
    // A reply that has `player` gets no separate totals.
    if (call.reply.has("player")) return;
    for (const auto& [key, total] : call.player.entries()) {
        const std::string& field = key.text();
        if (!total.isNumber() || total == before[field] || isClientsToSubtract(call, field, before)) continue;
        if (std::ranges::count(plainTotals, field) > 0)
            call.reply.set(field, total);
        else if (Currencies::isAttribute(field))
            call.reply.edit("updateAttrs").set("player." + field, total);
    }
    for (const Stamina& stamina : staminas) {
        // A new level can change the cap, so amount and timestamp are also sent when only `lv` was
        // reported. The pair goes out together, since the amount alone does not tell when the next
        // step is due.
        if (!call.reply.has(stamina.amount) && !call.reply.has("lv")) continue;
        call.reply.set(stamina.amount, call.player[stamina.amount])
            .set(stamina.lastStep, call.player[stamina.lastStep]);
    }
}

// The daily feedbacks are set, not added, so unused ones do not pile up.
const Feature feature{"Player",
                      {},
                      {
                          .order = 10,
                          .create = create,
                          .veteran = makeVeteran,
                          .newDay = [](Call& call) { call.player.set("feedbackTimes", dailyFeedbacks); },
                          .before = recover,
                      }};

// Last, so that it sees what other features' `after` hooks change: the power, for one.
const Feature totals{"PlayerTotals", {}, {.order = 900, .after = reportTotals}};

} // namespace

void gainExp(Call& call, Int exp) {
    call.player.add("exp", exp);
    // `exp` counts within the current level, and the need is read again after each one gained. If
    // levels 1 and 2 need 100 and 250, then 400 points at level 1 lead to level 3 with 50 left.
    for (Int needed = levelRow(call)["exp"].toInt(); call.player["exp"].toInt() >= needed;
         needed = levelRow(call)["exp"].toInt()) {
        if (call.player["lv"].toInt() >= PlayerState::PLAYER_MAX_LV) {
            // At the highest level the surplus is dropped and `exp` rests at the full bar.
            call.player.set("exp", needed);
            return;
        }
        // Has to run while the old cap still applies; under a higher cap the idle time would count
        // as recovery.
        restartIdleRecovery(call);
        call.player.add("exp", -needed);
        call.player.add("lv", 1);
        // `lv` has already been raised, so the gift comes from the row of the new level.
        for (const Stamina& stamina : staminas)
            call.player.add(stamina.amount, levelRow(call)[stamina.levelUpGift].toInt());
        call.happened("levelUp");
    }
}

} // namespace sortie::sandbox
