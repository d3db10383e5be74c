/*
 * Checks the rules behind raids, the expedition board and the oilfield tower. Some tests call pure
 * rule functions with plain numbers; others deliver replies and then look at what RaiderData,
 * ExpeditionData or the oilfield rules make of them. A recurring concern is partial replies: what
 * a reply does not name has to survive it.
 */
#include "app/controller/ExpeditionRules.h"
#include "app/controller/OilfieldRules.h"
#include "app/controller/RaiderController.h"
#include "app/data/BagData.h"
#include "app/data/ExpeditionData.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/data/RaiderData.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Rebuilding without an argument keeps the selection on its part rather than on its position. The
// fragment adds a grade 5 part at the front of the list, so curIndex moves to 4 and isIndexChanged
// reports the move.
TEST(Raids, TheSelectionFollowsItsPart) {
    RaidPartList parts;
    parts.rebuild({{"type", "117"}});
    ASSERT_EQ(parts.equipList.size(), 4u);
    EXPECT_EQ(parts.selected()->code, 11117301);

    BagData.fragments[1] = {.id = 1, .code = 151165011, .type = TOOL_TYPE::ZBSP, .num = 1};
    parts.rebuild();
    EXPECT_EQ(parts.curIndex, 4);
    EXPECT_TRUE(parts.isIndexChanged);
    // A copy, because the list it comes from is rebuilt below while the part is still needed to
    // consume its fragment.
    const RaidPart best = parts.equipList.front();
    EXPECT_EQ(best.grade, 5);
    EXPECT_EQ(best.fragmentsList.front().num, 1);
    // One fragment is enough to list the part, but not to complete it.
    EXPECT_FALSE(best.isComplete());

    parts.curIndex = 1;
    RaiderController::consumeFragments(best);
    parts.rebuild();
    EXPECT_EQ(parts.selected()->code, 11116301);
}

// The second reply replaces fighter2 and leaves fighter1 in place; highFighter stays empty because
// neither reply names a third. Names arrive URL-encoded, so the plus becomes a space. The gold in
// this reply is not applied to PlayerData.
TEST(Raids, ASearchReplacesOnlyTheOpponentsThatItNames) {
    Stage stage;
    deliver("Raider_GetList", {{"fighter1", {{"name", "Red+Baron"}}}, {"fighter2", {{"name", "Old"}}}});
    deliver("Raider_GetList", {{"fighter2", {{"name", "New"}}}, {"gold", 5}});
    EXPECT_EQ(RaiderData.lowFighter->name, "Red Baron");
    EXPECT_EQ(RaiderData.midFighter->name, "New");
    EXPECT_FALSE(RaiderData.highFighter);
    EXPECT_EQ(PlayerData.gold, 0);
}

// The first argument is the field where the walk ends, the second the number of steps, and the
// path includes the starting field. Four steps ending on 3 therefore began on 17 and passed from
// 18 to 1.
TEST(Expedition, WalksRoundTheRingAndPricesRefreshes) {
    using ExpeditionRules::walkTo;
    EXPECT_EQ(walkTo(1, 1), (std::vector<Int>{18, 1}));
    EXPECT_EQ(walkTo(3, 4), (std::vector<Int>{17, 18, 1, 2, 3}));
    // Steps are capped at six, which with the starting field makes seven entries.
    EXPECT_EQ(walkTo(5, 1000000).size(), 7u);
    for (const auto& [n, cost] : {std::pair{10, 20}, {11, 40}, {31, 60}, {51, 60}})
        EXPECT_EQ(ExpeditionRules::getRefreshCost(n), cost);
}

// The index 99 is held to the last field, 18. The store from the earlier purchase stays, and so do
// the 14 points, which neither reply mentions.
TEST(Expedition, ARollKeepsWhatItsReplyLeavesOut) {
    SandboxedClient client;
    client.logIn("5");
    deliver("Expedition_ItemBuy", {{"expeditionStore", {{"2420001", 2}}}});
    deliver("Expedition_Dice", {{"expeditionIdx", 99}});
    EXPECT_EQ(ExpeditionData.expeditionIdx, 18);
    EXPECT_EQ(ExpeditionData.expeditionStore[2420001], 2);
    EXPECT_EQ(ExpeditionData.expeditionPoint.size(), 14u);
}

// Floor 7 lies on the second page, which starts at 6 and uses map 2. Floor 151 still shows the
// page from 146, while its map is counted on to 1.
TEST(Oilfield, ShowsFiveFloorsAPageOnAlternatingMaps) {
    const struct {
        Int floor, firstOfPage, map;
    } cases[] = {{3, 1, 1}, {7, 6, 2}, {10, 6, 2}, {11, 11, 1}, {25, 21, 1}, {150, 146, 2}, {151, 146, 1}};
    for (const auto& given : cases) {
        EXPECT_EQ(OilfieldRules::getCurTollgateList(given.floor).front().id(), given.firstOfPage);
        EXPECT_EQ(OilfieldRules::getMapIndex(given.floor), given.map);
    }
}

// The reply changes both counters but raises one notice. With two resets bought there is none left
// to sell, which the price expresses as nullopt and not as 0.
TEST(Oilfield, SellsAsManyResetsAsTheVipLevelAllows) {
    Stage stage;
    HeardNotices notices{"OILFIELD_TOWER_RESET_TIMES_CHANGE"};
    EXPECT_EQ(OilfieldRules::getResetsLeft(), 2);
    EXPECT_EQ(OilfieldRules::getResetsPerDay(), 3);
    EXPECT_EQ(OilfieldRules::getResetPrice(), 50);
    deliver("OilField_BuyResetTimes", {{"freeTowerResetTimes", 1}, {"buyTowerResetTimes", 2}});
    EXPECT_EQ(OilfieldRules::getResetsLeft(), 1);
    EXPECT_EQ(OilfieldRules::getResetPrice(), std::nullopt);
    EXPECT_EQ(notices.take().size(), 1u);
}

} // namespace
} // namespace sortie
