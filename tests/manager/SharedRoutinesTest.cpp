/*
 * Pins down small routines by worked numbers: what opens at which level, where dots and badges
 * sit, how times, bars, goods and offsets are calculated, and how long toasts and figures stay.
 * PlayerData and GMData are globals that the tests write to directly before they ask a routine
 * about them. Tests that need nodes build a Stage and move its clock by hand with advance(), so a
 * moment such as 0.125 s into an animation is met exactly.
 */
#include "app/data/GMData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/ListViews.h"
#include "app/manager/util/NewLines.h"
#include "app/manager/util/SpecialEffects.h"
#include "engine/core/Time.h"
#include "tests/support/SandboxedClient.h"

#include "app/db/SQL.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

Int at(const char* time) {
    return Time::parseIso(time).value();
}

TEST(Unlock, AFeatureOpensAtItsLevelAndSaysWhyOnlyWhenAsked) {
    // One level short with a high VIP level: VIP alone does not open this feature. The same call
    // is silent without the argument and leaves one message with it.
    PlayerData.lv = Unlock::getPVPLv() - 1;
    PlayerData.vipLv = 15;
    EXPECT_FALSE(Unlock::isPVP());
    EXPECT_TRUE(Message::history().empty());
    EXPECT_FALSE(Unlock::isPVP(true));
    EXPECT_EQ(Message::history().size(), 1u);
    ++PlayerData.lv;
    EXPECT_TRUE(Unlock::isPVP(true));
    EXPECT_FALSE(Unlock::isVipService());
    EXPECT_FALSE(Unlock::isTacticOpen(4));
}

TEST(Unlock, EitherLevelOrVipOpensASweepAndNeitherOffersRecharge) {
    Stage stage;
    // The first two rows sit on the level and VIP bounds, and the last is one short of both. It
    // has to come last, as nothing here takes its alert away again.
    for (const auto& [level, vip, open] : {std::tuple{34, 0, true}, {1, 5, true}, {33, 4, false}}) {
        PlayerData.lv = level;
        PlayerData.vipLv = vip;
        EXPECT_EQ(Unlock::isFiveSweep(), open);
        EXPECT_EQ(Alerts::newestGeneric() == nullptr, open);
    }
}

TEST(RedPoint, ABadgeTakesTheDotsPlace) {
    Stage stage;
    Node& button = stage.scene().add().setSize({100, 50});
    RedPoint::hint(button, false);
    EXPECT_EQ(button.childCount(), 0u);
    RedPoint::hint(button, true, {.dx = 5});
    const Node& dot = *button.child("red_point");
    // The button's width 100 plus dx 5, less the dot's own width; y is the button's height.
    EXPECT_EQ(dot.position(), Vec2(105 - dot.width(), 50));
    RedPoint::reward(button, true);
    RedPoint::reward(button, false);
    // Taking the badge away does not bring the dot back. Both stay as hidden children, so the
    // reference to the dot still holds.
    EXPECT_FALSE(dot.visible());
    EXPECT_FALSE(button.child("red_reward")->visible());
}

TEST(TaskCodeHelp, CalendarDifferencesBorrowAndIgnoreDaylightSaving) {
    using Difference = TaskCodeHelp::TimeDifference;
    // Field by field this is 1 month, -30 days and -22 hours; borrowing a day and then January's
    // 31 days leaves 2 hours.
    EXPECT_EQ(TaskCodeHelp::timediff(at("2026-02-01T01:00"), at("2026-01-31T23:00")), Difference{.hour = 2});
    Time::setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The clocks in this zone go from 02:00 to 03:00 that night, so 01:00 and 04:00 lie two hours
    // apart, not three.
    EXPECT_EQ(TaskCodeHelp::timediff(at("2026-03-29T04:00"), at("2026-03-29T01:00")), Difference{.hour = 2});
}

TEST(TaskCodeHelp, ReadsBarCurvesGoodsAndRecords) {
    const std::map<double, double> marks{{29, 25}, {30, 32}, {60, 54}, {89, 70}};
    // Between marks the percentage runs in a straight line: 75 gives 54 + 15/29 × 16 = 62.28.
    // Below the first mark it runs from zero, 15/29 × 25 = 12.93, and past the last one it is 100.
    for (const auto& [value, percent] : {std::pair{0, 0.0}, {15, 12.93}, {30, 32}, {75, 62.28}, {150, 100}})
        EXPECT_NEAR(TaskCodeHelp::getBarPercent(value, marks), percent, 0.01);
    EXPECT_EQ(TaskCodeHelp::getItemsList("1,2,3;4,5,6"), (std::vector<Goods>{{1, 2, 3}, {4, 5, 6}}));
    // An empty text still gives one default entry, not an empty list.
    EXPECT_EQ(TaskCodeHelp::getItemsList(""), std::vector<Goods>(1));
    EXPECT_EQ(TaskCodeHelp::formatNum(125000), "125.0K");
    EXPECT_EQ(TaskCodeHelp::encodeTable({{"a", "x%2Cy"}, {"b", Value::list({7})}}), R"({"a":"x,y","b":["7"]})");
}

TEST(TaskCodeHelp, ADesktopPurchaseGoesThroughTheServerUnlessSwitchedOff) {
    SandboxedClient client;
    client.logIn("77");
    const Row product = *std::ranges::find_if(SQL::getRecharge(), [](Row row) { return row["diamond"].toInt() > 0; });
    const Int before = PlayerData.diamond;
    EXPECT_TRUE(TaskCodeHelp::recharge(product));
    client.advance(1);
    EXPECT_GT(PlayerData.diamond, before);
    GMData.openContentList = {};
    EXPECT_FALSE(TaskCodeHelp::recharge(product));
    EXPECT_EQ(Message::history().back(), L(1605));
}

