#pragma once

#include "app/db/Row.h"
#include "sandbox/core/Call.h"

namespace sortie::sandbox {

/// The recharge row of a product id ("gold_6"), or none.
Row findProduct(std::string_view productId);
/// Credits a product that has been paid for, and makes the reply its delivery. The event is "recharge", by its cost.
void deliverProduct(Call& call, const Row& product);
/// The goods of sub-types 4 to 7 are claimed by a message of their own: this uses up the payment, or refuses.
void takePayment(Call& call, Int rechargeId);

} // namespace sortie::sandbox
