/*
 * Takes a purchase from the order request to its delivery. A good reply to the request starts a
 * poll of the order server and then opens the host's payment, so delivery rests on the server's
 * answers and not on the host's callback. The poll asks in stages with growing pauses until the
 * order succeeds or the schedule runs out. One shared `poll` holds the current order, the position
 * in the schedule and the orders delivered so far; a new run replaces the first two and keeps the
 * last.
 */
#include "app/platform/Pay.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/network/HttpClient.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/NativeHost.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Stage.h"

#include <set>

namespace sortie {
namespace {

/// How many times to ask after an order, and how often.
struct PollStage {
    int ticks;
    double intervalSeconds;
};
// The last tick of a stage asks nothing but moves on, so {10, 2} gives 9 queries and the whole
// table 9 + 4 + 1 + 1 = 15. The stages last 20 + 15 + 8 + 10 = 53 seconds, after which the poll
// gives up.
constexpr PollStage pollStages[] = {{10, 2}, {5, 3}, {2, 4}, {2, 5}};

/// The order that is being asked after, and those delivered already.
struct Poll : Owner {
    /// `p1` the order, `p2` the product, `p3` the user, `p4` the server.
    Value data;
    std::size_t stage = 0;
    int ticks = 0;
    // Kept from one run to the next, so an order that is polled again after its delivery is not
    // routed a second time.
    std::set<std::string> deliveredOrders;
};

Poll poll;
const StateEntry entry{"Pay", poll, StateScope::run};

// An answer can be slow: it may come second for its order, or after the player has changed accounts.
void deliver(const Value& asked, const Value& reply) {
    // An order not yet paid ends here and leaves the schedule running.
    if (!succeeded(reply["content"])) return;
    // A late answer for an earlier order must not stop the poll of the present one, hence the
    // comparison of the whole request.
    if (asked == poll.data) Pay::stopScheduler();
    const bool samePlayer = asked["p3"] == AppData.gameUid && asked["p4"] == AppData.gameLastLoginSid;
    // The order of the two tests matters: the insert runs only for the same player, so an answer
    // that comes under another account does not mark the order as delivered. For a repeated order
    // `second` is false.
    if (samePlayer && poll.deliveredOrders.insert(asked["p1"].toText()).second)
        Protocols::routerS2C(Protocols::DELIVERY_REPLY_ID, reply);
}

void queryOrder() {
    // The request is copied into the callback, because `poll.data` may name another order by the
    // time the answer comes.
    HttpClient::doPost(
        AppData.gameOrderConfirmUrl, poll.data, [asked = poll.data](const Value& reply) { deliver(asked, reply); },
        false);
}

void startScheduler(std::size_t stage);

void check() {
    if (++poll.ticks < pollStages[poll.stage].ticks)
        queryOrder();
    else if (poll.stage + 1 < std::size(pollStages))
        startScheduler(poll.stage + 1);
    else
        Pay::stopScheduler();
}

void startScheduler(std::size_t index) {
    // Ends the timer of the stage before, which is tied to the life of `poll`; otherwise two
    // timers would count the same ticks.
    poll.renewLife();
    poll.stage = index;
    poll.ticks = 0;
    stage().timers().every(pollStages[index].intervalSeconds, check, &poll);
}

// A login reply that brings an order takes up the poll for it, with no new payment opened.
const LoginStep openOrderStep{LoginOrder::openOrder, [](const LoginReply& login) {
                                  if (login.reply["order"]) Pay::run(login.reply["order"]);
                              }};

// Whatever the result: a payment that was cancelled or has failed simply never confirms.
void G_PAY_CALLBACK(const std::string&) {
    if (Dialogs::isOpen("PaySelectUI")) Dialogs::closeDialog("PaySelectUI");
}

const NativeHost::NamedCallback payCallback{"_G_PAY_CALLBACK", G_PAY_CALLBACK};

const SeamEntry orderSeam{Seams::createOrderId, [](const Value& payData) {
                              SDK::createOrderId(payData["productId"], payData["method"].optInt());
                          }};

Value hostOrder(const Value& reply, std::optional<Int> method) {
    Value order{{"productAmount", 1},
                {"rolePartyName", ""},
                {"serverId", AppData.gameLastLoginSid},
                {"serverName", AppData.gameLoginSidName},
                {"roleId", AppData.gameUid},
                {"roleName", PlayerData.name},
                {"roleLv", PlayerData.lv},
                {"roleVip", PlayerData.vipLv},
                {"roleCoinAmount", PlayerData.diamond},
                {"roleRegistTime", floorDiv(PlayerData.firstLoadTime, Time::msPerSecond)},
                {"productId", reply["openPid"]},
                {"productPrice", reply["price"]},
                {"productName", Codec::urlDecode(reply["productName"].toText())},
                {"productDesc", Codec::urlDecode(reply["productDesc"].toText())},
                {"cpOrderId", reply["cpOrderId"]},
                {"noticeUrl", AppData.gameOrderNoticeUrl},
                {"extension", reply["cpOrderId"]},
                {"method", method}};
    // An absent method compares unequal to the constant, so these fields are then left out.
    if (method == VorlixSDK::PAY_WX)
        for (const char* field : {"appid", "partnerid", "prepayid", "package", "noncestr", "timestamp", "sign"})
            order.set(field, reply[field]);
    if (DeviceProp::isIOS()) {
        order.set("pid", reply["openPid"]).set("packageName", AppData.apkPackage);
        // Replaces the order id that was set as the extension above; without an attachment the id
        // stays.
        if (reply["attach"]) order.set("extension", TaskCodeHelp::encodeTable(reply["attach"]));
    }
    return order;
}

void handOver(const Value& reply, std::optional<Int> method) {
    // While this holds, a return to the foreground asks for no refresh of the player record.
    // `Pay::stopScheduler` sets it back, when the order is delivered or the schedule runs out.
    SDK::ACTION = SDK::ACTION_PAY;
    // The poll begins before the payment opens, since the callback tells nothing of the result.
    Pay::run({{"vorlixOid", reply["cpOrderId"]}, {"pid", reply["pid"]}});
    AndroidBridge::setAndroidAction(SDK::ACTION_PAY);
    bridge().callOpenSDKPayment(Json::encode(hostOrder(reply, method)), G_PAY_CALLBACK);
}

void offerRetry(const Value& reply, std::function<void()> retry) {
    // Only the yes button tries again; cancelling and closing both lead to the exit of the game.
    Alerts::showAlert({.alertType = AlertType::TWO,
                       .alertTitle = L(110401),
                       .alertContent = Codec::urlDecode(reply["content"].toText()),
                       .yesBtnTitle = L(101414),
                       .cancelBtnTitle = L(101415),
                       .msgType = AlertLevel::TOP_ZORDER,
                       .yesCallback = std::move(retry),
                       .cancelCallback = SDK::exitGame,
                       .closeCallback = SDK::exitGame});
}

} // namespace

// User and server are noted now, so that `deliver` can later tell whether the player has changed.
// Without an order the old request stays, noted user included, and just the schedule starts over.
void Pay::run(const Value& order) {
    if (order)
        poll.data = {{"p1", order["vorlixOid"]},
                     {"p2", order["pid"]},
                     {"p3", AppData.gameUid},
                     {"p4", AppData.gameLastLoginSid}};
    startScheduler(0);
}

// Stops further queries, but not an answer that is already on its way: `deliver` still handles
// that one.
void Pay::stopScheduler() {
    poll.renewLife();
    SDK::ACTION = SDK::ACTION_DEFAULT;
}

void SDK::createOrderId(const Value& productId, std::optional<Int> method) {
    const Value request{{"pid", productId},
                        {"uid", AppData.gameUid},
                        {"sid", AppData.gameLastLoginSid},
                        {"channel", AppData.apkChannel},
                        {"openId", AppData.sdkUserId},
                        {"openName", AppData.sdkUserName},
                        {"sname", Codec::urlEncode(AppData.gameLoginSidName)},
                        {"packageName", AppData.apkPackage},
                        {"method", method},
                        {"ran", Config.RAN_KEY}};
    const auto onReply = [productId, method](const Value& reply) {
        if (reply["responseCode"] == HttpClient::loginExpired)
            TaskCodeHelp::showTryToLogin();
        else if ((reply.has("feedback") && !succeeded(reply)) || !reply.has("cpOrderId"))
            offerRetry(reply, [productId, method] { createOrderId(productId, method); });
        else
            handOver(reply, method);
    };
    HttpClient::doPost(AppData.gameOrderCreateUrl, request, onReply, true);
}

} // namespace sortie
