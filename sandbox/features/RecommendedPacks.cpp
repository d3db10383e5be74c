/*
 * Serves one message: it checks the pack row against the player's level and claim map, marks the
 * pack as bought, then takes the price and grants the goods.
 */
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

// The pack of a level, bought once for diamonds.
namespace sortie::sandbox {
namespace {

void buyPack(Call& call) {
    const Row pack = SQL::getActRecommend(call["code"].toInt());
    call.require(bool(pack));
    call.require(pack["lv"].toInt() == call.player["lv"].toInt(), conditionNotMet);
    Value& bought = call.player.edit("actRecommendGotState");
    // The map is keyed by pack id, so buying one pack does not block another.
    call.require(!bought.has(pack.id()), alreadyClaimed);
    bought.set(std::to_string(pack.id()), 1);
    spendCurrency(call, ATTR_CODE::DIAMOND, pack["buyCost"].toInt());
    grant(call, Goods::from(pack["goods"]));
    call.reply.merge({{"diamond", call.player["diamond"]}, {"actRecommendGotState", bought}});
}

const Feature feature{"RecommendedPacks", {{"Activity_ActRecommend", buyPack}}};

} // namespace
} // namespace sortie::sandbox
