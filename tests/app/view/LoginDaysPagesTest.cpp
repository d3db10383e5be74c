/*
 * Checks that the half-month login page claims its reward from the right node of the activity
 * tree. One test compares a show that is its own login node with one that holds it as a leaf; the
 * other changes the clock and the tree while the page is open and expects the redrawn page to
 * follow. In both, a network hook records the claim that a tap on the button sends.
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

constexpr Int halfMonthShow = 150;

// Builds a tree entry that is open from 0 until one day after the server time at the moment of the
// call, so the client must be logged in before.
Value node(std::string_view serverClass, Int parentId, Value actData = {}) {
    return {{"class", serverClass},
            {"parentId", parentId},
            {"timePair", {{"beginTime", 0}, {"endTime", PlayerData.KAV_SERVER_TIME + Time::msPerDay}}},
            {"actData", actData}};
}

// A claim names the login node by its number when it is the show's own node, and by the text key under which the tree
// holds it when it is a leaf below the show.
TEST(HalfMonthReward, AClaimNamesALeafByItsKeyAndTheShowsOwnNodeByItsNumber) {
    const struct {
        bool isLeaf;
        Value actId;
    } cases[] = {{false, halfMonthShow}, {true, std::to_string(halfMonthShow + 1)}};
    for (const auto& [isLeaf, actId] : cases) {
        SCOPED_TRACE(isLeaf ? "a leaf" : "the show's own node");
        SandboxedClient client;
        client.logIn("900");
        const Value rows = ActivityData.actDetail[std::to_string(halfMonthShow)];
        // Three days are logged in and none is claimed, so the claim sent below is for day 1.
        const Value state{{"loginDays", 3}, {"rewardGot", Value::map()}};
        if (isLeaf) {
            ActivityController::formatActInfo(
                {{std::to_string(halfMonthShow), node("LoginGroup", 0)},
                 {std::to_string(halfMonthShow + 1), node("LoginAct", halfMonthShow, state)}});
            // The leaf has its own number, 151, so the show's reward rows are filed under that key
            // as well before the page opens.
            ActivityData.actDetail.set(std::to_string(halfMonthShow + 1), rows);
        } else {
            ActivityController::formatActInfo({{std::to_string(halfMonthShow), node("LoginAct", 0, state)}});
        }
        Value claimed;
        // Requests of other kinds leave the record untouched, and none is disturbed, because the
        // hook returns an empty fault.
        client.net->faults = [&claimed](const HttpRequest& request) {
            if (const Value content = contentOf(request, "RewardCenter_ServerGot"); content.isMap()) claimed = content;
            return sandbox::InProcessNet::Fault{};
        };
        Dialogs::showDialog("HalfMonthReward", {.param = halfMonthShow});
        client.advance(1);
        const Node* claim = client.stage.scene().find("btn_get");
        ASSERT_TRUE(claim);
        const Vec2 place = claim->screenBox().center();
        client.stage.input().touchDown(place);
        client.stage.input().touchUp(place);
        client.advance(1);
        EXPECT_EQ(claimed["days"], 1);
        EXPECT_EQ(claimed["actId"], actId);
    }
}

// A new day can make another leaf of the show the current one: the page drawn again then follows it, and claims there.
TEST(HalfMonthReward, ThePageDrawnAgainFollowsTheLeafThatIsNowCurrent) {
    SandboxedClient client;
    client.logIn("900");
    const Value rows = ActivityData.actDetail[std::to_string(halfMonthShow)];
    // Replaces the day-long period of the helper above with the given one, so that two leaves of
    // one show can take turns.
    const auto leaf = [](Int beginTime, Int endTime, Int loginDays) {
        return node("LoginAct", halfMonthShow, {{"loginDays", loginDays}, {"rewardGot", Value::map()}})
            .set("timePair", {{"beginTime", beginTime}, {"endTime", endTime}});
    };
    const Int now = PlayerData.KAV_SERVER_TIME;
    const std::string first = std::to_string(halfMonthShow + 1), second = std::to_string(halfMonthShow + 2);
    ActivityData.actDetail.set(first, rows).set(second, rows);
    // The first leaf ends at now + 10000 and the second begins at now + 20000, so only the first
    // is open when the page is drawn.
    ActivityController::formatActInfo({{std::to_string(halfMonthShow), node("LoginGroup", 0)},
                                       {first, leaf(0, now + 10000, 0)},
                                       {second, leaf(now + 20000, now + Time::msPerDay, 0)}});
    Dialogs::showDialog("HalfMonthReward", {.param = halfMonthShow});
    client.advance(1);
    // Looks the label up anew on each call, since a redraw may replace it. A missing label gives
    // an empty text, which fails the comparison instead of crashing.
    const auto progress = [&client] {
        const Node* label = client.stage.scene().find("lbl_progress");
        return label ? static_cast<const Label*>(label)->text() : std::string();
    };
    EXPECT_EQ(progress(), "0/1");

    // At now + 30000 the second leaf has been open for 10000 ms. The clock is moved before the
    // tree is formatted and the page redrawn, so both work with the new time.
    PlayerData.KAV_SERVER_TIME = now + 30000;
    // The new tree no longer holds the first leaf, and the second now counts one login day, which
    // turns the progress from 0/1 into 1/1.
    ActivityController::formatActInfo(
        {{std::to_string(halfMonthShow), node("LoginGroup", 0)}, {second, leaf(now + 20000, now + Time::msPerDay, 1)}});
    // Redraws the dialog that is already open; opening it again would not show that a page on
    // screen changes its leaf.
    Dialogs::refreshShown();
    client.advance(1);
    EXPECT_EQ(progress(), "1/1");
    Value claimed;
    client.net->faults = [&claimed](const HttpRequest& request) {
        if (const Value content = contentOf(request, "RewardCenter_ServerGot"); content.isMap()) claimed = content;
        return sandbox::InProcessNet::Fault{};
    };
    const Node* claim = client.stage.scene().find("btn_get");
    ASSERT_TRUE(claim && claim->visible());
    const Vec2 place = claim->screenBox().center();
    client.stage.input().touchDown(place);
    client.stage.input().touchUp(place);
    client.advance(1);
    // The progress alone shows what is drawn; the recorded key proves that the claim, too, goes to
    // the second leaf, 152.
    EXPECT_EQ(claimed["actId"], second);
}

} // namespace
} // namespace sortie
