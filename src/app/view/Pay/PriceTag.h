#pragma once

#include "app/db/Row.h"

#include <optional>
#include <string>

/// What the button of a product, a row of the recharge table, says.
namespace sortie::PriceTag {

/// "Voucher x2", while the bag holds vouchers that pay for it.
std::optional<std::string> vouchers(const Row& product);
/// That, or else its price.
std::string of(const Row& product);

} // namespace sortie::PriceTag
