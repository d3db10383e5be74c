/*
 * Works out the state of the growth fund from the activity data, the tables and the player's own
 * values. getRewards does the main work, and hasClaimable asks its result for a reward that is
 * reached but not claimed. Nothing is cached here, so each call reflects the data of that moment.
 */
#include "app/controller/FundController.h"

#include "app/controller/ActivityController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/data/TaskState.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie::FundController {

std::optional<Int> getFundAct() {
    return ActivityController::getCurLeafAct(ActivityState::ROOT, "FundAct");
}

bool isBought(std::optional<Int> node) {
    return isFlagSet(ActivityController::getActData(node)["isBoughtFund"]);
}

std::vector<Reward> getRewards(std::optional<Int> node, RewardType type) {
    const bool byLevel = type == RewardType::byLevel;
    const Value& claims = ActivityController::getActData(node)[byLevel ? "fundGotState" : "fundReward"];
    std::vector<Reward> rewards;
    for (const auto& [key, row] : ActivityController::getActDetail(node).entries()) {
        if (row["type"].toInt() != static_cast<Int>(type)) continue;
        // The row's own id wins, and its key in the table stands in when there is none.
        const Int id = row["id"].toInt(key.toInt());
        const Int condition = row["condition"].toInt();
        // A reward by level needs both the purchase and the level. One by buyers looks only at the
        // shared count, so the player need not own the fund.
        rewards.push_back({id, condition, Goods::parseList(row["rewards"]), claims.has(id),
                           byLevel ? isBought(node) && PlayerData.lv >= condition : FundData.boughtTimes >= condition});
    }
    Sort::by(rewards, SortController::sortFundTask, [](const Reward& reward) {
        // Every unclaimed reward gets state 0, reached or not, so reaching one does not move it in
        // the list.
        return Value{{"customState", reward.isClaimed ? TaskState::claimed : 0}, {"condition", reward.condition}};
    });
    return rewards;
}

bool hasClaimable(std::optional<Int> node, RewardType type) {
    return std::ranges::any_of(getRewards(node, type),
                               [](const Reward& reward) { return reward.isReached && !reward.isClaimed; });
}

Obstacle getPurchaseObstacle() {
    // VIP is tested first, so a player short of both hears about VIP. Exactly PRICE diamonds are
    // enough.
    if (PlayerData.vipLv < SQL::getUnlock(UNLOCK_ROW)["vipLv"].toInt()) return Obstacle::vipTooLow;
    return PlayerData.diamond < PRICE ? Obstacle::tooFewDiamonds : Obstacle::none;
}

} // namespace sortie::FundController
