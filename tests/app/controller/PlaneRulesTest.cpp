/*
 * Covers planes and UAVs from single values up to the formation: reroll ceilings, experience,
 * masteries, texts, fetters, placement, hangar dots and free draws. Units are set up mainly
 * through own, which writes to PlaneData and refreshes the formation, and stocks through hold. In
 * this data a place of 0 means not placed, a positive place is a grid cell, and a negative place
 * lies outside the grid. Several rules treat these three cases differently.
 */
#include "app/controller/FormationController.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlacementController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/PlaneLotteryController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/model/StrengthMasterModel.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace PlaneController;

constexpr Int jadeSwift = 101014101, bronzeCrane = 101014102, riverBlade = 101014103, azureQilin = 101015101;
constexpr Int pilotFish = 403001;

// An id used twice replaces the earlier unit completely, which is how tests move a plane. The
// formation is refreshed before the reference is returned, so fields a caller sets through it come
// after that refresh.
Plane& own(Int id, Int code, Int place = 0) {
    const Int type = SQL::getUAV(code) ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE;
    Plane& unit = PlaneData.planes[id] = {.id = id, .code = code, .type = type, .place = place};
    formatPlanesOn();
    return unit;
}

void hold(Bucket<BagItem>& bucket, Int code, Int num) {
    bucket[code] = {.id = code, .code = code, .num = num};
}

TEST(PlaneRules, TheRerollCeilingFollowsTheLevelAndTheGrade) {
    // The product is cut to a whole number: 1529 × 3.56 = 5443.24 gives 5443.
    const auto ceilingAt = [](Int code, Int reformLv) {
        return static_cast<Int>(SQL::getPlaneReform(code, reformLv)["basicHp"].toDouble() * 3.56);
    };
    EXPECT_EQ(getAttrMax(4, 50, jadeSwift, FLUSH_HP), 5443); // 1529 at reform level 3
    // At level 150 the grade decides which reform row counts: 8 for grade 4 and 12 for grade 5.
    // For the grade 3 plane below, level 1 and level 150 give the same ceiling.
    EXPECT_EQ(getAttrMax(4, 150, jadeSwift, FLUSH_HP), ceilingAt(jadeSwift, 8));
    EXPECT_EQ(getAttrMax(5, 150, azureQilin, FLUSH_HP), ceilingAt(azureQilin, 12));
    EXPECT_EQ(getAttrMax(3, 150, 101013122, FLUSH_ATTACK), getAttrMax(3, 1, 101013122, FLUSH_ATTACK));
    EXPECT_EQ(getAttrMax(4, 50, jadeSwift, 5), 0);
}

TEST(PlaneRules, ExperienceStopsOnePointShortAtThePlayersLevel) {
    // For grade 1, levels 2 to 4 take 20 each and level 5 takes 40.
    EXPECT_EQ(addPlaneXp(30, 1, 1, 5, 10), (ExpPreview{1, 15, 20}));
    // 60 points pay for three steps exactly. The preview then still shows the finished step's 20
    // as the need; one more point switches it to the next step's 40.
    EXPECT_EQ(addPlaneXp(30, 1, 1, 0, 60), (ExpPreview{4, 0, 20}));
    EXPECT_EQ(addPlaneXp(30, 1, 1, 0, 61), (ExpPreview{4, 1, 40}));
    // Reaching the player's level 4 takes 60. The other 40 would complete level 5, so they are
    // held at 39.
    EXPECT_EQ(addPlaneXp(4, 1, 1, 0, 100), (ExpPreview{4, 39, 40}));
    // At the top level the stored 7 and the added 100 both vanish, and no need is given.
    EXPECT_EQ(addPlaneXp(150, 1, 150, 7, 100), (ExpPreview{150, 0}));
    EXPECT_EQ(addUAVResearchExp(1, 0, 100000000), (ExpPreview{16, 0}));
}

