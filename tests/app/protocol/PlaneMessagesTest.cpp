/*
 * Hands single server replies to a client that owns one plane wearing one gun, and checks what
 * they leave in the shared plane, bag, formation, rune, lottery and tactic data. The tests start
 * without a login, from the state that the fixture writes by hand, and the replies hold just the
 * fields under test, so a field left out is part of the case.
 */
#include "app/controller/BagController.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlaneLotteryData.h"
#include "app/data/PlayerData.h"
#include "app/data/TacticData.h"
#include "engine/io/Files.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int jadeSwift = 101014101, autocannon = 11111101, siegeGun = 11116301;
constexpr Int refusal = -2007, success = 1000;

class PlaneMessages : public testing::Test {
protected:
    PlaneMessages() {
        // Plane and gun must name each other: slot 111 holds equipment 5, whose planeId is 1.
        PlaneData.planes[1] = {
            .id = 1, .code = jadeSwift, .type = 10, .place = 8, .equip = {{111, 5}}, .hangerPlace = 1};
        BagData.equipments[5] =
            Equipment::from({{"id", 5}, {"code", autocannon}, {"lv", 3}, {"place", 1}, {"planeId", 1}});
        // Builds the formation from the planes, so it has to follow the assignments above.
        PlaneController::formatPlanesOn();
    }

    SandboxedClient client;
};

TEST_F(PlaneMessages, AnUpdateWithATypeIsWholeAndOneWithoutIsMerged) {
    deliver("Plane_Rising", {{"updatePlane", {{"id", "1"}, {"lv", 4}}}});
    EXPECT_EQ(FormationData.planesOn.at(8).onlineData().lv, 4);
    EXPECT_EQ(BagData.equipments[5].planeId, 1);

    // With a type, the entry replaces plane 1: the place it leaves out falls to 0, which empties
    // the hanger slot and frees the gun, though the code still reads as before. Without one, id 2
    // has no plane to merge into, and none is made.
    deliver("Plane_Rising", {{"updatePlaneList", Value::list({{{"id", 1}, {"type", 10}, {"lv", 5}}, {{"id", 2}}})}});
    const Plane& plane = PlaneData.find(1);
    EXPECT_EQ(std::tuple(plane.lv, plane.place, plane.code), std::tuple(5, 0, jadeSwift));
    EXPECT_EQ(BagData.equipments[5].planeId, 0);
    EXPECT_FALSE(FormationData.planesOnHanger.at(1));
    EXPECT_FALSE(PlaneData.find(2));
}

TEST_F(PlaneMessages, TheLaterMapOfALoginWinsAndARefreshLeavesThePlanesAlone) {
    const Value player{{"planes", {{"7", {{"id", 7}, {"lv", 2}}}}}, {"planeOthers", {{"7", {{"id", 7}, {"exp", 9}}}}}};
    LoginStep::run(LoginOrder::planes, {{}, player, true});
    EXPECT_TRUE(PlaneData.find(1));
    // Only the full login drops plane 1. Plane 7 is then taken from planeOthers alone: exp is 9,
    // and lv is 1 rather than the 2 that planes gave.
    LoginStep::run(LoginOrder::planes, {{}, player, false});
    EXPECT_FALSE(PlaneData.find(1));
    EXPECT_EQ(std::pair(PlaneData.find(7).lv, PlaneData.find(7).exp), std::pair(Int{1}, Int{9}));
}

TEST_F(PlaneMessages, StrengtheningShowsEachOrdinaryPieceBeforeAndAfter) {
    Value result;
    const HeardNotices owner{};
    Global::addNotice(
        Notice::EQUIP_POLIST_SUCCESS, [&](const Value& payload) { result = payload; }, &owner);
    deliver("Equip_Polish", {{"updateEquip", {{"id", 5}, {"code", autocannon}, {"lv", 4}}}});
    // The payload must carry the level from before the reply, although the bag already holds the
    // new one afterwards.
    EXPECT_EQ(result["predata"]["lv"], 3);
    EXPECT_EQ(result["nextdata"]["lv"], 4);
    EXPECT_EQ(BagData.equipments[5].lv, 4);

    BagData.equipments[6] = {.id = 6, .code = siegeGun, .num = 2};
    // A deleted id takes one piece off a stack, 2 to 1 here, while equipment 5, given no count
    // above, disappears.
    deliver("Equip_ComponentUpgrade", {{"deleteIds", Value::list({6, 5})}});
    EXPECT_EQ(BagData.equipments[6].num, 1);
    EXPECT_FALSE(BagData.equipments.contains(5));
}

