/*
 * Finds the limited offers that are open now, describes them by their place in that order, and
 * claims one once it is paid for. Positions are resolved through `getIdList` on each call, so the
 * same position can mean another gift once an offer ends or a new one opens. The offers live in
 * `ActivityData`, and deadlines are compared with the server's clock in milliseconds.
 */
#include "app/controller/OneTimeGiftController.h"

#include "app/controller/BagController.h"
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/data/TaskState.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Global.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::OneTimeGiftController {
namespace {

// `at` demands an id that is in the table; the callers here take theirs from `getIdList`.
Int deadlineOf(Int giftId) {
    return ActivityData.oneTimeGiftActivate.at(giftId).deadline;
}

} // namespace

std::vector<Int> getIdList() {
    std::vector<Int> ids;
    for (const auto& [id, offer] : ActivityData.oneTimeGiftActivate) {
        if (offer.state == TaskState::claimable && offer.deadline >= PlayerData.KAV_SERVER_TIME) ids.push_back(id);
    }
    // Offers with equal deadlines keep the order in which they were gathered, so positions do not
    // swap between calls.
    std::ranges::stable_sort(ids, {}, deadlineOf);
    return ids;
}

std::optional<Int> getGiftId(Int position) {
    const std::vector<Int> ids = getIdList();
    if (position < 1 || position > std::ssize(ids)) return std::nullopt;
    return ids[position - 1];
}

Goods getReward(Int giftId) {
    const auto rewards = Goods::parseList(SQL::getRecharge(SQL::getOneTime(giftId)["rechargeId"])["rewards"]);
    return rewards.empty() ? Goods() : rewards.front();
}

std::string getGiftIcon(Int position) {
    const auto id = getGiftId(position);
    const Goods reward = id ? getReward(*id) : Goods();
    // A missing gift and a gift without rewards both arrive here as an empty `Goods`, with code 0.
    if (reward.code == 0) return {};
    const auto item = BagController::getItemRecordFromAllTblByCodeType(reward.code, reward.type);
    return BagController::getGoodsIconPathByType(item.row["picture"], item.goodsType);
}

// A gift with 1500 ms left gives 1.5. Each call for a missing gift sends the request again, so a
// timer should stop once it gets -1.
double getLeftTime(Int position) {
    if (const auto id = getGiftId(position))
        return static_cast<double>(deadlineOf(*id) - PlayerData.KAV_SERVER_TIME) / Time::msPerSecond;
    Requests::send("Activity_oneTimeGiftMiss", Value::map());
    return -1;
}

void sendGoods(const Value& delivery) {
    // The delivery names a recharge, not a gift, so the gift is looked up backwards. A recharge
    // that belongs to no gift is ignored here.
    const Rows gifts = SQL::getOneTime().getArrDataByField("rechargeId", delivery["rechargeId"].toInt());
    if (gifts.empty()) return;
    Requests::send("Activity_getOneTimeGift", {{"code", gifts.front().id()}, {"pid", delivery["productId"]}}, [] {
        Global::UIPushNotice(Notice::ONE_TIME_GIFT_REFRESH);
        Global::UIPushNotice(Notice::ONE_TIME_GIFT_BUY_SUCCESS);
    });
}

// Reading the offer also clears it, so a second call gives nothing until another is set.
std::optional<Int> takeActivatedGift() {
    return std::exchange(ActivityData.activateOneTimeGift, std::nullopt);
}

} // namespace sortie::OneTimeGiftController
