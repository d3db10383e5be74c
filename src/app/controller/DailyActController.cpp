#include "app/controller/DailyActController.h"

#include "app/controller/ActivityController.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Global.h"
#include "engine/core/Time.h"

namespace sortie::DailyActController {

Int getOpenSerDays(Int from, Int to) {
    return Time::dayNumber(to) - Time::dayNumber(from) + 1;
}

void discountSendGoods(const Value& delivery) {
    const auto rechargeId = delivery["rechargeId"].optInt();
    if (!rechargeId) return;
    for (const auto& [key, row] : ActivityController::getActDetail(delivery["actId"].optInt()).entries()) {
        if (row["rechargeId"].optInt() != rechargeId) continue;
        Requests::send("DailyAct_DiscountGet", {{"code", key.toText()}, {"actId", delivery["actId"]}},
                       [](const Value& result) {
                           Global::UIPushNotice(Notice::REAL_MONEY_RMB_SUCCESS, {{"addItems", result["addItems"]}});
                       });
        return;
    }
}

} // namespace sortie::DailyActController
