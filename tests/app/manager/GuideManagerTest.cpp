/*
 * Plays a small made-up guide table through GuideManager and checks the current row, the saved
 * step and whether MaskLayer bans input. The tests drive a lesson by a few calls: start takes it
 * up at PlayerData.guideId, checkShow tells that a screen is shown, count finishes the current
 * row, and refused tells that its action came to nothing. Saves go to the sandbox's server, which
 * can be told to refuse them. The last two tests stand apart: one places the overlay's bubble, the
 * other checks GuideConditions against a prepared player.
 */
#include "app/manager/core/GuideManager.h"
#include "app/controller/GuideConditions.h"
#include "app/data/BagData.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideOverlay.h"
#include "app/manager/core/MaskLayer.h"
#include "app/sdk/AppData.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sortie {
namespace {

using namespace GuideManager;

// Must agree with the number in the file name DB_Tempguide8 that the fixture writes, since the
// guide type picks the table.
constexpr Int testGuideType = 8;
/// Rows 4 and 5 jump to each other without gold; row 6 can jump out of the table.
constexpr char testGuide[] = R"(id|step|type|widgetClass|isSend|KPICode|conditionType|conditionData|goTo|lvLimit
1|1|"button|"Hub|0||2|"100002|3|0
2|1|"blank|"BattleUI|1|"7,10012|0||0|0
3|2|"button|"Hub|1||2|"100003|6|0
4|3|"button|"Hub|0||33|"1|5|0
5|3|"button|"Map|1||33|"1|4|0
6|4|"button|"Hub|1||39|"1|99|3
7|5|"button|"Hub|1||0||0|5
8|5|"button|"Hub|1||0||0|5
)";

class Tutorial : public testing::Test {
protected:
    Tutorial() {
        std::string table = testGuide;
        // The bars stand for the tabs that separate the file's columns.
        std::ranges::replace(table, '|', '\t');
        Files::writeAtomically(Files::writableFolder() + "tables/DB_Tempguide8.tsv", table);
        Files::addSearchPath(Files::writableFolder());
        client.logIn("5");
        PlayerData.guideType = testGuideType;
        resumeAt(1);
    }

    // Sets the step on the client and in the server's account alike, so the two agree on where the
    // lesson resumes.
    void resumeAt(Int step) {
        PlayerData.guideId = step;
        client.account().player.set("guideId", step);
    }

    /// Plays the first step to its end, where the server refuses its save.
    void finishStepOneRefused() {
        start();
        checkShow("Hub");
        count();
        checkShow("BattleUI");
        // Set up before count, because finishing row 2 ends step 1 and sends the save that is to
        // be refused.
        client.server().refuseNext("Role_Guide", -1);
        count(false, 2);
    }

    // Lets a second pass before reading, so that the reply to a save can arrive. The number is the
    // step to resume at, so finishing step 1 gives 2.
    Int savedStep() {
        client.advance(1);
        return PlayerData.guideId;
    }

    // Built before the constructor's body runs, which already logs in through it.
    SandboxedClient client;
};

TEST_F(Tutorial, BlocksInputBetweenRowsAndSavesFinishedSteps) {
    HeardNotices notices{"BATTLE_CONTINUE"};
    start();
    checkShow("Hub");
    // Finishing row 1 makes row 2 current. That row belongs to BattleUI, so Hub shown again must
    // leave input free.
    count();
    checkShow("Hub");
    EXPECT_FALSE(MaskLayer::isBanKey()) << "the way to a battle is free";

    checkShow("BattleUI");
    // On this blank row a touch anywhere sends the notice but does not finish the row, which stays
    // current until count.
    client.stage.input().touchDown({9, 9});
    client.stage.input().touchUp({9, 9});
    EXPECT_EQ(notices.take().size(), 1u);
    EXPECT_EQ(currentId(), 2);

    // Moves on two rows, from 2 to 4, passing over row 3.
    count(false, 2);
    EXPECT_EQ(savedStep(), 2);
    EXPECT_EQ(Record::getRaiderHighestInstanceCode(), 100001);
    checkShow("Map");
    EXPECT_FALSE(MaskLayer::isBanKey()) << "the next step waits in the city, and the way there is free";
    checkShow("LevelUp");
    EXPECT_FALSE(MaskLayer::isBanKey());
}

