#pragma once

#include "app/data/Goods.h"

/// The growth fund: bought once, it pays as the player levels up; everybody gains as more players buy it.
/// `node` is a "FundAct" of the activity tree.
namespace sortie::FundController {

inline constexpr Int PRICE = 1000;    ///< In diamonds.
inline constexpr Int UNLOCK_ROW = 43; ///< Its `vipLv` is what a buyer needs.

enum class RewardType { byLevel = 1, byBuyers = 2 };

/// A reward of the growth fund, and where the player stands with it.
struct Reward {
    Int id = 0;
    Int condition = 0; ///< The level, or the number of buyers.
    std::vector<Goods> rewards;
    bool isClaimed = false;
    bool isReached = false; ///< The condition is met; a reward by level also needs the fund.
};

enum class Obstacle { none, vipTooLow, tooFewDiamonds };

/// The fund that is current in the whole tree.
std::optional<Int> getFundAct();
bool isBought(std::optional<Int> node);
/// Those still to claim first, then by condition.
std::vector<Reward> getRewards(std::optional<Int> node, RewardType type);
bool hasClaimable(std::optional<Int> node, RewardType type);
Obstacle getPurchaseObstacle();

} // namespace sortie::FundController
