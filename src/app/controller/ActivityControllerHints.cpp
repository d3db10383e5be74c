/*
 * Decides whether a dot shows on an activity tab or a main city icon. A show id goes through
 * isRedHint or isRewardHint to runCheck, which finds the page kind in a table by client class and
 * calls its check. The check usually resolves the show to its current node through a Subject, then
 * compares the node's state with its configured rows. The icon functions reuse the same path by
 * classification or alias, or ask the seven-day and day-gift rules directly. Many hints also
 * depend on the unseen marks in ActivityData.redHintMap, which are only read here.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/BuyOilController.h"
#include "app/controller/FundController.h"
#include "app/controller/SevenActController.h"
#include "app/data/PlayerData.h"
#include "app/data/SevenActData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Log.h"

#include <algorithm>

// The dots of the hub's tabs and of the main city's icons. A show that lacks the node its page needs has none.
namespace sortie::ActivityController {
namespace {

constexpr Int GUILD_RANKING = 9;
/// The group of a wheel's detail record that holds the rewards for its score.
constexpr Int SCORE_REWARDS = 2;

/// The node that a check works on.
struct Subject {
    // The node may be none: data and rows are then the empty answers of the getters, so a check
    // can read them before it tests the id.
    explicit Subject(ActId node) : id(node), data(getActData(node)), rows(getActDetail(node)) {}
    Subject(ActId show, std::string_view serverClass) : Subject(getCurAct(show, serverClass)) {}

    ActId id;
    // References into the activity tree, not copies. They hold only until the next reply, so a
    // Subject must stay local to one check.
    const Value& data;
    const Value& rows;
};

template <class Test>
bool anyRow(const Value& rows, Test test) {
    // The key is handed on as text because the checks look up claims and exchange counts under the
    // row's own key.
    for (const auto& [key, row] : rows.entries()) {
        if (test(key.toText(), row)) return true;
    }
    return false;
}

// Only the presence of the show id counts, not what is stored with it.
bool isUnseen(Int show) {
    return ActivityData.redHintMap.contains(show);
}

// The time has to be tested here, because getCurAct falls back to a node that has ended or has not
// begun when none is running.
bool isRunningAndUnseen(Int show, std::string_view serverClass) {
    const ActId node = getCurAct(show, serverClass);
    return node && isInEffectiveTime(getActTimePair(node)) && isUnseen(show);
}

/// Some row that asks no more than `reached` in its field is still missing from `rewardGot`.
bool hasUnclaimedRow(const Subject& act, std::string_view field, Int reached) {
    // With 5 reached and rows that ask 3, 5 and 7, of which 3 is claimed, the row for 5 makes this
    // true. The row for 7 is out of reach.
    return anyRow(act.rows, [&](const std::string& key, const Value& row) {
        return row[field].toInt() <= reached && !act.data["rewardGot"].has(key);
    });
}

bool hasScoreReward(const Subject& act, std::string_view scoreField, std::string_view statesField) {
    // A row counts once its score is reached and its state is anything but claimed, so it need not
    // be marked claimable first. The states are keyed like the rows of the score group.
    return anyRow(act.rows[SCORE_REWARDS], [&](const std::string& key, const Value& row) {
        return row["needScore"].toInt() <= act.data[scoreField].toInt() &&
               act.data[statesField][key].toInt() != TaskState::claimed;
    });
}

bool hasClaimableState(const Value& states) {
    return std::ranges::any_of(states, [](const Value& state) { return state.toInt() == TaskState::claimable; });
}

// The daily limit is a list with one entry per VIP level. With limits 0, 2, 5 and a player of VIP
// level 1, one exchange made leaves the row open and two close it. The money is passed in because
// pages pay with different currencies.
bool canExchange(const Subject& act, const std::string& key, const Value& row, Int money) {
    return row["price"].toInt() <= money &&
           act.data["exchangeTimes"][key].toInt() < row["limitPerDay"].at(PlayerData.vipLv).toInt();
}

// Tasks without a table row and those of TYPE_SEVENDAY are skipped before the test runs. The test
// is a plain function pointer, so a lambda passed here cannot capture anything.
bool anySevenActTask(bool (*test)(Row)) {
    return std::ranges::any_of(SevenActData.sevenActs, [test](const auto& task) {
        const Row row = SQL::getSevenActReward(task.first);
        return row && row["type"] != SevenActState::TYPE_SEVENDAY && test(row);
    });
}

using Check = bool (*)(Int show);
/// The red-dot and reward checks of one kind of activity page.
struct PageKind {
    // Must equal the clientClass of the show exactly, or runCheck treats the page as unknown.
    std::string_view clientClass;
    // Null for a page kind that never shows this dot.
    Check red;
    Check reward;
};
// Kinds with two null checks are listed on purpose: runCheck then finds them and answers false
// without logging an unknown page kind. A new kind of page needs a row here to get dots.
constexpr PageKind PAGE_KINDS[] = {
    {"ActSign", checkSignActHint, checkTotalSignReward},
    {"ActLvGift", nullptr, checkRewardActByLevelReward},
    {"ActDiscount", checkExchangeActHint, nullptr},
    {"ActCharge", nullptr, checkSimpleGoalActReward},
    {"Fund", checkFundActHint, checkFundActReward},
    {"ActOil", nullptr, checkOilActReward},
    {"NewPlayerReward", nullptr, checkLoginActReward},
    {"HalfMonthReward", nullptr, checkLoginActReward},
    {"OnlineReward", nullptr, checkOnlineActReward},
    {"ActFixed", nullptr, checkSimpleGoalActReward},
    {"ActServerRank", nullptr, checkRankActReward},
    {"ActChargeSpecial", checkChargeSpecialActHint, nullptr},
    {"ActSerialCharge", nullptr, checkSerialGoalActReward},
    {"ActTurntable", checkLotteryActHint, nullptr},
    {"RechargeScoreStore", checkChargeScoreExchangeHint, nullptr},
    {"BlackTech", checkBlackTechHint, checkBlackTechReward},
    {"HackerAttack", checkHackerAttackHint, checkHackerAttackReward},
    {"ActFestivalExchange", checkActFesitivalExchangeHint, nullptr},
    {"ActFestival", nullptr, checkRewardActByNoLimitReward},
    {"ActDrawDiscount", nullptr, nullptr},
    {"ActFestivalOther", checkSimpleDropActHint, nullptr},
    {"ActFestivalRewardWithDay", nullptr, checkRewardActByDayReward},
    {"ActDoubleGain", checkDoubleGainActHint, nullptr},
    {"ActMiningWar", nullptr, nullptr},
    {"ActArenaWorldWar", nullptr, nullptr},
    {"ActVipWelfare", nullptr, checkVipWelfareFreeReward},
    {"ActVIPDiscount", nullptr, nullptr},
};

// The member pointer selects the column, red or reward, so both kinds of dot share one lookup. An
// unknown show or page kind gives false.
bool runCheck(ActId id, Check PageKind::*which) {
    const ActShow* show = getActShow(id);
    if (!show) return false;
    for (const PageKind& kind : PAGE_KINDS) {
        // The first match ends the search. The null test comes first, so a kind without this check
        // answers false instead of calling through a null pointer.
        if (kind.clientClass == show->clientClass) return kind.*which && (kind.*which)(show->id);
    }
    Log::debug("no dots are known for activity pages of the kind {}", show->clientClass);
    return false;
}

} // namespace

bool isRedHint(ActId show) {
    return runCheck(show, &PageKind::red);
}

bool isRewardHint(ActId show) {
    return runCheck(show, &PageKind::reward);
}

// ---- Something to do

bool checkSignActHint(Int show) {
    const Subject act(show, "SignAct");
    // The node is tested first, since without one there is no sign time to compare with today.
    return act.id && !TaskCodeHelp::isSameDay(act.data["lastSignTime"].toInt(), PlayerData.KAV_SERVER_TIME);
}

bool checkExchangeActHint(Int show) {
    const Subject act(show, "ExchangeAct");
    // The dot goes out once the show has been seen, even while exchanges are left.
    return isUnseen(show) && anyRow(act.rows, [&](const std::string& key, const Value& row) {
               return act.data["exchangeTimes"][key].toInt() < row["limit"].toInt();
           });
}

bool checkActFesitivalExchangeHint(Int show) {
    const Subject act(show, "ExchangeAct");
    // Unlike checkExchangeActHint this ignores whether the show was seen: the dot stays as long as
    // some row is affordable and within its daily limit.
    return anyRow(act.rows, [&](const std::string& key, const Value& row) {
        return canExchange(act, key, row, PlayerData.festivalCoin);
    });
}

bool checkFundActHint(Int show) {
    const ActId fund = getCurAct(show, "FundAct");
    return fund && !FundController::isBought(fund) && isUnseen(show);
}

bool checkChargeSpecialActHint(Int show) {
    const Subject act(show, "ChargeSpecialAct");
    const Int bought = act.data["totalTimes"].toInt();
    // all_of is also true for an empty list, so without the test of the id an unseen show that
    // lacks the node would get a dot.
    return act.id && isUnseen(show) &&
           std::ranges::all_of(act.rows, [bought](const Value& row) { return bought < row["limitTimes"].toInt(); });
}

bool checkLotteryActHint(Int show) {
    return Subject(show, "LotteryWithoutReplacement").data["lotteryTimes"].toInt() > 0;
}

bool checkChargeScoreExchangeHint(Int show) {
    const Subject act(show, "ChargeScoreExchange");
    return isUnseen(show) && anyRow(act.rows, [&](const std::string& key, const Value& row) {
               // A row whose limit at VIP level 0 is zero never lights the dot, even for a player
               // whose own level allows it. The score serves as the money here.
               return row["limitPerDay"].at(0).toInt() > 0 && canExchange(act, key, row, act.data["score"].toInt());
           });
}

bool checkBlackTechHint(Int show) {
    const Subject act(show, "BlackTech");
    // Cards in hand keep the dot lit after the show was seen; without cards it lasts only until
    // then.
    return act.id && (act.data["techCard"].toInt() > 0 || isUnseen(show));
}

bool checkHackerAttackHint(Int show) {
    const Subject act(show, "HackerAttack");
    return act.id && (act.data["hackerFreeTimes"].toInt() > 0 || isUnseen(show));
}

bool checkSimpleDropActHint(Int show) {
    return isRunningAndUnseen(show, "SimpleDropAct");
}

bool checkDoubleGainActHint(Int show) {
    return isRunningAndUnseen(show, "DoubleGainAct");
}

// ---- Something to claim

bool checkTotalSignReward(Int show) {
    // Two nodes take part: the sign node counts the days, while its TotalSignReward descendant
    // holds the tiers and records which are claimed.
    const Subject sign(show, "SignAct");
    const Subject tiers(getCurLeafAct(sign.id, "TotalSignReward"));
    return hasUnclaimedRow(tiers, "totalDays", sign.data["signDays"].toInt());
}

bool checkRewardActByLevelReward(Int show) {
    const Subject act(show, "RewardAct");
    // canGetReward also rejects a missing node, and it uses the claiming period, which can differ
    // from the node's own time.
    return canGetReward(act.id) && hasUnclaimedRow(act, "level", PlayerData.lv);
}

bool checkSimpleGoalActReward(Int show) {
    const Subject act(show, "SimpleGoalAct");
    return canGetReward(act.id) && hasClaimableState(act.data["checkData"]);
}

bool checkSerialGoalActReward(Int show) {
    const Subject act(getCurSerialGoalAct(show));
    // rewardData is nested one level deeper than checkData: each entry is itself a set of states,
    // so the test for claimable runs on each entry.
    return canGetReward(act.id) && std::ranges::any_of(act.data["rewardData"], hasClaimableState);
}

bool checkFundActReward(Int show) {
    const ActId fund = getCurAct(show, "FundAct");
    // The two reward tracks are claimed separately, so either one is enough.
    return FundController::hasClaimable(fund, FundController::RewardType::byLevel) ||
           FundController::hasClaimable(fund, FundController::RewardType::byBuyers);
}

bool checkOilActReward(Int show) {
    return BuyOilController::isCanGetOil(0, getCurAct(show, "OilAct"));
}

bool checkLoginActReward(Int show) {
    const Subject act(show, "LoginAct");
    // Claims are filed by day, whatever the keys of the rows are.
    return canGetReward(act.id) && std::ranges::any_of(act.rows, [&](const Value& row) {
               const Int day = row["day"].toInt();
               // Both conditions are needed: with 3 login days, an unclaimed row for day 4 does
               // not count, and neither does a claimed one for day 2.
               return day <= act.data["loginDays"].toInt() && !act.data["rewardGot"].has(day);
           });
}

bool checkOnlineActReward(Int show) {
    // Must compare with exactly 0: the call returns -1 once every reward is taken, and also for a
    // show without the node, because its row list is empty.
    return getOnlineActRestTime(getCurAct(show, "OnlineAct")) == 0;
}

bool checkRankActReward(Int show) {
    const Subject act(show, "RankAct");
    // A guild ranking has nothing for a player without a guild; every other subtype counts the
    // player as taking part.
    const bool takesPart = act.data["subtype"].toInt() != GUILD_RANKING || UnionData.guildId != 0;
    // Only a rewardGot that is present and 0 counts as unclaimed. optInt keeps a missing value
    // apart from 0, which toInt would not.
    return act.data["rewardGot"].optInt() == 0 && takesPart && canGetReward(act.id);
}

bool checkBlackTechReward(Int show) {
    return hasScoreReward({show, "BlackTech"}, "techScore", "techRewards");
}

bool checkHackerAttackReward(Int show) {
    return hasScoreReward({show, "HackerAttack"}, "hackerTimes", "hackerRewards");
}

bool checkRewardActByNoLimitReward(Int show) {
    const Subject act(show, "RewardAct");
    // The rows set no condition of their own, so any row without a claim is enough while the
    // claiming period lasts.
    return canGetReward(act.id) &&
           anyRow(act.rows, [&](const std::string& key, const Value&) { return !act.data["rewardGot"].has(key); });
}

bool checkRewardActByDayReward(Int show) {
    const Subject act(show, "RewardAct");
    const Int day = getEventDay(act.id);
    // Only today's row counts. On day 3 an unclaimed row 3 gives a dot, but a row 2 left unclaimed
    // does not. Without a node there are no rows, so the answer is false.
    return act.rows.has(day) && !act.data["rewardGot"].has(day);
}

bool checkVipWelfareFreeReward(Int show) {
    const Subject act(show, "VipWelfareAct");
    return act.id && !act.data["vipFree"];
}

// ---- The main city

bool checkHomeActivityRedHintByClassification(Int classification) {
    // The search stops at the first tab with a dot, so the checks of later tabs may not run.
    return std::ranges::any_of(getTabs(classification), isRedHint);
}

bool checkHomeActivityRewardHintByClassification(Int classification) {
    return std::ranges::any_of(getTabs(classification), isRewardHint);
}

bool checkHomeActRedHintByAlias(std::string_view alias) {
    // An unknown alias yields no id, and isRedHint answers false for that.
    return isRedHint(getActIdByAlias(alias));
}

bool checkHomeActRewardHintByAlias(std::string_view alias) {
    return isRewardHint(getActIdByAlias(alias));
}

bool checkHomeSevenActIconHint() {
    return SevenActController::hasClaimableBox() || anySevenActTask([](Row task) {
               // Until the screen has asked for the stock, an offer counts like any other task.
               if (SevenActData.leftGiftNums.has(task.id())) return SevenActController::isTaskHint(task);
               // This stands in for isTaskHint while the stock is unknown, so the day must be open
               // and the state claimable.
               return SevenActController::isDayOpen(task["days"].toInt()) &&
                      SevenActController::getState(task) == TaskState::claimable;
           });
}

bool checkHomeSevenActIconReward() {
    return SevenActController::hasClaimableBox() || anySevenActTask(SevenActController::isTaskReward);
}

bool checkActRecommendHint() {
    const Row pack = SQL::getActRecommendByLevel(PlayerData.lv);
    // False both when no pack matches the player's level and when the pack's id is already in
    // actRecommend.
    return pack && !ActivityData.actRecommend.has(pack.id());
}

bool checkNthDayReward(Int day) {
    // The remaining time never falls below 0, so it is 0 from the moment the day begins and the
    // dot then stays until the gift is taken.
    return getLeftTimeToXthDay(day) <= 0 && !isGetNthDayReward(day);
}

bool checkSecondDayReward() {
    return checkNthDayReward(2);
}

bool checkFourthDayReward() {
    return checkNthDayReward(4);
}

bool checkEighthDayReward() {
    return checkNthDayReward(8);
}

} // namespace sortie::ActivityController