TEST(PlaneRules, MasteriesCountTheLowestOfAFullSet) {
    Plane& plane = own(1, jadeSwift, 8);
    // Slot 113 is lowest at 35, which gives mastery 3; its reform level 35 / 3 = 11 gives 11. For
    // the parts, slot 116 decides: level 79 gives 15, and reform level 26 gives 20.
    const std::map<Int, Int> levels{{111, 40}, {113, 35}, {114, 60}, {115, 90}, {116, 79}, {117, 100}};
    for (const auto& [slotType, level] : levels) {
        // The slot number doubles as the id of the piece worn there.
        plane.equip[slotType] = slotType;
        BagData.equipments[slotType] = {.id = slotType, .lv = level, .transformLv = level / 3};
    }
    EXPECT_EQ(getEquipStrenMasterLvById(1), 3);
    EXPECT_EQ(getEquipTransMasterLvById(1), 11);
    EXPECT_EQ(getPartsStrenMasterLvById(1), 15);
    EXPECT_EQ(getPartsTransMasterLvById(1), 20);
    // With one slot empty the mastery falls to 0, not to the lowest of the remaining pieces.
    plane.equip.erase(113);
    EXPECT_EQ(getEquipStrenMasterLvById(1), 0);

    using namespace StrengthMasterModel;
    EXPECT_EQ(getNextRequirementByTypeAndLv(EQUIP_STREN, 0), (Requirement{10, false}));
    // The flag is true once no higher mastery exists; the requirement returned is then that of the
    // last one, 300 for mastery 30.
    EXPECT_EQ(getNextRequirementByTypeAndLv(EQUIP_STREN, 30), (Requirement{300, true}));
    EXPECT_EQ(getNextRequirementByTypeAndLv(EQUIP_TRANS, 18), (Requirement{18, true}));
    EXPECT_EQ(getNextRequirementByTypeAndLv(PARTS_STREN, 17), std::nullopt);
}

TEST(PlaneRules, HelpersLendATenthRoundedUpOfWhatTheyHaveNow) {
    // 15 gives 1.5, rounded up to 2, and 30 gives exactly 3. The plane in cell 8 is no helper, so
    // its 1000 HP add nothing.
    own(1, jadeSwift, -2).hp = 15;
    own(2, bronzeCrane, -6).magicDefense = 30;
    own(3, riverBlade, 8).hp = 1000;
    EXPECT_EQ(calcHelpPlaneAttr(), (HelperBonus{.hp = 2, .magicDefense = 3}));
}

TEST(PlaneRules, TextsOfBuffsFettersAndSkills) {
    EXPECT_EQ(getUAVBuffInfo("1|0,-1;0,1", 1), "Attack+363");
    EXPECT_EQ(getUAVBuffInfo("0", 5), "");
    // The percent sign here is the full-width character; an ASCII one would not compare equal.
    EXPECT_EQ(getDataLink(SQL::getPlaneFetters(1)), "Attack +16％");
    EXPECT_EQ(getDataLink(SQL::getPlaneFetters(2)), "Attack +20％,HP +20％");

    // The opening quote in the table cell is dropped, and both placeholders vanish without leaving
    // a gap.
    const auto skills = Table::parse("id\tdes\n1\t\"Hits{1} and burns{2}.\n");
    for (const Int researchLv : {1, 5})
        EXPECT_EQ(calcSkillDes(skills->getDataById(1), researchLv, 2), "Hits and burns.");
}

TEST(PlaneRules, OnlyUntouchedCopiesAreMaterial) {
    own(1, jadeSwift);
    own(2, jadeSwift).exp = 50;
    own(3, jadeSwift, -1);
    own(4, jadeSwift).useFlushMaterials = {{"120013", 5}};
    own(5, jadeSwift).starTools = {131001};
    own(6, pilotFish).exp = 50;
    own(7, pilotFish).planeId = 1;
    own(8, pilotFish);
    EXPECT_EQ(getPlaneNumCanAbsorb(jadeSwift, 1), 1);
    // Unit 8 is the one that counts: 6 has gained experience and 7 is attached to plane 1.
    EXPECT_EQ(getPlaneNumCanAbsorb(pilotFish, 0), 1);
}

TEST(PlaneRules, AFetterOpensForItsOwnerAndItsMembersUnlessOneIsReplaced) {
    constexpr Int fetter = 3; // The Jade Swift's, with the River Blade and the Azure Qilin.
    own(1, jadeSwift, 8);
    own(2, riverBlade, 7);
    EXPECT_FALSE(getPlaneOpenFetters(jadeSwift).contains(fetter));
    // The last argument is the place the plane would take. In cell 1 the Azure Qilin completes the
    // set; in cell 8 it would push out the Jade Swift, which owns the fetter.
    EXPECT_TRUE(getPlaneOpenFetters(azureQilin, true, 1).contains(fetter));
    EXPECT_FALSE(getPlaneOpenFetters(azureQilin, false, 8).contains(fetter));

    // A member at place -1 is enough to complete the set, though it is not in the grid.
    own(3, azureQilin, -1);
    EXPECT_TRUE(getPlaneOpenFetters(jadeSwift).contains(fetter));
    EXPECT_FALSE(getPlaneOpenFetters(jadeSwift, false, 7).contains(fetter));

    // The same does not hold for the owner: with the Jade Swift at -2 the fetter closes for it and
    // for the River Blade.
    own(1, jadeSwift, -2);
    EXPECT_FALSE(getPlaneOpenFetters(riverBlade).contains(fetter));
    EXPECT_FALSE(getPlaneOpenFetters(jadeSwift, true).contains(fetter));
}

