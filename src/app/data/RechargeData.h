#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// What the player has paid so far, and the state of the month cards.
struct RechargeState {
    /// What must have been paid for the first-recharge red dot to return once a tier is claimed.
    static constexpr Int firstMaxPayAmount = 6;

    /// A price as the language in use shows it.
    static Value getCoinNum(const Value& price);

    Int firstPayAmount = 0;
    Value rechargeLog; ///< Keyed by the id of each product bought at least once.
    Value payLog;
    // A buy time of 0 means no card; a "today got" of 0 that the daily diamonds are still to be claimed.
    Int monthCardBuyTime = 0;
    Int monthCardTodayGot = 0;
    Int superMonthCardBuyTime = 0;
    Int superMonthCardTodayGot = 0;
    Int foreverCardBuyTime = 0;
    Int foreverCardTodayGot = 0;

    /// Takes the logs and the purchase times of the cards from a player record or a delivery.
    void readPurchases(const Value& record);
    /// Takes the three claim flags.
    void readClaims(const Value& record);
};
extern RechargeState RechargeData;

} // namespace sortie
