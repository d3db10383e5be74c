/*
 * Keeps the shared state in `MysShopData` in step with server replies, and works out from it what
 * the shop page lists and what a refresh would use up. `Refresh` and `BuyCallback` write that
 * state, and the getters read it afresh on each call, together with the player's VIP level and
 * bag. The countdown is the one value that advances locally: `tickRecoveryTime` has to be called
 * once a second, and `restartRecovery` makes it start again from the server's times.
 */
#include "app/controller/MysShopController.h"

#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace sortie::MysShopController {
namespace {

constexpr Int SHOP = MysShopState::MYSSHOP_SHOP_TYPE;

// The result runs from 1 to the whole cycle and is never 0. The second modulo keeps it in range
// when the anchor lies in the future: with a cycle of 100, 30 seconds after the anchor gives 70,
// and 30 seconds before it gives 30.
Int secondsToNextFreeRefresh() {
    constexpr Int cycle = MysShopState::REFRESH_RECOVERY_INTERVAL;
    const double sinceAnchor = static_cast<double>(PlayerData.KAV_SERVER_TIME) - MysShopData.magicShopRecoveryFullTime;
    const auto seconds = static_cast<Int>(std::floor(sinceAnchor / Time::msPerSecond));
    return cycle - (seconds % cycle + cycle) % cycle;
}

} // namespace

void Refresh(const Value& content) {
    if (content.has("magicShop")) {
        // A reply with offers replaces the whole list, so positions that it leaves out disappear.
        MysShopData.mysShopItemList.clear();
        for (const auto& [position, offer] : content["magicShop"].entries())
            MysShopData.mysShopItemList[position.toInt()] = MysShopOffer::from(offer);
    }
    // The field's present value is the fallback, so a reply without the name leaves it as it was.
    const auto take = [&content](Int& field, std::string_view name) { field = content[name].toInt(field); };
    take(MysShopData.magicShopFreeRefreshTimes, "magicShopFreeRefreshTimes");
    take(MysShopData.magicShopCurrentRefreshTimes, "magicShopCurrentRefreshTimes");
    take(MysShopData.magicShopLastRefreshTime, "magicShopLastRefreshTime");
    take(MysShopData.magicShopRequestTime, "requestTime");
    take(MysShopData.magicShopRecoveryFullTime, "magicShopRecoveryFullTime");
}

void BuyCallback(const Value& result) {
    const auto position = result["position"].optInt();
    if (position && result.has("magicShopItem"))
        MysShopData.mysShopItemList[*position] = MysShopOffer::from(result["magicShopItem"]);
}

std::optional<MagShopGood> getRecord(const MysShopOffer& offer) {
    if (!offer.isOnPF) return StoreController::getMagShop(offer.code, SHOP);
    const Row price = SQL::getMagicShopPFPrice(SQL::getPlaneFragment(offer.code)["grade"].toInt());
    // The count is bounded before it is multiplied by the price of one fragment.
    if (!price || offer.num < 0 || offer.num > MAX_INT) return std::nullopt;
    return MagShopGood{{offer.code, offer.type, offer.num},
                       {ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, price["price"].toInt() * offer.num}};
}

std::vector<Entry> getDataList() {
    std::vector<Entry> entries;
    for (const auto& [position, offer] : MysShopData.mysShopItemList)
        entries.push_back({position, offer, getRecord(offer)});
    return entries;
}

Int getCardCount() {
    return BagController::getToolNumBuyCode(CNSM_CODE::MYSREFRESH);
}

Int getPaidRefreshesLeft() {
    return SQL::getVip(PlayerData.vipLv)["magicShopRefreshTimes"].toInt() - MysShopData.magicShopCurrentRefreshTimes;
}

Int getRefreshPrice() {
    // Prices are looked up by refreshes already done, counted from 0. With a maximum of 20, a
    // player who has done 25 still asks for index 19.
    const Int done =
        std::min(MysShopData.magicShopCurrentRefreshTimes, StoreController::getMagShopRefreshMaxTimes(SHOP) - 1);
    return StoreController::getMagShopRefreshCost(done, SHOP).value_or(Goods()).num;
}

RefreshWay getRefreshWay() {
    if (MysShopData.magicShopFreeRefreshTimes > 0) return RefreshWay::free;
    if (getCardCount() <= 0) return RefreshWay::diamonds;
    return getPaidRefreshesLeft() > 0 ? RefreshWay::card : RefreshWay::vipTooLow;
}

Int tickRecoveryTime() {
    if (MysShopData.magicShopFreeRefreshTimes >= MysShopState::REFRESH_FREE_TIMES) return 0;
    Int& left = MysShopData.recoveryTime;
    // A countdown that stands at 0 is seeded from the server's times. When it reaches 0 by
    // counting, that 0 is returned although the reckoned value may already be a whole new cycle;
    // the next call then seeds it again.
    const Int counted = left > 0 ? left - 1 : secondsToNextFreeRefresh(), reckoned = secondsToNextFreeRefresh();
    // A second is counted off; a server clock that has jumped (a reply after a break in the background) is followed.
    left = counted > 0 && std::abs(reckoned - counted) > 1 ? reckoned : counted;
    return left;
}

void restartRecovery() {
    MysShopData.recoveryTime = 0;
}

void agreeToDiamonds() {
    MysShopData.hasAskedForDiamonds = true;
}

} // namespace sortie::MysShopController
