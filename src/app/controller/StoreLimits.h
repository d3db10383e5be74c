#pragma once

#include "app/controller/StoreController.h"

#include <functional>

namespace sortie {

/// What a shop asks of the player besides the price, such as a guild level. Each row's `limitOthers` is the bar.
struct OtherLimit {
    /// Words the limit, given the row's bar and the purchases left today.
    std::function<std::string(Int needed, Int left)> text;
    Int value = 0;
    /// Lower is better, as with a rank.
    bool reverse = false;

    bool blocks(const StoreRow& row) const;
};

/// What stands in the way of buying a row.
struct LimitFlags {
    bool otherLimit = false, timesLimit = false, costLimit = false;

    bool any() const { return otherLimit || timesLimit || costLimit; }
};

namespace StoreController {

/// Whether the row has no daily limit at the player's VIP level.
bool isUnlimited(const StoreRow& row);
/// The purchases left today, never below 0.
Int getTimesLeft(const StoreRow& row);
/// The price of the next purchase.
Int getNextCost(const StoreRow& row);
LimitFlags getLimitTbl(const StoreRow& row, const std::optional<OtherLimit>& other = {});

bool isWeekGift(const StoreRow& row);
bool isWeekGiftForPlayer(const StoreRow& row);
bool isWeekGiftBought(const StoreRow& row);

} // namespace StoreController

/// The count of batches that a purchase dialog's plus and minus buttons choose. A batch is one purchase of the row.
struct BatchStepper {
    enum class Objection { none, dailyLimit, lackOfCurrency };

    StoreRow itemModel;
    /// Today's purchases by row code, on which stepped prices build.
    Value boughtTimes = {};
    Int limitBuyTimes = 0;
    Int ownMoney = 0;
    Int buyTimes = 1;
    /// The first press beyond the player's means stops silently at what they cover; later ones object.
    bool gtMaxBuyTimesFirstTime = false;

    Objection add(Int step);
    Int units() const { return buyTimes * itemModel.buyNum; }
    Int cost() const { return costOf(buyTimes); }

private:
    Int costOf(Int batches) const;
    Int affordableUpTo(Int batches) const;
};

} // namespace sortie