TEST_F(Tutorial, ALessonThatWaitsForAHigherLevelStillReportsItsStartAndStopsAtTheNextScreen) {
    resumeAt(5);
    PlayerData.lv = 3;
    // Points the reports at the sandbox's server, so that they turn up among the recorded
    // requests.
    AppData.gameGameReportUrl = client.server().rootUrl() + "gameReport";
    client.net->recording = true;
    start();
    // The step's name may travel in the address or in the body, so both are searched.
    const auto reported = std::ranges::count_if(client.net->requests, [](const HttpRequest& request) {
        return Strings::contains(request.url + request.body.value_or(""), "GuideStep");
    });
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(isGuideStart());
    checkShow("Hub");
    EXPECT_FALSE(isGuideStart());
    EXPECT_FALSE(MaskLayer::isBanKey());
}

TEST_F(Tutorial, ARowWhoseActionCameToNothingAwayFromItsScreenCountsOnlyOnceShownAgain) {
    start();
    checkShow("Hub");
    checkShow("Map");
    count();
    EXPECT_EQ(currentId(), 2) << "what the row set going may finish it on another screen";

    resumeAt(2);
    start();
    checkShow("Hub");
    EXPECT_EQ(currentId(), 3);
    checkShow("Map");
    // After a refusal, count on Map leaves row 3 in place; the same call moves on to row 4 once
    // Hub has been shown again.
    refused("War_GetPlane");
    count();
    EXPECT_EQ(currentId(), 3) << "the player is off the lesson's way";
    EXPECT_FALSE(MaskLayer::isBanKey());
    checkShow("Hub");
    count();
    EXPECT_EQ(currentId(), 4);
}

TEST_F(Tutorial, AStepWhoseSaveFailedGoesAgainAtTheNextScreen) {
    finishStepOneRefused();
    EXPECT_EQ(savedStep(), 1);
    checkShow("Map");
    EXPECT_EQ(savedStep(), 2) << "sent again, without disturbing the lesson";
    EXPECT_EQ(currentId(), 4);
}

TEST_F(Tutorial, AStepThatTheServerRefusesForGoodIsAskedForOnlyAFewTimesMore) {
    finishStepOneRefused();
    for (const char* screen : {"Map", "Hub", "Map"}) {
        EXPECT_EQ(savedStep(), 1);
        client.server().refuseNext("Role_Guide", -1);
        checkShow(screen);
    }
    // The three screens above each sent the save again and were refused. No refusal is waiting
    // now, so a step still at 1 shows that nothing more was sent.
    checkShow("Hub");
    EXPECT_EQ(savedStep(), 1);
}

TEST_F(Tutorial, AnActionThatPassesOverRowsStillSkipsWhatThePlayerKnows) {
    start();
    checkShow("Hub");
    count();
    checkShow("BattleUI");
    // Meets the condition of row 3, whose goTo is 6. Passing over it from row 2 therefore lands on
    // row 6 instead of row 4, and the step saved is that of row 6.
    WarData.highestInstanceCode = 100003;
    count(false, 2);
    EXPECT_EQ(currentId(), 6) << "row 3, passed over, skips to row 6";
    EXPECT_EQ(savedStep(), 4);
}

TEST_F(Tutorial, SkipsWhatIsKnownAndPausesUntilTheLevelOfTheNextLesson) {
    EXPECT_EQ(getMandatoryGuideStep(), 4);
    // Meets the conditions of rows 1 and 3 together, so the start jumps from 1 to 3 and from there
    // to 6, in step 4.
    WarData.highestInstanceCode = 100003;
    start();
    EXPECT_EQ(currentId(), 6);
    EXPECT_EQ(savedStep(), 4);
    checkShow("Hub");
    EXPECT_FALSE(isGuideStart());

    // Row 6 asks for level 3 and rows 7 and 8 for level 5. Lessons go on just at those levels, not
    // at 4 in between.
    for (const Int level : {2, 3, 4, 5, 6}) {
        PlayerData.lv = level;
        EXPECT_EQ(isContinueGuide(level), level == 3 || level == 5) << level;
    }
    start();
    EXPECT_FALSE(isGuideStart()) << "level 6 is beyond the last lesson";
}

TEST_F(Tutorial, NeitherACycleNorAMissingRowStrandsThePlayer) {
    resumeAt(3);
    // Without gold row 4 jumps to 5 and row 5 back to 4; the start must come to rest on row 4
    // instead of going round for ever.
    PlayerData.gold = 0;
    start();
    EXPECT_EQ(currentId(), 4);
    stop();

    resumeAt(4);
    PlayerData.lv = 3;
    // Meets the condition of row 6, which jumps to row 99. The table has no such row, so the
    // lesson ends and the step after it, 5, is saved.
    PlayerData.player.set("guidePlaneResearchTimes", 1);
    start();
    checkShow("Hub");
    EXPECT_FALSE(isGuideStart());
    EXPECT_EQ(savedStep(), 5);

    // No table is written for this type, so the one that getGuideTable gives without an argument
    // is used. Comparing addresses shows that it is the same object.
    PlayerData.guideType = 77;
    EXPECT_EQ(&getGuideDb(), &SQL::getGuideTable());
}

