/*
 * Feeds refused messages to the client and checks its reaction: a toast, a screen that opens, or
 * local state put right. Most tests go through refuse, which delivers one negative feedback code
 * and returns the last toast from the shared Message history. The flood test pushes from the
 * server side instead and moves the clock, since toasts appear and vanish with time.
 */
#include "app/controller/ErrorController.h"
#include "app/data/BagData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "engine/scene/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

class Refusals : public testing::Test {
protected:
    /// Refuses a message, and gives the toast that followed, if any.
    static std::string refuse(Int code, Value fields = {}) {
        // The history is shared, so without clearing it an older toast would be taken for the
        // answer to this message.
        Message::history().clear();
        deliver("CDkey_Get", fields.set("feedback", code));
        return Message::history().empty() ? "" : Message::history().back();
    }

    SandboxedClient client;
};

TEST_F(Refusals, ToastTheirText) {
    EXPECT_EQ(refuse(-2001), SQL::getTips(6003)["content"].toText());
    // A code without a text of its own is shown as its bare number.
    EXPECT_EQ(refuse(-98765), "error_code: -98765");
    // The remaining milliseconds are cut to whole units: 3600000 is told as 1, and 3599999, one
    // short of an hour, as 59 minutes.
    EXPECT_EQ(refuse(-3183, {{"leftCdTime", 3600000}}), L(13042, {1}));
    EXPECT_EQ(refuse(-3195, {{"leftCdTime", 3599999}}), L(12080, {59}));
    // A reply with no feedback code at all still gets a general text.
    ErrorController::handleErrorFeedback({});
    EXPECT_EQ(Message::history().back(), L(100470));
}

TEST_F(Refusals, AFloodOfRefusedPushesShowsOnlyAFewToastsAndEachTextOnce) {
    client.logIn("900");
    client.advance(1); // the socket is open, and the role logged in on it
    const auto toastsOnShow = [] {
        // Toasts are recognised by their tag among the direct children of the scene.
        return std::ranges::count_if(stage().scene().children(), [](const Node* node) { return node->tag() == 1000; });
    };
    for (int push = 0; push < 3000; ++push) {
        // Every third push has the same code and the others cycle through seven, so 3000 pushes
        // carry just eight different texts.
        const Int code = push % 3 == 0 ? -2001 : -98765 - push % 7;
        client.server().pushed.emit(client.account(), "Marquee_RecvHandle", {{"feedback", code}});
    }
    client.advance(0.2);
    // The history stops at 32 entries, however many pushes came in.
    EXPECT_EQ(Message::history().size(), 32u);
    EXPECT_GT(toastsOnShow(), 0);
    EXPECT_LE(toastsOnShow(), 4);
    for (int push = 0; push < 100; ++push)
        client.server().pushed.emit(client.account(), "Marquee_RecvHandle", {{"feedback", -2001}});
    client.advance(0.2);
    EXPECT_LE(toastsOnShow(), 4);
    client.advance(2);
    EXPECT_EQ(toastsOnShow(), 0);
}

TEST_F(Refusals, ShortagesOpenTheirCureWithoutAToast) {
    const std::pair<Int, std::string> cases[] = {
        {-3063, "BuyOil"}, {-3122, "BuySpy"}, {-2061, "DropGuide"}, {-3257, "DropGuide"}};
    client.logIn("5");
    for (const auto& [code, screen] : cases) {
        // A new capture for each case keeps the log line of an earlier case from satisfying this
        // one.
        const CapturedLog log;
        EXPECT_EQ(refuse(code), "");
        EXPECT_TRUE(log.mentions("opening " + screen)) << code;
    }
    EXPECT_EQ(refuse(-2060), "");
    EXPECT_NE(Alerts::newestGeneric(), nullptr);
}

TEST_F(Refusals, RepairStaleState) {
    HeardNotices notices{"PLANE_LOTTERY_LIMIT_TOOL_NOT_ENOUGH", "AUTO_FIGHT_END", "militaryBaseDataChange"};
    BagData.tools[4] = {};
    BagData.fragments[4] = {};
    // Without a deleteToolId there is nothing to remove and no toast. With id 4, the entry set up
    // above goes and a toast follows.
    EXPECT_EQ(refuse(-2084), "");
    EXPECT_NE(refuse(-2084, {{"deleteToolId", 4}}), "");
    // The reply's empty list takes the place of the fragments held, so entry 4 must be gone
    // afterwards.
    EXPECT_EQ(refuse(-3126, {{"equipFragments", Value::list()}}), "");
    EXPECT_TRUE(BagData.tools.empty() && BagData.fragments.empty());
    refuse(-3448, {{"autoFight", 0}});
    refuse(-3451, {{"autoFight", 0}});
    EXPECT_EQ(notices.take(), (std::vector<std::string>{"PLANE_LOTTERY_LIMIT_TOOL_NOT_ENOUGH", "militaryBaseDataChange",
                                                        "AUTO_FIGHT_END"}));
}

TEST_F(Refusals, MoveAStuckTutorialOn) {
    client.logIn("5");
    // While this entry lives, the client believes that a tutorial is running. Only then is a
    // refusal expected to move the guide step.
    const SeamEntry running{Seams::isGuideStart, [] { return true; }};
    PlayerData.guideId = 1;
    // The account on the server side has to stand at the same step as the client before the
    // refusal.
    client.account().player.set("guideId", 1);
    refuse(-3122);
    client.advance(1);
    // The same code that opens a purchase screen elsewhere here takes the guide from step 1 to 3.
    EXPECT_EQ(PlayerData.guideId, 3);
    refuse(-4100);
    client.advance(1);
    EXPECT_EQ(PlayerData.guideId, GuideManager::getMandatoryGuideStep());
}

} // namespace
} // namespace sortie
