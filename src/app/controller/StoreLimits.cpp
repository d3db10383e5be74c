/*
 * Works out whether a shop row can be bought now, and how many batches a purchase dialog may
 * choose. The row checks set a row's limits and price against the global player and store data,
 * and getLimitTbl joins them into flags. BatchStepper reads the limit, the money and the day's
 * purchases from its own fields, so its owner must fill them before the first press.
 */
#include "app/controller/StoreLimits.h"

#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"

#include <algorithm>

namespace sortie {

// A value equal to the bar passes. With a bar of 5, a value of 3 blocks, and in reverse a value of
// 7 does.
bool OtherLimit::blocks(const StoreRow& row) const {
    return row.limitOthers != 0 && (reverse ? row.limitOthers < value : value < row.limitOthers);
}

bool StoreController::isUnlimited(const StoreRow& row) {
    return getMaxBuyTimes(row, PlayerData.vipLv) == UNLIMITED;
}

Int StoreController::getTimesLeft(const StoreRow& row) {
    // An unlimited row gives UNLIMITED less the day's purchases, so ask isUnlimited rather than
    // compare this result.
    return std::max<Int>(0, getMaxBuyTimes(row, PlayerData.vipLv) - getBoughtTimes(row.code));
}

Int StoreController::getNextCost(const StoreRow& row) {
    return getCost(StoreData.storeBuyTimes, row.buyNum, row);
}

LimitFlags StoreController::getLimitTbl(const StoreRow& row, const std::optional<OtherLimit>& other) {
    return {.otherLimit = other && other->blocks(row),
            .timesLimit = getTimesLeft(row) == 0,
            .costLimit = getMoney(row.buyWay) < getNextCost(row)};
}

bool StoreController::isWeekGift(const StoreRow& row) {
    return row.storeType == STORE_TYPE::PTSD && row.storeSubtype == StoreState::ITEM_LOCATION_WEEK;
}

bool StoreController::isWeekGiftForPlayer(const StoreRow& row) {
    return getMaxBuyTimes(row, PlayerData.vipLv) == 1;
}

bool StoreController::isWeekGiftBought(const StoreRow& row) {
    return StoreData.weekGiftBuy.has(row.code);
}

Int BatchStepper::costOf(Int batches) const {
    return StoreController::getCost(boughtTimes, batches * itemModel.buyNum, itemModel);
}

// Counts up batch by batch, since tiered prices rule out a plain division. At a flat 30 a batch,
// 100 money and 5 batches wanted give 3.
Int BatchStepper::affordableUpTo(Int batches) const {
    Int count = 0;
    while (count < batches && costOf(count + 1) <= ownMoney) ++count;
    return count;
}

BatchStepper::Objection BatchStepper::add(Int step) {
    Int target = buyTimes + step;
    // With 3 affordable, a first press from 1 to 11 lands on 3 and goes on through the checks
    // below. If not even one is affordable, the target becomes 0 and the next branch puts the
    // count back to 1.
    if (const Int affordable = affordableUpTo(target); !gtMaxBuyTimesFirstTime && affordable < target) {
        buyTimes = target = affordable;
        gtMaxBuyTimesFirstTime = true;
    }
    if (target <= 0) {
        buyTimes = 1;
        return Objection::none;
    }
    const bool tooDear = ownMoney < costOf(target);
    if (target > limitBuyTimes) {
        if (buyTimes == limitBuyTimes) return Objection::dailyLimit;
        // The count still moves as far as limit and money allow, though an objection is returned.
        // With a limit of 5 and money for 20, going from 3 to 13 gives 5 and dailyLimit.
        buyTimes = std::max<Int>(1, affordableUpTo(limitBuyTimes));
        return tooDear ? Objection::lackOfCurrency : Objection::dailyLimit;
    }
    if (tooDear) return Objection::lackOfCurrency;
    buyTimes = target;
    return Objection::none;
}

} // namespace sortie
