/*
 * Plays purchases through a client on the Android platform. An order opens the host's payment
 * sheet, a tap answers it, and the client then queries confirmOrder until the goods arrive or it
 * gives up. Deliveries are counted through the Recharge_SendOutGoods callback and queries through
 * the recorded requests. The last test covers the refresh on a return to the foreground.
 */
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Notices.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Alerts.h"
#include "app/platform/AppBridge.h"
#include "app/platform/Pay.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppData.h"
#include "app/sdk/AppInit.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/NativeHost.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using Fault = sandbox::InProcessNet::Fault;

/// A logged-in Android client.
class OnAPhone : public testing::Test {
protected:
    OnAPhone() {
        // Set before start-up and login, so that both already run as on a phone.
        g_targetPlatform = Platform::android;
        AppInit::getGameData([] {});
        client.advance(0.1);
        client.logIn("900");
        // Switched on after the login, so the counts cover only what the test itself causes.
        client.net->recording = true;
    }

    Int requestsTo(std::string_view path) const {
        return std::ranges::count_if(client.net->requests,
                                     [&](const HttpRequest& r) { return Strings::contains(r.url, path); });
    }

    /// Orders the smallest pack of diamonds, and answers the phone's payment sheet.
    void buy(const char* answer) {
        SDK::createOrderId("gold_6", VorlixSDK::PAY_ALI);
        client.advance(0.1);
        const Node* button = client.stage.root().find(answer);
        // A failed assertion returns from buy alone, and the calling test goes on.
        ASSERT_TRUE(button);
        client.stage.input().touchDown(button->screenBox().center());
        client.stage.input().touchUp(button->screenBox().center());
    }

    int countDeliveries(double seconds) {
        const Owner listener;
        int deliveries = 0;
        // A callback serves one delivery, so each one registers the next; a second delivery would
        // otherwise go uncounted. The owner ends the last registration on return, because the
        // lambdas refer to locals of this call.
        std::function<void()> listen = [&] {
            Requests::registerCallback(
                "Recharge_SendOutGoods", [&] { ++deliveries, listen(); }, listener);
        };
        listen();
        client.advance(seconds);
        return deliveries;
    }

    SandboxedClient client;
};

TEST_F(OnAPhone, APaidOrderIsDeliveredAtTheFirstQuery) {
    const Int before = PlayerData.diamond;
    buy("btn_host_yes");
    EXPECT_EQ(SDK::ACTION, SDK::ACTION_PAY);
    const Value order = Json::decode(NativeHost::history().back().arguments.at(0).text());
    EXPECT_EQ(order["roleId"], "900");
    EXPECT_FALSE(order.has("prepayid"));

    EXPECT_EQ(countDeliveries(10), 1);
    EXPECT_GT(PlayerData.diamond, before);
    EXPECT_EQ(requestsTo("confirmOrder"), 1);
    EXPECT_EQ(SDK::ACTION, SDK::ACTION_DEFAULT);
}

TEST_F(OnAPhone, ACancelledPaymentIsAskedAboutFifteenTimes) {
    buy("btn_host_no");
    // The order is still being queried after 52 seconds and is given up by 54, which pins down the
    // end of the fifteen queries.
    EXPECT_EQ(countDeliveries(52), 0);
    EXPECT_EQ(SDK::ACTION, SDK::ACTION_PAY);
    client.advance(2);
    EXPECT_EQ(SDK::ACTION, SDK::ACTION_DEFAULT);
    EXPECT_EQ(requestsTo("confirmOrder"), 15);
}

TEST_F(OnAPhone, SlowConfirmationsAreRoutedOnceAndOnlyToTheirBuyer) {
    client.net->faults = [](const HttpRequest&) {
        // With replies this late, further queries can leave before the first answer is in. Each
        // answer reports success, yet the goods may be handed out once only.
        return Fault{.delayFrames = 200,
                     .mangle = [](HttpResponse& reply) { reply.body = R"({"content":{"feedback":1000}})"; }};
    };
    Pay::run({{"vorlixOid", "first"}, {"pid", "gold_6"}});
    EXPECT_EQ(countDeliveries(20), 1);

    Pay::run({{"vorlixOid", "second"}, {"pid", "gold_6"}});
    // The player changes while the answers are still under way, so they no longer belong to
    // whoever is logged in.
    AppData.gameUid = "somebody else";
    EXPECT_EQ(countDeliveries(20), 0);
}

TEST_F(OnAPhone, AReplyWithoutAnOrderHandsNothingOver) {
    client.net->faults = [](const HttpRequest&) {
        return Fault{.mangle = [](HttpResponse& reply) { reply.body = R"({"responseCode":803})"; }};
    };
    SDK::createOrderId("gold_6");
    client.advance(5);
    EXPECT_TRUE(Alerts::newestGeneric());
    EXPECT_FALSE(client.stage.root().find("host_sheet"));
    EXPECT_EQ(requestsTo("confirmOrder"), 0);
}

TEST_F(OnAPhone, TheForegroundRefreshRunsOnceAtATimeAndAgainAfterARefusal) {
    AppBridge::start();
    client.server().refuseNext("User_RefreshData", sandbox::badRequest);
    // Two notices in each round must cause one request, since the second finds a refresh running.
    // The first refresh is refused; if that left it marked as running, the second round would send
    // nothing.
    for (int comeback = 1; comeback <= 3; ++comeback) {
        client.stage.notices().post(Notice::APP_ENTER_FOREGROUND_EVENT);
        client.stage.notices().post(Notice::APP_ENTER_FOREGROUND_EVENT);
        client.advance(0.5);
        EXPECT_EQ(requestsTo("/hr?"), comeback);
    }
}

} // namespace
} // namespace sortie
