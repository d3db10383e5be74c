#include "app/data/ErrorCodes.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Recharge.h"

// Paid offers that open at a level for a limited time: bought once, or gone at their deadline.
namespace sortie::sandbox {
namespace {

constexpr Int onOffer = -1, bought = 1;

/// Opens the offers of the level that the request has reached.
void offerAtLevel(Call& call, const Value& before) {
    const Int from = before["lv"].toInt(), to = call.player["lv"].toInt();
    if (to <= from) return;
    for (const Row& gift : SQL::getOneTime().getAllData()) {
        const Int level = gift["param"].toInt();
        const std::string id = std::to_string(gift.id());
        if (level != to || call.player["oneTimeGiftActivate"].has(id)) continue;
        const Int deadline = call.now + gift["timeLimit"].toInt() * Time::msPerMinute;
        call.player.edit("oneTimeGiftActivate").set(id, {{"state", onOffer}, {"deadline", deadline}});
        call.reply.set("newOneTimeGift", gift.id());
    }
    if (call.reply.has("newOneTimeGift")) call.reply.set("oneTimeGiftActivate", call.player["oneTimeGiftActivate"]);
}

/// Hands over an offer that its recharge has paid for.
void claimOffer(Call& call) {
    const Row gift = SQL::getOneTime(call["code"]);
    call.require(bool(gift));
    const std::string id = std::to_string(gift.id());
    const Value& offer = call.player["oneTimeGiftActivate"][id];
    call.require(offer["state"].toInt() == onOffer, alreadyClaimed);
    call.require(offer["deadline"].toInt() >= call.now, ErrorCode::ACTIVITY_NOT_REACH_TIME);
    const Int rechargeId = gift["rechargeId"].toInt();
    takePayment(call, rechargeId);
    call.player.edit("oneTimeGiftActivate").edit(id).set("state", bought);
    grant(call, SQL::getRecharge(rechargeId)["rewards"]);
    call.reply.set("oneTimeGiftActivate", call.player["oneTimeGiftActivate"]);
}

const Feature feature{"OneTimeGifts", {{"Activity_getOneTimeGift", claimOffer}}, {.after = offerAtLevel}};

} // namespace
} // namespace sortie::sandbox
