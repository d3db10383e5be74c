/*
 * Checks the stack of screens, popups and alerts inside a sandboxed client. Each screen is a probe
 * that writes its entering, re-entering and leaving into one shared string, so the order of events
 * can be compared as text. The fixture opens screens by name, lets a frame pass and clears that
 * string, which leaves only the steps of the case itself. Scripts handed to a probe run while it
 * is still opening, to close or open screens at awkward moments. Time moves only when the client
 * is advanced.
 */
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "engine/scene/Input.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// In the record, + stands for entering, * for coming back and - for leaving, each followed by the
// screen's name.
std::string steps;
int hintChecks = 0;

/// Notes its steps, and does in `onEnter` what its typed record says.
class Probe final : public Screen {
public:
    using Script = std::function<void(Probe&)>;
    using Screen::_callback;
    using Screen::_param;

private:
    void onEnter() override {
        steps += "+" + name();
        // A probe opened without a script gets an empty one and only records its step.
        if (const Script script = data<Script>()) script(*this);
    }
    void reEnter() override { steps += "*" + name(); }
    void checkUIHint() override { ++hintChecks; }
    void onExit() override { steps += "-" + name(); }
};

// Home and Hub are kept alive when closed, Box is a popup, and A and B are plain screens.
const ScreenEntry<Probe> entries[] = {
    {"Home", {.keepAlive = true}}, {"Hub", {.keepAlive = true}}, {"A", {}}, {"B", {}}, {"Box", {.popup = true}}};

class DialogsTest : public testing::Test {
protected:
    void show(std::initializer_list<const char*> names) {
        for (const char* name : names) Dialogs::showDialog(name, {.param = "first"});
        // Lets the first frame of the new screens pass, because the back key is ignored before it.
        // The steps are cleared last so that these openings are not counted.
        client.advance(0.1);
        steps.clear();
    }
    void pressBack() { stage().input().key({Key::Back, false}); }
    // Names from the bottom of the stack to the top.
    static std::string stack() { return Strings::join(Dialogs::stackedNames(), " "); }
    // The result is dereferenced, so the screen must be open.
    static Probe& probe(std::string_view name) { return *Dialogs::find<Probe>(name); }

    SandboxedClient client;
};

TEST_F(DialogsTest, ReopeningClosesWhatIsAboveAndKeepsTheOldParam) {
    show({"Home", "A", "Hub", "B"});
    Dialogs::showDialog("A", {.param = "second"});
    // Both Hub and B were above A. B is closed for good, while Hub is kept alive and sinks to the
    // bottom without a leaving step.
    EXPECT_EQ(stack(), "Hub Home A");
    EXPECT_EQ(steps, "-B");
    EXPECT_EQ(probe("A")._param, "first");
}

TEST_F(DialogsTest, AFloodOfPushesChecksTheRedDotsOnceAFrame) {
    client.logIn("900");
    client.advance(1);
    show({"Home"});
    // Opening Home may have run checks of its own, so the count restarts here.
    hintChecks = 0;
    for (int push = 0; push < 2000; ++push)
        client.server().pushed.emit(client.account(), "RedPoint_RecvHandle", {{"type", 2}});
    client.advance(0.2);
    EXPECT_GE(hintChecks, 1);
    // A few checks are allowed because 0.2 seconds can span several frames, but 2000 pushes must
    // not cause 2000 checks.
    EXPECT_LE(hintChecks, 3);
}

TEST_F(DialogsTest, AReplyChecksTheRedDotsUnlessItsMessageKeepsThem) {
    client.logIn("900");
    client.advance(1);
    show({"Home"});
    const struct {
        const char* message;
        bool checks;
    } cases[] = {{"OilField_BuyResetTimes", false}, {"Equip_StrenAll", false}, {"OilField_FightReset", true}};
    for (const auto& [message, checks] : cases) {
        hintChecks = 0;
        deliver(message, {});
        client.advance(0.2);
        EXPECT_EQ(hintChecks > 0, checks) << message;
    }
}

TEST_F(DialogsTest, AKeepAliveScreenSinksAndRisesWithoutBeingRebuilt) {
    show({"Home", "Hub"});
    Dialogs::closeDialog("Hub");
    // Closing Hub moves it below Home and hides it.
    EXPECT_EQ(stack(), "Hub Home");
    EXPECT_FALSE(probe("Hub").visible());
    Dialogs::showDialog("Hub", {.param = "second"});
    EXPECT_EQ(steps, "*Hub");
    // A kept screen that rises again takes the new param, unlike the reopened plain screen above,
    // which keeps its first one.
    EXPECT_EQ(probe("Hub")._param, "second");
    // Each place in the stack is three orders above the one below it.
    EXPECT_EQ(probe("Home").localOrder(), 10003);
    EXPECT_EQ(probe("Hub").localOrder(), 10006);

    show({"A", "B"});
    Dialogs::clearQueue();
    // Of the four screens, only A goes: Home and Hub are kept alive, and B is on top.
    EXPECT_EQ(stack(), "Home Hub B");
}

TEST_F(DialogsTest, PopupsFollowTheirScreen) {
    show({"A", "B", "Box"});
    EXPECT_FALSE(probe("A").visible());
    EXPECT_TRUE(probe("B").visible());
    // This Hub is opened as an extra dialog on top of Box and belongs to it, so it hides, moves
    // and ends together with Box.
    const Handle<Screen> tip = Dialogs::showMultiDialog("Hub");
    show({"Home"});
    EXPECT_FALSE(tip->visible());
    // Removing A from below shifts the orders above it, and the extra dialog must keep its
    // distance of 2 from Box.
    Dialogs::closeDialog("A");
    EXPECT_EQ(tip->localOrder(), probe("Box").localOrder() + 2);
    Dialogs::closeDialog("Box");
    EXPECT_FALSE(tip);
}

