/*
 * Gathers helpers that several features share: server notices, phone notifications, purchases,
 * jumps to other screens and development tools. A purchase enters through `recharge`, which may
 * refuse it or open a selection screen, and otherwise goes on to `createOrder`, where the means of
 * payment is chosen. The notices are also reached through the seams filled at the end, so the
 * network code can raise them without including this header.
 */
#include "app/manager/core/TaskCodeHelp.h"

#include "app/data/BagData.h"
#include "app/data/GMData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/lib/util/FakeTouch.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/ScreenRegistry.h"
#include "app/manager/core/Seams.h"
#include "app/network/Seams.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/HostBridge.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"

namespace sortie::TaskCodeHelp {
namespace {

void showServerState(std::string content, AlertAlign align, Callback action) {
    Alerts::showAlert({.alertTitle = L(100019),
                       .alertContent = std::move(content),
                       .horizontalAlignType = align,
                       .yesCallback = std::move(action)});
}

// The tuples compare day first, then hour, then minute. On day 2 at 20:00, a row for day 3 at
// 12:00 is due, since 2 < 3 settles it. On day 3 at 12:00 the same row is not, because equal
// tuples are not less. Rows for every day skip the comparison, but still need the type and level.
bool isNotificationDue(Row row, Int registDay, const DateTime& now) {
    constexpr Int scheduledByClient = 1, everyDay = 0;
    if (row["type"].toInt() != scheduledByClient || PlayerData.lv < row["lv"].toInt()) return false;
    const Int day = row["day"].toInt();
    return day == everyDay || std::tuple<Int, Int, Int>(registDay, now.hour, now.minute) <
                                  std::tuple(day, row["hour"].toInt(), row["minute"].toInt());
}

// Development builds have no payment service, so the server is asked for each step that one would cause.
void buyThroughServer(const Value& productId) {
    // Each request waits for the reply to the one before, as the later two need the order id from
    // the first. The inner callback holds its own copy of `order`, because the outer one has
    // returned by the time it runs.
    Requests::send("Recharge_CreateOrder", {{"pid", productId}}, [](const Value& created) {
        const Value order{{"orderId", created["orderId"]}};
        Requests::send("Recharge_Buy", order, [order] { Requests::send("Recharge_SendOutGoods", order); });
    });
}

} // namespace

bool isDevelop() {
    return DeviceProp::isDesktop();
}

void showTryToLogin() {
    showServerState(L(101202), AlertAlign::center, host::quit);
}

void showStopServerMsg(const Value& reply) {
    // The server's text arrives URL-encoded and is decoded before it is shown. Confirming leads
    // back to the login, where the other two notices quit the program.
    showServerState(Codec::urlDecode(reply["result"].toText()), AlertAlign::left, [] { Dialogs::showLogin(); });
}

void showHotUpdateMsg() {
    showServerState(L(101525), AlertAlign::center, host::quit);
}

void gotoDecopose() {
    Alerts::showAlert({.alertType = AlertType::TWO,
                       .alertTitle = L(29032),
                       .alertContent = L(101409),
                       .markup = true,
                       .yesCallback = [] { Dialogs::showDialog("Decompose"); }});
}

void registNotificationService() {
    if (!DeviceProp::isAndroid()) return;
    // Dividing as doubles keeps the fraction that the rounding up needs: 1.2 days since the first
    // load give day 2, and exactly 1 day gives day 1.
    const Int registDay =
        ceilToInt(static_cast<double>(PlayerData.KAV_SERVER_TIME - PlayerData.firstLoadTime) / Time::msPerDay);
    const DateTime now = Time::local(Time::nowMs());
    Value notifications;
    for (const Row row : SQL::getAwake()) {
        if (!isNotificationDue(row, registDay, now)) continue;
        const std::string notifyId = row["notifyId"].toText();
        notifications.set(notifyId, {{"notifyId", notifyId},
                                     {"type", row["type"]},
                                     {"title", row["title"]},
                                     {"content", row["content"]},
                                     {"registDay", registDay},
                                     {"awakeDay", row["day"]},
                                     {"hour", row["hour"]},
                                     {"minute", row["minute"]}});
    }
    if (!notifications.empty()) AndroidBridge::cpRegisterAwake(Json::encode(notifications));
}

// True means that the purchase was passed on, not that it was paid: the selection screen or the
// order may still be pending. False comes only with the toast that recharging is closed.
bool recharge(const Value& payData) {
    if (!GMController::isOpenRecharge()) {
        Message::show(L(1605));
        return false;
    }
    if (Deployment::setting("CHANNEL_VORLIX") == AppData.apkChannel)
        Dialogs::showDialog("PaySelectUI", {.param = {{"payData", payData}}});
    else
        createOrder(payData);
    return true;
}

bool recharge(Row row) {
    return recharge(row.toValue());
}

// False both when the record names no voucher and when the bag doesn't hold the one it names.
bool paysWithVoucher(const Value& payData) {
    const std::optional<Int> voucher = payData["daiJinQuan"].optInt();
    return voucher && BagData.tools.contains(*voucher);
}

void createOrder(const Value& payData) {
    // Tested first, so a voucher in the bag is used up in place of an order even on a development
    // build.
    if (paysWithVoucher(payData))
        Requests::send("Bag_Use", {{"index", 0}, {"num", 1}, {"id", payData["daiJinQuan"]}});
    else if (isDevelop())
        buyThroughServer(payData["productId"]);
    else
        Seams::createOrderId(payData);
}

std::optional<GoTo> initSkipFunc(const Value& skipId) {
    const std::vector<std::string> parts = Strings::split(skipId.toText(), ",");
    const Row source = SQL::getDropGuid(parts[0]);
    if (!source) return std::nullopt;
    // The text "12,3" looks up row 12 and passes "3" as the argument; "12" alone passes none, and
    // parts after the second are ignored.
    GoTo target = Seams::initSkipState(source.id(), parts.size() > 1 ? std::optional(parts[1]) : std::nullopt);
    // Gives callers something to call, even when the target has no action of its own.
    if (!target.skipFunc) target.skipFunc = [] {};
    return target;
}

void forceDirection() {
    const Size frame = host::frameSize();
    // Swaps the sides of a landscape frame, so 1920 by 1080 becomes 1080 by 1920. A portrait frame
    // stays as it is, and so does an empty one, which has no shape to turn.
    if (!frame.empty() && frame.height <= frame.width) host::setFrameSize({frame.height, frame.width});
}

void printGVariables() {
    if (!isDevelop()) return;
    std::string lines;
    for (const auto& names :
         {ScreenRegistry::names(), StateRegistry::names(StateScope::player), StateRegistry::names(StateScope::run)})
        lines += Strings::join(names, "\n") + "\n";
    // The path is relative to the working directory. A failed write costs only a warning.
    if (!Files::writeAtomically("./_G.txt", lines)) Log::warning("could not write _G.txt");
}

void startMonkeyTest(bool on) {
    if (!on) return;
    constexpr double secondsPerTap = 0.1;
    const auto tapAnywhere = [] {
        FakeTouch::click({Random::shared().real(0, designSize.width), Random::shared().real(0, designSize.height)});
    };
    // One tap at once, then about ten a second from a node added to the current scene. Points are
    // drawn in design coordinates, not in pixels of the frame.
    tapAnywhere();
    stage().scene().add().every(secondsPerTap, tapAnywhere);
}

namespace {
const SeamEntry loginExpired{Seams::showTryToLogin, showTryToLogin};
const SeamEntry serverStopped{Seams::showStopServerMsg, showStopServerMsg};
const SeamEntry updateRequired{Seams::showHotUpdateMsg, showHotUpdateMsg};
} // namespace

} // namespace sortie::TaskCodeHelp
