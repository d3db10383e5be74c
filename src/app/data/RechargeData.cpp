/*
 * Keeps payment logs and card times, filled at login and refresh by a login step. Purchases and
 * claims are read separately, so one can be updated without touching the other.
 */
#include "app/data/RechargeData.h"

#include "app/data/LoginStep.h"
#include "app/db/SQL.h"
#include "app/sdk/Config.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

RechargeState RechargeData;

Value RechargeState::getCoinNum(const Value& price) {
    if (Config.LANGUAGE != "tw") return price;
    // For "tw" the price is looked up in the rmb column and the first match's dollar value is
    // shown; without a match the text is "unset".
    const Rows rates = SQL::getRechargeExchange().getArrDataByField("rmb", price);
    return rates.empty() ? Value("unset") : rates.front()["dollar"];
}

// Overwrites all five members, so the record has to carry the complete set.
void RechargeState::readPurchases(const Value& record) {
    payLog = record["payLog"];
    rechargeLog = record["rechargeLog"];
    monthCardBuyTime = record["monthCardBuyTime"].toInt();
    superMonthCardBuyTime = record["superMonthCardBuyTime"].toInt();
    foreverCardBuyTime = record["foreverCardBuyTime"].toInt();
}

void RechargeState::readClaims(const Value& record) {
    monthCardTodayGot = record["monthCardTodayGot"].toInt();
    superMonthCardTodayGot = record["superMonthCardTodayGot"].toInt();
    foreverCardTodayGot = record["foreverCardTodayGot"].toInt();
}

namespace {

const StateEntry entry{"RechargeData", RechargeData};

void mapRecharge(const LoginReply& login) {
    // Taken at login alone; a refresh keeps the amount already held.
    if (!login.isRefresh) RechargeData.firstPayAmount = login.player["firstPayAmount"].toInt();
    RechargeData.readPurchases(login.player);
    RechargeData.readClaims(login.player);
}
const LoginStep step{LoginOrder::recharge, mapRecharge};

} // namespace
} // namespace sortie