TEST_F(PlaneMessages, RunesSurviveARefusalAndEveryCopyIsUpdated) {
    deliver("Rune_Draw", {{"bookList", Value::list({{{"id", 1}, {"code", 1002}, {"num", 3}},
                                                    {{"id", 2}, {"code", 2002}, {"num", 1}},
                                                    {{"id", 3}, {"code", 77}, {"num", 1}}})}});
    deliver("Rune_PutOn", {{"feedback", refusal}}, success);
    // Copies are stored one by one: 3 of code 1002 and 1 of code 2002 make 4 entries, and code 77
    // adds none.
    EXPECT_EQ(RuneData.model_data.size(), 4u);
    EXPECT_EQ(BagController::getItemNumInBagData(1002, TOOL_TYPE::RUNE), 3);

    deliver("Plane_Rising", {{"updateBooks", {{"1", {{"id", 1}, {"lv", 2}}}, {"2", {{"id", 2}, {"lv", 2}}}}}});
    for (const RuneEntry& rune : RuneData.model_data) EXPECT_EQ(rune.onlinedata.lv, 2);

    deliver("Rune_PutOnAll", {{"diamond", 5}, {"onBooks", Value::list({{{"id", 2}, {"place", 3}, {"planeId", 1}}})}});
    EXPECT_EQ(RuneController::getRuneRecordFromDataModel(2)->onlinedata.place, 3);
    EXPECT_EQ(PlayerData.diamond, 0);
}

TEST_F(PlaneMessages, EveryRefusedDrawFreesTheButtons) {
    HeardNotices notices{"LOTTERY_RESET_BUTTON_STATE"};
    deliver("PlaneLottery_DrawNew", {{"leftFreeJuniorDrawTimes", 4}});
    deliver("PlaneLottery_DrawNew", Value::map());
    EXPECT_TRUE(notices.take().empty());
    // The refusal sits in the content, so it must count under either envelope, with one notice
    // each time. The 0 it carries is not stored: the count stays 4.
    for (const Int envelope : {success, refusal}) {
        deliver("PlaneLottery_DrawNew", {{"feedback", refusal}, {"leftFreeJuniorDrawTimes", 0}}, envelope);
        EXPECT_EQ(notices.take().size(), 1u);
    }
    EXPECT_EQ(PlaneLotteryData.leftFreeJuniorDrawTimes, 4);
}

TEST_F(PlaneMessages, TheTacticShopCountsDownFromItsLastReset) {
    PlayerData.KAV_SERVER_TIME = 5000500;
    const Value shop{{"tacticShop", {{"2", {{"code", 20013}}}}}, {"tacticShopResetTime", 5000000}};
    deliver("Tactic_ShopRefresh", Value(shop).set("shopType", 3).set("tacticShopRefreshTimes", 2));
    // 500 ms after the reset, 3599 whole seconds are left. A reset at 1 lies about 5000 seconds
    // back, past the whole interval, and gives 0 instead of a negative time.
    EXPECT_EQ(TacticData.recoveryTime, 3599);
    EXPECT_EQ(TacticData.shopList.at(2)["code"], 20013);
    deliver("Tactic_ShopAutoReset", Value(shop).set("tacticShopResetTime", 1));
    EXPECT_EQ(TacticData.recoveryTime, 0);
    EXPECT_EQ(TacticData.tacticShopRefreshTimes, 2);
}

TEST_F(PlaneMessages, NoReplyOfTheWrongShapeDoesHarm) {
    // The list is the hardest kind: its last entry names the existing plane 1, but with a wild
    // place and a number for its equipment.
    const Value nonsense[] = {
        {}, "text", -7, Value::list({1, Value::list(), {{"id", 1}, {"place", 99}, {"equip", 3}}})};
    for (const auto& [key, id] : Files::readJson("protocols.json").entries()) {
        const std::string& name = key.text();
        const auto isOf = [&](const char* feature) { return name.starts_with(feature); };
        if (name.ends_with("_Callback") ||
            std::ranges::none_of(std::array{"Plane", "Equip_", "Rune_", "Tactic_", "Science_", "Treasure_"}, isOf))
            continue;
        for (const Value& field : nonsense) {
            Value content = Value::map();
            for (const char* read : {"books", "bookList", "onBooks", "updateBooks", "updatePlane", "updatePlaneList",
                                     "planeList", "planes", "updateEquip", "updateEquipments", "deleteIds",
                                     "tacticShop", "position", "shopItem", "equipFragments", "retirePlaneIds"})
                content.set(read, field);
            deliver(name, content);
        }
    }
    // Rebuilds the formation from whatever the replies left behind, then runs a rule that reads
    // it.
    PlaneController::formatPlanesOn();
    EXPECT_FALSE(HangerController::checkPlaneEnhanceBtnHint(1));
}

} // namespace
} // namespace sortie
