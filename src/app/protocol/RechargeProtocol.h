#pragma once

#include "app/lib/Hook.h"
#include "engine/core/Value.h"

namespace sortie {

/// Where features take part in the delivery of a paid order. The first eight are the products' `subType`.
enum class DeliveryStep {
    diamonds = 1,
    monthCard,
    newPlayerPack,
    storePack,
    vipPack,
    oneTimeGift,
    dailyDiscount,
    specialCharge,
    planes,           ///< Before the product's own step, when the delivery carries `planes`.
    chargeActivities, ///< After it, when `updateChargeActs` is not empty.
};

/// Gets the delivery's content, perhaps while the feature's screen is closed:
/// `const DeliveryHook hook{DeliveryStep::monthCard, [](const Value& delivery) { showTips(delivery["gotDiam"]); }};`
using DeliveryHook = KeyedHook<struct PaidOrder, DeliveryStep, const Value&>;

namespace Delivery {

/// Credits a paid order, whether a reply, the payment poll or a voucher brought it. Returns the content.
Value credit(const Value& content);

} // namespace Delivery
} // namespace sortie
