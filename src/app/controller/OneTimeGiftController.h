#pragma once

#include "app/data/Goods.h"

/// The paid offers that open for a limited time. A `position` counts from 1 along `getIdList`.
namespace sortie::OneTimeGiftController {

/// The gifts on offer, the one that ends soonest first.
std::vector<Int> getIdList();
std::optional<Int> getGiftId(Int position);
/// What a gift sells: the first reward of its recharge row.
Goods getReward(Int giftId);
/// Empty when there is no such gift.
std::string getGiftIcon(Int position);
/// Seconds to the deadline. Without such a gift it is -1, and the server is told that one has run out.
double getLeftTime(Int position);
/// Claims the gift that the delivery {rechargeId, productId} has paid for.
void sendGoods(const Value& delivery);

/// The newest offer that is still to be shown, and from now on shown.
std::optional<Int> takeActivatedGift();

} // namespace sortie::OneTimeGiftController
