/*
 * Checks which identifier a festival purchase sends for its shop. Each case logs in a new client,
 * builds an activity tree with the shop either as the show itself or as a leaf below it, and taps
 * through the purchase as a player would. A network hook records the request, which is then
 * compared with the expected number or text key.
 */
#include "app/controller/ActivityController.h"
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Dialogs.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SandboxedClient.h"
#include "tests/support/SentMessages.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int souvenirShow = 520;

// Builds a tree entry that is open now: it began at 0 and ends one day after the current server
// time. That time is read during the call, so log in first.
Value node(std::string_view serverClass, Int parentId, Value actData = {}) {
    return {{"class", serverClass},
            {"parentId", parentId},
            {"timePair", {{"beginTime", 0}, {"endTime", PlayerData.KAV_SERVER_TIME + Time::msPerDay}}},
            {"actData", actData}};
}

void tap(SandboxedClient& client, const Node* widget) {
    // A failed assertion here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(widget);
    const Vec2 place = widget->screenBox().center();
    client.stage.input().touchDown(place);
    client.stage.input().touchUp(place);
    client.advance(1);
}

// An exchange names the shop's node by its number when it is the show's own node, and by the text key under which the
// tree holds it when it is a leaf below the show; bought at once or through the quantity dialog alike.
TEST(FestivalExchange, AnExchangeNamesALeafByItsKeyAndTheShowsOwnNodeByItsNumber) {
    const struct {
        bool isLeaf;
        Int window;
        Value actId;
    } cases[] = {{false, 0, souvenirShow},
                 {true, 0, std::to_string(souvenirShow + 1)},
                 {false, 1, souvenirShow},
                 {true, 1, std::to_string(souvenirShow + 1)}};
    for (const auto& [isLeaf, window, actId] : cases) {
        SCOPED_TRACE(fmt::format("{}, window {}", isLeaf ? "a leaf" : "the show's own node", window));
        SandboxedClient client;
        client.logIn("900");
        // The login's own detail row serves as the goods on sale, and only its window is changed:
        // 0 buys at once, 1 asks through BuyEnsure first.
        Value row = ActivityData.actDetail[std::to_string(souvenirShow)]["1"];
        ASSERT_TRUE(row.isMap());
        row.set("window", window);
        const Value rows{{"1", row}};
        const Value state{{"exchangeTimes", {{"1", 0}}}};
        const Int shop = isLeaf ? souvenirShow + 1 : souvenirShow;
        if (isLeaf) {
            ActivityController::formatActInfo({{std::to_string(souvenirShow), node("FestivalGroup", 0)},
                                               {std::to_string(shop), node("ExchangeAct", souvenirShow, state)}});
        } else {
            ActivityController::formatActInfo({{std::to_string(shop), node("ExchangeAct", 0, state)}});
        }
        // The rows are filed under the shop's own number, which for a leaf is 521, while the
        // dialog is still opened with the show's 520.
        ActivityData.actDetail.set(std::to_string(shop), rows);
        PlayerData.festivalCoin = 100000;
        Value sent;
        client.net->faults = [&sent](const HttpRequest& request) {
            // Other requests leave the record alone, so it holds the last exchange sent. The empty
            // fault is returned for every request.
            if (const Value content = contentOf(request, "Activity_FestivalExchange"); content.isMap()) sent = content;
            return sandbox::InProcessNet::Fault{};
        };
        Dialogs::showDialog("ActFestivalExchange", {.param = souvenirShow});
        client.advance(1);
        tap(client, client.stage.scene().find("btn_buy"));
        if (window == 1) {
            const Node* dialog = client.stage.scene().find("BuyEnsure");
            ASSERT_TRUE(dialog);
            tap(client, dialog->find("btn_ok"));
        }
        EXPECT_EQ(sent["code"], 1);
        EXPECT_EQ(sent["num"], row["buyNum"]);
        EXPECT_EQ(sent["actId"], actId);
    }
}

} // namespace
} // namespace sortie