TEST(TaskCodeHelp, ListOffsetsCentreACellAndCopeWithAnEmptyList) {
    Stage stage;
    int count = 10;
    RecyclingTable& list = TableView::create(
        stage.scene().add<Widget>(Size{400, 80}), Widget({90, 80}),
        {.direction = ScrollDirection::Horizontal, .spacing = {10, 0}, .numberOfCells = [&] { return count; }});
    // A cell takes 90 + 10 = 100 points. Cell 6, counted from 1, has its middle at 550, less half
    // the view gives 350. Cell 1 would give -150 and is held at 0; cell 10 would give 750 and is
    // held at 1000 - 400 = 600.
    for (const auto& [index, offset] : {std::pair{1, 0}, {6, 350}, {10, 600}})
        EXPECT_EQ(TaskCodeHelp::getOffset(list, index, count), offset);
    TaskCodeHelp::setOffset(list, 6, count);
    EXPECT_EQ(TaskCodeHelp::getShownCellsIndexRange(list, count).first, 3.5);
    // The table asks for its count through a reference to this variable, so the reload sees an
    // empty list.
    count = 0;
    TaskCodeHelp::reloadList(list);
    EXPECT_EQ(TaskCodeHelp::getOffset(list, 1, count, true), 0);
    EXPECT_EQ(TaskCodeHelp::getShownCellsIndexRange(list, count).last, 0);
}

TEST(TaskCodeHelp, RowsLeaveNoRoomForHiddenNodes) {
    Stage stage;
    Node& frame = stage.scene().add();
    std::vector<Node*> nodes;
    for (const int width : {50, 50, 30}) nodes.push_back(&frame.add().setSize({width, 10}));
    nodes[1]->setVisible(false);
    TaskCodeHelp::centerAlignment(frame, nodes);
    // The visible widths come to 80, which leaves 24 of the frame's 104 for gaps; the hidden
    // node's 50 has no place in it.
    EXPECT_EQ(nodes[2]->x(), 66);
    EXPECT_EQ(frame.width(), 104);
    // Two of three places are used, so they are centred on the middle one: 200 - 50 and 200 + 50.
    TaskCodeHelp::setIconPosition({{nodes[0], 100}, {nodes[1], 200}, {nodes[2], 300}});
    EXPECT_EQ(nodes[0]->x(), 150);
    EXPECT_EQ(nodes[2]->x(), 250);
}

TEST(SpecialEffects, ThePowerFigureCountsDownwardsAndGoes) {
    Stage stage;
    int notices = 0;
    Global::addNotice(Notice::UPDATE_PLAYER_FORCE, [&] { ++notices; });
    SpecialEffects::showUpdateForce(100);
    // Comes before any time has passed: the figure found next counts to -45, and the two calls
    // give one notice.
    SpecialEffects::showUpdateForce(-45);
    const Handle<Label> figure = stage.scene().find<Label>("lbl_forceChange");
    stage.advance(0.125);
    EXPECT_EQ(figure->text(), "Power -5");
    stage.advance(0.5);
    EXPECT_EQ(figure->text(), "Power -45");
    stage.advance(0.5);
    EXPECT_FALSE(figure);
    EXPECT_EQ(notices, 1);
}

TEST(Message, ToastsShownTogetherStackWithTheNewestInTheMiddle) {
    Stage stage;
    Node* first = Message::show("Not enough gold");
    Node* second = Message::show("The report has been sent. Thank you for keeping the skies clean.");
    EXPECT_EQ(Message::show("Not enough gold"), first);
    stage.advance(0.5);
    EXPECT_FALSE(first->boundingBox().intersects(second->boundingBox()));
    EXPECT_GT(first->y(), second->y());
    EXPECT_FLOAT_EQ(second->y(), stage.visibleSize().center().y);
    stage.advance(0.5);
    Node* third = Message::show("Level up");
    stage.advance(0.5);
    EXPECT_FALSE(second->boundingBox().intersects(third->boundingBox()));
    EXPECT_GT(first->y(), second->y());
    stage.advance(2);
    EXPECT_EQ(stage.scene().childCount(), 0u);
}

TEST(Message, AToastAskedForAgainAsItFadesAwayShowsAgain) {
    Stage stage;
    Node* first = Message::show("Guild opens at level 20");
    stage.advance(1.2);
    EXPECT_EQ(Message::show("Guild opens at level 20"), first);
    // Now 1.4 s after the first call. Being asked for at 1.2 s gave back the same node but did not
    // make it last longer, so a new one is made here.
    stage.advance(0.2);
    EXPECT_NE(Message::show("Guild opens at level 20"), first);
    stage.advance(0.5);
    ASSERT_EQ(stage.scene().childCount(), 1u);
    EXPECT_EQ(stage.scene().children().front()->opacity(), 255);
}

TEST(MarkupBlocks, KeepToTheirWidthAndOnlyNewLinesKeepsEmptyLines) {
    Stage stage;
    const float line = PrintOut("a").height();
    const PrintOut block("alpha beta[/br][/br]wing", {.width = 70, .margin = 4});
    // PrintOut drops the empty line between the two breaks, and the space at which it wrapped
    // stays on the first line. NewLines keeps the empty line, hence four lines below.
    EXPECT_EQ(block.lines(), (std::vector<std::string>{"alpha ", "beta", "wing"}));
    EXPECT_NEAR(block.height(), 3 * (line + 4), 1);
    EXPECT_NEAR(NewLines::create("alpha beta[/br][/br]wing", 70)->height(), 4 * line, 4);
    // Narrower than a character: a line still takes one, so two characters make two lines.
    EXPECT_NEAR(NewLines::create("ab", 1)->height(), 2 * line, 2);
}

} // namespace
} // namespace sortie