TEST_F(Tutorial, AScreenThatClosesDuringItsDelayLeavesInputFree) {
    start();
    Node& screen = client.stage.scene().add().setName("Hub");
    checkShowWithDelay(screen, 0.5);
    EXPECT_TRUE(MaskLayer::isBanKey());
    // The screen goes before its half second is over, so the ban laid for the delay has to lift
    // without it.
    screen.removeFromParent();
    client.advance(1);
    checkShow("Hub");
    EXPECT_FALSE(MaskLayer::isBanKey());
}

TEST_F(Tutorial, ABubbleWithoutRoomOnItsSideStandsOnTheOther) {
    constexpr Int bubbleRows = 7;
    constexpr char table[] = "id\tstep\ttype\talpha\twidgetClass\tcontent\tcontentPos\n"
                             "1\t1\t\"button\t120\t\"Hub\t\"680000\t1\n"
                             "2\t1\t\"button\t120\t\"Hub\t\"680000\t3\n";
    Files::writeAtomically(Files::writableFolder() + "tables/DB_Tempguide7.tsv", table);
    const Size screen = client.stage.visibleSize();
    auto& overlay = client.stage.scene().add<GuideOverlay>();
    // One button at the foot of the screen, where a bubble below would be cut off, and one at its head.
    for (const auto& [id, y] : {std::pair<Int, float>{1, 8}, {2, screen.height - 88}}) {
        Node& button = client.stage.scene().add().setSize({200, 80}).setPosition(275, y);
        overlay.showRow(SQL::getGuideTable(bubbleRows).getDataById(id), &button, true);
        client.advance(1);
        const Rect bubble = overlay.find("pnl_bubble")->screenBox(), hole = button.screenBox();
        EXPECT_TRUE(bubble.y >= 0 && bubble.top() <= screen.height) << "row " << id;
        // Coordinates grow upwards. The button of row 1 stands 8 above the foot, so its bubble
        // must lie above it; that of row 2 ends 8 below the head, so its bubble must lie beneath.
        EXPECT_TRUE(id == 1 ? bubble.y >= hole.top() : bubble.top() <= hole.y) << "row " << id;
    }
}

TEST(GuideConditions, ReadThePlayersState) {
    using namespace GuideConditions;
    PlaneData.planes[1] = {
        .id = 1, .code = 7, .type = TOOL_TYPE::PLANE, .grade = 3, .lv = 30, .place = 8, .equip = {{112, 1}}};
    PlaneData.planes[2] = {.id = 2, .code = 7, .type = TOOL_TYPE::PLANE};
    BagData.equipments[1] = {.id = 1, .code = 11116301, .lv = 4};
    BagData.tools[1] = {.id = 1, .code = 120007, .num = 5};
    BagData.fragments[1] = {.id = 1, .code = 151163011, .num = 1};
    WarData.highestInstanceCode = 100004;
    WarData.instancePassGifts.set(100003, 1);
    // Fixes the clock, so that the conditions on opening hours do not depend on when the test
    // runs.
    PlayerData.KAV_SERVER_TIME = *Time::parseIso("2026-03-02T08:59");

    // Several cases sit right on a bound. The one piece of equipment has lv 4, which is above 3
    // but not above 4. With 5 of tool 120007 left, equipmentReformed holds when 6 is given and not
    // when 5 is. ownsFragments needs every code in its list, and stageReachedAndChestClaimed needs
    // both halves, so stage 100005 fails though the chest is claimed.
    const struct {
        Int kind;
        const char* data;
        bool holds;
    } cases[] = {
        {0, "", false},
        {25, "1", false},
        {formationFilled, "2", true},
        {equipmentAbove, "3", true},
        {equipmentAbove, "4", false},
        {equipmentReformed, "120007,5", false},
        {equipmentReformed, "120007,6", true},
        {lacksTool, "120008,0", true},
        {noPartToFit, "", false},
        {ownsFragments, "151163011", true},
        {ownsFragments, "151163011,151163012", false},
        {stageReachedAndChestClaimed, "100004,100003,1", true},
        {stageReachedAndChestClaimed, "100005,100003,1", false},
        {chestClaimed, "100003,2", false},
        {worldBossClosed, "", true},
        {munitionJoinedOrClosed, "", false},
        {spyActionPlayedOrClosed, "", false},
    };
    for (const auto& given : cases)
        EXPECT_EQ(holds(given.kind, given.data), given.holds) << given.kind << ": " << given.data;
}

} // namespace
} // namespace sortie
