/*
 * Prices the missing materials of a recipe in one shop and notes for each what stands in the way
 * of buying it. Materials that the shop doesn't sell are left out of the quote.
 */
#include "app/controller/MaterialQuote.h"

#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"

namespace sortie {
namespace {

using Obstacle = MaterialQuote::Obstacle;

/// Other shops may sell the material too, but for other currencies and through other messages.
std::optional<StoreRow> shopRowOf(Int material) {
    for (const Row row : SQL::getStore().getArrDataByField("goodCode", material))
        if (row["storeType"] == STORE_TYPE::ZBSD) return StoreController::formatStore(row);
    return std::nullopt;
}

// The first obstacle found is the one reported, so a sold-out row never reads as a lack of money.
// With a limit of 5 and 3 bought, 2 are left, and a need of 3 gives tooFewLeft.
Obstacle obstacleTo(const StoreRow& row, Int count, Int budget) {
    const Int left = StoreController::getMaxBuyTimes(row, PlayerData.vipLv) - StoreController::getBoughtTimes(row.code);
    if (left <= 0) return Obstacle::soldOut;
    if (OilfieldData.currentFloor < row.limitOthers) return Obstacle::floorTooLow;
    if (left < count) return Obstacle::tooFewLeft;
    return budget < row.price * count ? Obstacle::notEnoughMoney : Obstacle::none;
}

} // namespace

MaterialQuote MaterialQuote::of(const std::vector<Need>& needItems) {
    MaterialQuote quote;
    for (const Need& need : needItems) {
        const std::optional<StoreRow> row = shopRowOf(need.code);
        if (!row) continue;
        // Each purchase accepted so far shrinks the budget: with 100 points and costs of 60, 50
        // and 30, the second fails and the third still fits.
        const Obstacle obstacle = obstacleTo(*row, need.missing(), PlayerData.techPoint - quote.totalCoin);
        if (obstacle == Obstacle::none) quote.totalCoin += row->price * need.missing();
        quote.buyItems.push_back({need, row->code, row->limitOthers, obstacle});
        quote.buyWay = row->buyWay;
    }
    return quote;
}

} // namespace sortie
