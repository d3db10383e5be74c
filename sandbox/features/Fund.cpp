/*
 * Buying the fund marks it in the player's activity state and raises a buyer count kept in the
 * shared world. Claims then measure a row against the player's level or against that count, so one
 * player's purchase can open rewards for others. The count also goes out at login and after each
 * purchase.
 */
#include "app/controller/FundController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// The growth fund.
namespace sortie::sandbox {
namespace {

constexpr Int buyersAtOpening = 120;

Int buyers(const Call& call) {
    // The real purchases are added to a fixed start: after three of them the count shown, and used
    // by claim, is 123.
    return buyersAtOpening + call.world["fundBuyers"].toInt();
}

void getInfo(Call& call) {
    call.reply.set("boughtTimes", buyers(call));
}

void buy(Call& call) {
    const Activity& fund = requestedActivity(call, "FundAct");
    // The sum after adding is compared, so the first purchase gives 1 and passes, and a second
    // gives 2 and is refused.
    call.require(stateIn(call, fund).add("isBoughtFund", 1) == 1, noPurchasesLeft);
    call.require(call.player["vipLv"].toInt() >= SQL::getUnlock(FundController::UNLOCK_ROW)["vipLv"].toInt(),
                 vipTooLow);
    spendCurrency(call, ATTR_CODE::DIAMOND, FundController::PRICE);
    call.world.add("fundBuyers", 1);
    getInfo(call);
}

void claim(Call& call) {
    const Activity& fund = requestedActivity(call, "FundAct");
    const Int id = call["code"].toInt();
    const Value& row = fund.detail[id];
    call.require(bool(row));
    Value& state = stateIn(call, fund);
    const bool byLevel = row["type"] == static_cast<Int>(FundController::RewardType::byLevel);
    call.require(!byLevel || state["isBoughtFund"] == 1, conditionNotMet);
    // Only rows by level need the fund to be bought. The others depend on the number of buyers
    // alone, so a player without the fund may claim them.
    call.require((byLevel ? call.player["lv"].toInt() : buyers(call)) >= row["condition"].toInt(), conditionNotMet);
    // The two kinds of row keep their claims under separate fields, each counted by row id.
    call.require(state.edit(byLevel ? "fundGotState" : "fundReward").add(std::to_string(id), 1) == 1, alreadyClaimed);
    grant(call, row["rewards"]);
}

void describe(Call& call) {
    call.reply.set("fundInfo", {{"content", {{"feedback", FEEDBACK_OK}, {"boughtTimes", buyers(call)}}}});
}

const Feature feature{
    "Fund", {{"Fund_GetInfo", getInfo}, {"Fund_BuyFund", buy}, {"Fund_GetReward", claim}}, {.login = describe}};

} // namespace
} // namespace sortie::sandbox
