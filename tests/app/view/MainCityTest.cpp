/*
 * Checks the main city screen: where its icons stand, when they appear or blink, and how it reacts
 * to notices, covering dialogs and changes of the time scale. The first two tests call plain
 * functions without a screen. The others share a fixture that logs in beforehand and leaves
 * opening the city to each test, so that data can be prepared first. State then changes through
 * global data, followed by a notice, a clock tick or time passing on the client.
 */
#include "app/view/MainCity/MainCity.h"

#include "app/controller/ActivityController.h"
#include "app/data/MarqueeData.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/data/SevenActData.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/Screen.h"
#include "app/view/MainCity/ChatButton.h"
#include "app/view/MainCity/IconController.h"
#include "app/view/MainCity/IconData.h"
#include "engine/core/Time.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using IconData::Grid;

// Places are compared as exact points: five columns lie 125 apart, from x 525 down to 25, and
// plain rows lie 99 apart.
TEST(IconGrid, RowsFillFromTheRightButTheLastPossibleOneFromTheLeft) {
    const Size fiveColumns{650, 500}, cell{100, 120};
    // Two entries more than the grid can hold: only 20 places come back, four rows of five.
    std::vector<bool> showsText(22);
    // Index 6 belongs to the second row, so the step to the third is 124 instead of 99: 281 - 157.
    showsText[6] = true;

    const std::vector<Vec2> down = IconData::placeIcons(Grid::activity, fiveColumns, cell, showsText);
    ASSERT_EQ(down.size(), 20U);
    EXPECT_EQ(down[0], Vec2(525, 380));
    EXPECT_EQ(down[9], Vec2(25, 281));
    EXPECT_EQ(down[10], Vec2(525, 157)) << "the text in the second row pushes the third down";
    // Index 15 opens the fourth row, the last that fits, which starts at the left edge.
    EXPECT_EQ(down[15], Vec2(25, 58));

    const std::vector<Vec2> up = IconData::placeIcons(Grid::resident, fiveColumns, cell, showsText);
    EXPECT_EQ(up[0], Vec2(525, -16));
    // The resident grid climbs from the bottom, and the same text adds 25 here too: -16 + 99 + 124
    // = 207.
    EXPECT_EQ(up[10], Vec2(525, 207));
    EXPECT_EQ(IconData::placeIcons(Grid::resident, {120, 500}, cell, {false, false})[1], Vec2(25, 83));
}

TEST(ComingFeature, GoesByIdAndStopsAtTheFirstGap) {
    // Each pair holds a level and the level at which the next feature opens. At 60 nothing further
    // is to come, and the lv reads as 0.
    for (const auto& [level, opensAt] : {std::pair{1, 7}, {11, 15}, {16, 18}, {59, 60}, {60, 0}}) {
        PlayerData.lv = level;
        EXPECT_EQ(MainCity::getComingFeature()["lv"].toInt(), opensAt) << level;
    }
}

struct MainCityTest : testing::Test {
    void SetUp() override { client.logIn("900"); }
    // Called by the tests themselves, since some must store a chat position or a marquee line
    // before the city opens.
    static Screen& enter() { return *Dialogs::showDialog("MainCity"); }
    static IconCell& icon(std::string_view name) { return *IconController::getIconCellByName(name); }

    SandboxedClient client;
};

TEST_F(MainCityTest, ADayRewardComesOutOnItsEveAndIsReadyAtZero) {
    enter();
    const Int dayFour = ActivityController::getStartOfXthDay(PlayerData.firstLoadTime, 4);
    EXPECT_FALSE(icon("fourthDayBtn").visible());

    // An hour before the fourth day starts the icon is out but not yet claimable, while the second
    // day's reward already is.
    PlayerData.KAV_SERVER_TIME = dayFour - Time::msPerHour;
    // The tick makes the icons follow the new server time without any time passing on the client.
    Clock::tick();
    EXPECT_TRUE(icon("fourthDayBtn").visible());
    EXPECT_FALSE(icon("fourthDayBtn").isRewardShow());
    EXPECT_TRUE(icon("secondDayBtn").isRewardShow());
    EXPECT_NE(icon("fourthDayBtn").position(), icon("secondDayBtn").position());

    PlayerData.KAV_SERVER_TIME = dayFour;
    Clock::tick();
    EXPECT_TRUE(icon("fourthDayBtn").isRewardShow());
    // Once the reward is ready there is nothing left to count down, so the icon's timer must be
    // gone.
    EXPECT_FALSE(Clock::isKeyExist("MainCityIconTimer66"));
}

