#pragma once

#include "engine/core/Value.h"

/// Day counts of events, and the delivery of discount packs that were paid for with money.
namespace sortie::DailyActController {

/// Local calendar days from one moment to another, both counted: 1 on the same day.
Int getOpenSerDays(Int from, Int to);
/// Claims the row of a discount activity that the delivery {rechargeId, actId} has paid for.
void discountSendGoods(const Value& delivery);

} // namespace sortie::DailyActController