TEST_F(DialogsTest, ScreensMayCloseAndOpenInTheMiddleOfAnOpening) {
    show({"Home"});
    // The lambda is wrapped as Probe::Script because onEnter asks for its data by that type. A
    // screen that closes itself while entering leaves nothing to return.
    EXPECT_EQ(Dialogs::showDialog("A", {.data = Probe::Script([](Probe& self) { self.close(); })}), nullptr);
    EXPECT_EQ(stack(), "Home");
    EXPECT_TRUE(probe("Home").visible());

    probe("Home").on("RELAY", [] {
        // Runs while A is still inside its own onEnter, so A is closed and B opened before the
        // outer call has finished.
        Dialogs::closeDialog("A");
        Dialogs::showDialog("B");
    });
    Dialogs::showDialog("A", {.data = Probe::Script([](Probe&) { Global::UIPushNotice("RELAY"); })});
    client.advance(0.1);
    EXPECT_EQ(stack(), "Home B");
    // The interrupted opening must not leave the keys blocked.
    EXPECT_FALSE(MaskLayer::isBanKey());
}

TEST_F(DialogsTest, WhatAScreenStartedEndsWithIt) {
    client.logIn("900");
    show({"A"});
    Probe& screen = probe("A");
    const auto fail = [] { ADD_FAILURE() << "a closed screen was called"; };
    // Every route by which a screen can be called later gets the failing callback: messages,
    // timer, server reply, child screen and confirmation.
    screen.on("PING", fail);
    screen.everySecond(fail);
    screen.send("Recharge_Get", {}, fail, fail);
    screen.addStepUI("Btn_close", screen);
    screen.open("B", {.callback = fail});
    screen.confirm("", "", fail);
    EXPECT_EQ(GuideTargets::find("A", "Btn_close"), &screen);

    screen.close();
    // Two seconds give the timer and the reply time to come due after the close.
    client.advance(2);
    Global::UIPushNotice("PING");
    probe("B")._callback();
    // Presses and releases the yes button at its centre. The alert must still close, although the
    // callback behind it belongs to a closed screen.
    stage().input().touchDown(Alerts::newestGeneric()->button("btn_yes_green").screenBox().center());
    stage().input().touchUp(Alerts::newestGeneric()->button("btn_yes_green").screenBox().center());
    EXPECT_EQ(Alerts::newestGeneric(), nullptr);
    EXPECT_EQ(GuideTargets::find("A", "Btn_close"), nullptr);
}

TEST_F(DialogsTest, TheBackKeyWaitsForTheFirstFrameAndClosesFromTheTop) {
    show({"A"});
    Dialogs::showDialog("B");
    // B has not had a frame yet, so this key press does nothing.
    pressBack();
    EXPECT_EQ(stack(), "A B");
    Dialogs::showMultiDialog("Box");
    client.advance(0.1);
    // The first press takes the extra Box and the second takes B.
    pressBack();
    pressBack();
    EXPECT_EQ(steps, "+B+Box-Box-B");

    // Makes the guide count as started. Back on the last screen then shows a message and leaves
    // the screen open.
    const SeamEntry tutorial{Seams::isGuideStart, [] { return true; }};
    pressBack();
    EXPECT_EQ(stack(), "A");
    ASSERT_NE(Alerts::newestGeneric(), nullptr);
    EXPECT_EQ(Alerts::newestGeneric()->label("lbl_message").text(), L(100020));
}

TEST_F(DialogsTest, AlertsThatCloseOutOfOrderKeepDistinctIdsAndTheNewestOnTop) {
    show({"A"});
    Alerts::showAlert(Alerts::loading);
    Alerts::showAlert(Alerts::loading);
    const std::string older = Alerts::showAlert({.alertContent = "older"});
    EXPECT_EQ(older, "alert1");
    // The loading alert was shown twice, so the first close only takes back one request and the
    // second removes it.
    EXPECT_FALSE(Alerts::closeAlert(Alerts::loading));
    EXPECT_TRUE(Alerts::closeAlert(Alerts::loading));
    // Both alerts opened while exactly one other was showing, so an id or order taken from the
    // number of alerts would repeat.
    const std::string newer = Alerts::showAlert({.alertContent = "newer"});
    EXPECT_GT(Alerts::find(newer)->localOrder(), Alerts::find(older)->localOrder());
    client.advance(0.1);
    pressBack();
    EXPECT_EQ(Alerts::getAlertsTbl(), std::vector{older});
}

TEST_F(DialogsTest, LoggingOutDropsPopupsAlertsAndBattleSpeed) {
    const SeamEntry loaded{Seams::isLoginLoadEnd, [] { return true; }};
    show({"Home", "A"});
    const Handle<Screen> tip = Dialogs::showMultiDialog("Box");
    Alerts::showAlert(Alerts::loading);
    // Shown twice on purpose: logging out has to remove it whatever its count.
    Alerts::showAlert(Alerts::loading);
    Scheduler::setTimeScale(3);
    Dialogs::showLogin();
    EXPECT_FALSE(tip);
    // Even a screen that is kept alive does not outlast the login.
    EXPECT_FALSE(Dialogs::isOpen("Home"));
    EXPECT_EQ(Scheduler::getTimeScale(), 1);
    EXPECT_EQ(Alerts::find(Alerts::loading), nullptr);
}

} // namespace
} // namespace sortie
