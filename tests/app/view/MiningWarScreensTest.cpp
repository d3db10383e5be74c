/*
 * Plays through the end of a mining war fight and the list of attackers by tapping at real screen
 * positions. Each test builds its own client, logs in and asks for the war's info before it opens
 * a dialog. The tests then watch what leaves the screen: the notices sent, the sound effects
 * started and the tab that is remembered.
 */
#include "app/data/MiningWarData.h"
#include "app/lib/Music.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/io/Store.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// A won fight of three stars that robbed 100 gold.
Value wonFight() {
    return {{"isWin", 1},
            {"curStar", 3},
            {"mScore", 20},
            {"getItem", {{"code", 100002}, {"type", 1}, {"num", 100}}},
            {"miningWarData", {{"aVP", 3}}},
            {"enemyType", 1}};
}

// Goes through the stage's input at the centre of the widget's box, so whatever lies on top would
// receive the touch. The half second afterwards lets the tap take effect. A caller must not rely
// on the target afterwards, since the tap may close its window.
void tapOn(SandboxedClient& client, const Widget& target) {
    const Vec2 middle = target.screenBox().center();
    client.stage.input().touchDown(middle);
    client.stage.input().touchUp(middle);
    client.advance(.5);
}

TEST(MiningWarScreens, TheFightEndTellsTheWarOnceWhetherItsOpeningEndsOrItIsClosedFirst) {
    SandboxedClient client;
    client.logIn("900");
    client.ask("MiningWar_GetInfo");
    // Listens from before the window opens. Each take hands over what was heard since the one
    // before, so the counts below do not add up.
    HeardNotices heard{"MININGWAR_OVER"};

    // Closed while its opening still plays.
    Screen* early = Dialogs::showDialog("MiningWarEnd", {.param = wonFight()});
    client.advance(.3);
    EXPECT_TRUE(heard.take().empty());
    tapOn(client, early->widget("btn_close"));
    EXPECT_FALSE(Dialogs::isOpen("MiningWarEnd"));
    // The window is already closed here, yet the notice must still come, and only once.
    client.advance(3);
    EXPECT_EQ(heard.take().size(), 1u);

    // Left open until its opening has played, then closed.
    Screen* late = Dialogs::showDialog("MiningWarEnd", {.param = wonFight()});
    client.advance(3);
    EXPECT_EQ(heard.take().size(), 1u);
    tapOn(client, late->widget("btn_close"));
    EXPECT_FALSE(Dialogs::isOpen("MiningWarEnd"));
    // The notice went out when the opening ended, so closing must not send a second one.
    EXPECT_TRUE(heard.take().empty());
}

TEST(MiningWarScreens, TheFightEndsOkSoundsLikeAButtonNotAClosingWindow) {
    SandboxedClient client;
    client.logIn("900");
    client.ask("MiningWar_GetInfo");
    // Effects have to be switched on, or the tap would start none to count.
    Store::set(Music::effectSwitch, 1);
    Screen* end = Dialogs::showDialog("MiningWarEnd", {.param = wonFight()});
    client.advance(3);
    // Counted after the opening has played, so that its own sounds do not mix with the tap's.
    const std::size_t before = Music::effectsStarted();
    tapOn(client, end->widget("btn_close"));
    ASSERT_EQ(Music::effectsStarted(), before + 1);
    EXPECT_EQ(Music::latestEffects(1), std::vector<std::string>{"baseButton"});
}

// The tab chosen last comes back when the list opens again, for the rest of the run; a fresh client starts on the
// attackers.
TEST(MiningWarScreens, TheAttackersListOpensOnTheTabChosenLastInThisRunOnly) {
    const auto open = [](SandboxedClient& client) -> Screen& {
        Screen* list = Dialogs::showDialog("MiningWarEnemyList");
        client.advance(1);
        return *list;
    };
    // The first run ends on the second tab. The second run, with a new client, must show the first
    // tab again, which proves that the choice does not outlive the client.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        SandboxedClient client;
        client.logIn("900");
        client.ask("MiningWar_GetInfo");
        Screen& first = open(client);
        EXPECT_TRUE(first.widget("pnl_tab1").visible());
        EXPECT_FALSE(first.widget("pnl_tab2").visible());
        tapOn(client, first.widget("btn_tab2"));
        Dialogs::closeDialog("MiningWarEnemyList");
        client.advance(1);
        Screen& again = open(client);
        EXPECT_TRUE(again.widget("pnl_tab2").visible());
        Dialogs::closeDialog("MiningWarEnemyList");
        client.advance(1);
    }
}

} // namespace
} // namespace sortie
