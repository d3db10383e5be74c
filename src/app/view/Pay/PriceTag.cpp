/*
 * Words a buy button: the voucher count if the bag holds any, otherwise the price.
 */
#include "app/view/Pay/PriceTag.h"

#include "app/controller/BagController.h"
#include "app/data/RechargeData.h"
#include "app/lib/Text.h"

namespace sortie::PriceTag {

std::optional<std::string> vouchers(const Row& product) {
    const Int count = BagController::getToolNumBuyCode(product["daiJinQuan"].toInt());
    // Having none gives no text at all, which makes the button fall back to the price.
    if (count <= 0) return std::nullopt;
    return L(111314, {count});
}

std::string of(const Row& product) {
    return vouchers(product).value_or(L(101332, {RechargeState::getCoinNum(product["cost"])}));
}

} // namespace sortie::PriceTag