TEST_F(MainCityTest, AClaimedDayRewardHandsItsPlaceToTheNext) {
    enter();
    const Vec2 place = icon("secondDayBtn").position();
    // Marks the second day as claimed; the notice after it is what tells the open city.
    PlayerData.isGetNthDayReward = {{"2", 1}};
    Global::UIPushNotice(Notice::SECOND_DAY_REWARD_CHANGE);
    // Leaves time for the exchange of icons to finish, so that the opacity below is the final one.
    client.advance(2.5);

    EXPECT_FALSE(icon("secondDayBtn").visible());
    EXPECT_TRUE(icon("fourthDayBtn").visible());
    EXPECT_EQ(icon("fourthDayBtn").opacity(), 255);
    EXPECT_EQ(icon("fourthDayBtn").position(), place);
}

TEST_F(MainCityTest, TheSevenDayIconBlinksOnlyWhileTheGrandPrizeWaits) {
    Screen& city = enter();
    // Claimable comes first, so the second round also proves that a blinking icon stops.
    for (const Int state : {TaskState::claimable, TaskState::claimed}) {
        SevenActData.sevenActs[SevenActState::GRAND_PRIZE_TASK] = state;
        city.checkUIHint();
        EXPECT_EQ(icon("sevenActBtn").isRewardShow(), state == TaskState::claimable);
    }
}

TEST_F(MainCityTest, OnlyAFigureThatChangesPops) {
    Screen& city = enter();
    // Entering must leave no action on the label, otherwise the count of 1 below would prove
    // nothing.
    EXPECT_EQ(city.label("lbl_oil1").actionCount(), 0U);
    PlayerData.oil += 25;
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
    EXPECT_EQ(city.label("lbl_oil1").actionCount(), 1U);
    EXPECT_EQ(city.label("lbl_gold").actionCount(), 0U);
}

TEST_F(MainCityTest, AnAliasWithoutAnActivityOpensNothing) {
    enter();
    MainCity::btnActByAlias("NoSuchEvent");
    EXPECT_EQ(Dialogs::getCurDialogName(), "MainCity");
}

TEST_F(MainCityTest, TheSkyComesBackBehindAPopupThatAFullScreenHadCovered) {
    Screen& city = enter();
    Dialogs::showDialog("CDkey");
    // The order matters: the popup lies between the city and the full screen, and is still open
    // when the full screen closes.
    Dialogs::showDialog("Announce");
    EXPECT_FALSE(city.find("_skybox")->visible());
    Dialogs::closeDialog("Announce");
    EXPECT_TRUE(city.find("_skybox")->shown());
    EXPECT_TRUE(city.find("_skyCamera")->shown());
}

TEST_F(MainCityTest, TheChatButtonReturnsToItsStoredEdgeAndFades) {
    // The stored height of 5000 lies beyond the screen, so the button must be held 100 plus half
    // its own height below the top.
    Record::setChatIconPos({750, 5000, 1});
    enter();
    client.advance(5);
    const Widget& chat = *ChatButton::widget();
    EXPECT_EQ(chat.anchor().x, 1);
    EXPECT_EQ(chat.position(), Vec2(750, client.stage.visibleSize().height - 100 - chat.height() / 2));
    EXPECT_EQ(chat.opacity(), 100);
}

TEST_F(MainCityTest, AWaitingMarqueeLinePlaysAtItsOwnPaceWhateverTheTimeScale) {
    MarqueeData.marquees = {MarqueeEntry()};
    // The line is gone between 4.8 and 5.2 seconds. If it followed the doubled time scale, it
    // would be gone well before the first check.
    Scheduler::setTimeScale(2);
    enter();
    client.advance(4.8);
    EXPECT_EQ(MarqueeData.marquees.size(), 1U);
    client.advance(.4);
    EXPECT_TRUE(MarqueeData.marquees.empty());
    // The time scale is global and would carry over into later tests. A failed EXPECT does not
    // leave the test, so this line is still reached.
    Scheduler::setTimeScale(1);
}

TEST_F(MainCityTest, AMarqueeLineKeepsItsPaceWhenTheTimeScaleChangesOnTheWay) {
    MarqueeData.marquees = {MarqueeEntry()};
    enter();
    client.advance(2);
    Scheduler::setTimeScale(2);
    // 2 + 2.8 seconds make 4.8 again, although the scale changed in between; counted in scaled
    // time it would be 7.6.
    client.advance(2.8);
    EXPECT_EQ(MarqueeData.marquees.size(), 1U);
    Scheduler::setTimeScale(.5);
    client.advance(.4);
    EXPECT_TRUE(MarqueeData.marquees.empty());
    Scheduler::setTimeScale(1);
}

} // namespace
} // namespace sortie