TEST(PlaneRules, AJointAttackNeedsItsPartnersInTheMainGrid) {
    // Takes the first plane whose partner list is text. The result is dereferenced unchecked, so
    // the table must contain such a row.
    const Row leader = *std::ranges::find_if(SQL::getPlane(), [](Row row) { return row["comList"].isText(); });
    const Int partner = resetFettersData(leader.id(), getMonsterCode(leader["comList"].toText())).front();
    // Place -1, which was enough for a fetter, does not count for a joint attack.
    own(1, partner, -1);
    EXPECT_EQ(getComListNum(leader), 0);
    own(1, partner, 3);
    EXPECT_EQ(getComListNum(leader), 1);
    // Naming the partner as second argument leaves it out of the count.
    EXPECT_EQ(getComListNum(leader, partner), 0);
}

TEST(FormationRules, PlacesOpenByLevelAndAreOfferedFromTheCentre) {
    using namespace FormationController;
    formatPlaneOpen();
    EXPECT_EQ(FormationData._plansOpen, (std::array<Int, 6>{0, 0, 0, 8, 14, 24}));
    PlayerData.lv = 8;
    // The list holds the places already taken, and the question is whether one more unit may join.
    // Place -1 is not counted, so a fourth unit is asked for, which level 8 allows. With four
    // cells taken the fifth needs level 14.
    EXPECT_TRUE(isOpenedPlane(Value::list({8, 7, 9, -1})));
    EXPECT_EQ(isOpenedPlane(Value::list({8, 7, 9, 3})).neededLv, 14);
    // With six units no level would help, so the refusal carries a needed level of 0.
    const Admission full = isOpenedPlane(Value::list({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(full || full.neededLv);

    own(1, jadeSwift, 8);
    own(2, pilotFish, 7);
    EXPECT_EQ(selectEmptyPlanePlace(), 9);
    EXPECT_EQ(FormationData.planesOn.at(7).localData, SQL::getUAV(pilotFish));
}

TEST(FormationRules, AUAVIsOneOfTheSixUnitsAndTakesTheirFirstFreeCell) {
    using namespace PlacementController;
    constexpr Int planeCodes[] = {jadeSwift, bronzeCrane, riverBlade, azureQilin, 101015102, 101015103, 101025105};
    const struct {
        std::vector<Int> planeCells; // in hangar slot order
        Int uavCell;                 // 0: no UAV flies
        std::optional<Int> given;
        // A flying UAV counts towards the six. Four planes and a UAV in 13 leave cell 12 for a
        // fighter, while five planes and a UAV leave none. A UAV sent while another flies takes
        // over its cell, even beside six planes, unless a cell is given.
        Int uavPlace, fighterPlace; // a UAV sent, and a plane for the first empty hangar slot
    } cases[] = {
        {{8, 7, 9, 3, 13}, 0, {}, 12, 12}, {{8, 7, 9, 3, 13, 12}, 0, {}, 0, 0}, {{8, 7, 9, 3, 13, 12}, 0, 2, 0, 0},
        {{8, 7, 9, 3, 13}, 2, {}, 2, 0},   {{8, 7, 9, 3, 13}, 12, 14, 14, 0},   {{8, 7, 9, 3}, 13, {}, 13, 12},
        {{8, 7, 9}, 0, 4, 4, 3},           {{8, 7, 9, 3, 13, 12}, 2, {}, 2, 0},
    };
    for (const auto& [planeCells, uavCell, given, uavPlace, fighterPlace] : cases) {
        // Cases differ in how many planes they have, so leftovers from a longer one would fill
        // cells in a shorter one.
        PlaneData.planes.clear();
        for (Int slot = 1; slot <= std::ssize(planeCells); ++slot)
            own(slot, planeCodes[slot - 1], planeCells[slot - 1]).hangerPlace = slot;
        own(10, pilotFish, uavCell);
        // The spare UAV, which is not placed.
        own(11, pilotFish);
        const std::string label = fmt::format("{} planes, UAV in {}", planeCells.size(), uavCell);
        EXPECT_EQ(uavVacancy(given).place, uavPlace) << label;
        EXPECT_EQ(fighterVacancy({}, {}).place, fighterPlace) << label;
    }
}

TEST(FormationRules, AUAVsReachEndsAtTheEdgeOfTheGrid) {
    using Reach = std::map<Int, Int>;
    const Row uav = SQL::getUAV(pilotFish);
    // Cells run in rows of five, and the reach is one cell back and three ahead: 8 - 5, 8 + 4, 8 +
    // 5 and 8 + 6. From cell 5 the cell behind would be 0, and 11 would wrap into the next row, so
    // both are dropped.
    EXPECT_EQ(FormationController::getUavBuffReach(8, uav), (Reach{{8, 0}, {3, 3}, {12, 3}, {13, 3}, {14, 3}}));
    EXPECT_EQ(FormationController::getUavBuffReach(5, uav), (Reach{{5, 0}, {9, 3}, {10, 3}}));
}

TEST(HangarDots, ExperienceItemsAreChosenLargestFirstAndOvershootByOne) {
    const struct {
        Int small, large, target, total;
    } cases[] = {{3, 1, 250, 300}, {2, 1, 250, 1000}, {2, 0, 250, 200}, {5, 2, 1200, 1200}, {5, 2, 0, 0}};
    // For 250, three small items give 300 and the large one is left alone. With two small ones,
    // 200 is too little, so a single large one is taken instead. If everything together falls
    // short, as with 200, the total is what there is.
    for (const auto& [small, large, target, total] : cases) {
        std::vector<HangerController::ExpItem> items{{100, small}, {1000, large}};
        EXPECT_EQ(HangerController::getTotalExpByExpItemList(items, target), total) << small << " " << target;
    }
}

TEST(HangarDots, AnOpenSlotWantsASpareUnit) {
    // Fills in the opening levels of the places before the hints are asked for.
    FormationController::formatPlaneOpen();
    own(1, jadeSwift, 8).hangerPlace = 1;
    EXPECT_FALSE(HangerController::checkCityHangarHint());
    own(2, bronzeCrane);
    EXPECT_TRUE(HangerController::checkCityHangarHint());
    // The question about one slot is narrower than the city dot: slot 1 is already filled, and
    // slot 4 gets no hint despite the spare plane.
    EXPECT_FALSE(HangerController::checkPlaneOnHint(1));
    EXPECT_FALSE(HangerController::checkPlaneOnHint(4));
}

TEST(HangarDots, LevellingAndStrengtheningStopAtTheirCaps) {
    // Gold and experience items are plentiful, so the levels decide. The plane at 36 may rise
    // while the player is at 37, and no longer once the player is at 36 too.
    PlayerData.lv = 37;
    PlayerData.gold = 10000000;
    hold(BagData.tools, CNSM_CODE::EXP_L, 100);
    Plane& plane = own(1, jadeSwift, 8);
    plane.lv = 36;
    plane.equip[111] = 5;
    Equipment& weapon = BagData.equipments[5] = {.id = 5, .code = 11111101, .lv = 69, .place = 1, .planeId = 1};
    EXPECT_TRUE(HangerController::checkPlaneUpgradeHint(1));
    EXPECT_TRUE(HangerController::checkPlaneEquipHint(1, 1));
    weapon.lv = 70;
    PlayerData.lv = 36;
    EXPECT_FALSE(HangerController::checkPlaneUpgradeHint(1));
    EXPECT_FALSE(HangerController::checkPlaneEquipHint(1, 1));
}

TEST(HangarDots, AStarToolIsComposableThroughOtherRecipes) {
    using HangerController::getStateAndRecordToolsByCode, HangerController::ToolState;
    hold(BagData.materials, 131001, 5);
    hold(BagData.materials, 131002, 5);
    // Five of each lower tool are not enough on their own; a single 131003 completes the way to
    // 133001.
    EXPECT_EQ(getStateAndRecordToolsByCode(133001), ToolState::missing);
    hold(BagData.materials, 131003, 1);
    EXPECT_EQ(getStateAndRecordToolsByCode(133001), ToolState::composable);
    EXPECT_EQ(getStateAndRecordToolsByCode(131003), ToolState::held);
}

TEST(DrawRules, AFreeDrawComesEveryFiveMinutesWhileAnyIsLeft) {
    PlaneLotteryData.leftFreeJuniorDrawTimes = 1;
    EXPECT_TRUE(PlaneLotteryController::checkCityProductHint());
    PlaneLotteryData.lastFreeJuniorDrawTime = 1000000;
    // One millisecond short of 1000000 + 300000, so a wait of 1 remains. The next tick makes
    // exactly five minutes, which already counts as due.
    PlayerData.KAV_SERVER_TIME = 1299999;
    EXPECT_EQ(PlaneLotteryController::getFreeJuniorWait(), 1);
    EXPECT_FALSE(PlaneLotteryController::checkNormalHint());
    ++PlayerData.KAV_SERVER_TIME;
    EXPECT_TRUE(PlaneLotteryController::checkNormalHint());
    // The time is still due, but with no free draws left the dot goes out.
    PlaneLotteryData.leftFreeJuniorDrawTimes = 0;
    EXPECT_FALSE(PlaneLotteryController::checkNormalHint());
}

} // namespace
} // namespace sortie
