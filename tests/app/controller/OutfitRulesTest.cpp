/*
 * Checks the rules for what a plane can wear: level caps and attributes of equipment, feeding and
 * fitting of runes, and the dots and costs of tactics. Fixtures go straight into PlaneData,
 * BagData, RuneData and PlayerData, and the controllers look them up by id. A fitted piece is
 * linked from both sides, by the plane's equip map and by the piece's own planeId. Some expected
 * values are read from the SQL tables, so those checks follow the tables when they change.
 */
#include "app/controller/BagController.h"
#include "app/controller/EquipController.h"
#include "app/controller/RuneController.h"
#include "app/controller/TacticsController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using Amounts = std::map<Int, Int>;

constexpr Int autocannon = 11111101, redAutocannon = 11111111, siegeGun = 11116301;

TEST(EquipmentRules, APlaneHoldsDownWhatItWears) {
    using namespace EquipController;
    // Level 90 allows 270, three per plane level; at 120 the same rate would give 360, but the cap
    // stops at 300.
    EXPECT_EQ(getEquipmentMaxLv(120, 6), 300);
    EXPECT_EQ(getEquipmentMaxLv(90, 6), 270);
    EXPECT_EQ(getComponentMaxLv(10, 3), 2);
    // The last part level is open to a plane of the highest level, and only to it.
    for (Int grade = ITEM_QUALITY::BLUE; grade <= ITEM_QUALITY::RED; ++grade) {
        EXPECT_EQ(getComponentMaxLv(PlaneState::PLANE_MAX_LEVEL, grade), BagState::COMPONENT_UPGRADE_MAX);
        EXPECT_LT(getComponentMaxLv(PlaneState::PLANE_MAX_LEVEL - 1, grade), BagState::COMPONENT_UPGRADE_MAX);
    }

    // Names plane 1 before that plane exists, which is why the first lookup gives nullopt. That
    // check has to stay ahead of the line that creates the plane.
    const Equipment weapon{.code = redAutocannon, .lv = 200, .transformLv = 18, .planeId = 1};
    EXPECT_EQ(getEquipVirtualInfo(weapon), std::nullopt);
    const Plane& plane = PlaneData.planes[1] = {.id = 1, .grade = 4, .lv = 50};
    // The plane's grade 4 and level 50 hold the weapon down: level 200 counts as 100 and reform
    // level 18 as 8.
    EXPECT_EQ(getEquipVirtualInfo(weapon), (EquipState{redAutocannon, 4, 100, 8, 1}));
    const Int cap = getComponentMaxLv(50, 3);
    // This part names no plane, so the plane is passed in. Level 80 drops to the part cap, and
    // reform level 17 to a quarter of that cap in whole numbers.
    EXPECT_EQ(getEquipVirtualInfo({.code = siegeGun, .lv = 80, .transformLv = 17}, plane),
              (EquipState{siegeGun, 3, cap, cap / 4, cap / 4}));
}

TEST(EquipmentRules, AttributesOfStrengtheningAndReform) {
    using namespace EquipController;
    EXPECT_EQ(getEquipStrengthenAttrTbl({.code = autocannon, .lv = 11}).value, (Amounts{{PLANE_ATTR::ATTACK, 150}}));
    const AttrTable reform = getEquipTransformAttrTbl({.code = autocannon, .grade = 1});
    EXPECT_EQ(reform.value, (Amounts{{PLANE_ATTR::ATTACK, 10}}));
    EXPECT_EQ(reform.percent, (Amounts{{PLANE_ATTR::CRIT, 1}}));
    // at() throws on a missing key, so this also checks that an unreformed part lists crit with an
    // amount of 0.
    EXPECT_EQ(getEquipTransformAttrTbl({.code = siegeGun}).percent.at(PLANE_ATTR::CRIT), 0);
    EXPECT_EQ(getEquipTransformAttrTbl({.code = siegeGun, .transformLv = 3}).percent.at(PLANE_ATTR::CRIT),
              3 * SQL::getEquip(siegeGun)["critResearch"].toInt());

    EXPECT_EQ(getChangeAttributeValue({{"hp", 10}}, {{"hp", 25}}), "HP+15 ");
    // One change is reported: the hit gain appears and the HP gain of 15 does not. An attribute
    // missing from the old set counts as 0, and 250 reads as 2.5%. The trailing space is part of
    // the text.
    EXPECT_EQ(getChangeAttributeValue({{"hp", 10}}, {{"hp", 25}, {"hitEffect", 250}}), "Hit+2.5% ");
    EXPECT_EQ(getChangeAttributeValue({{"hp", 10}}, {{"hp", 10}}), "");
}

TEST(EquipmentRules, OnlyAFittedPieceBelowItsCapNeedsMaterials) {
    PlaneData.planes[1] = {.id = 1, .type = TOOL_TYPE::PLANE, .lv = 10, .place = 8, .equip = {{111, 5}}};
    Equipment& weapon = BagData.equipments[5] = {.id = 5, .code = autocannon, .planeId = 1};
    const Int material = SQL::getEquipTransform(111, 2, 0)["code1"].toInt();
    EXPECT_TRUE(BagController::isEquipMaterialInNeed(material));
    // At plane level 10 a reform level of 6 leaves no further step, so the material list is empty.
    weapon.transformLv = 6;
    EXPECT_TRUE(EquipController::getEquipmentTransformMaterials(5).empty());
    // weapon refers to the entry in the bag, so this replaces the piece there and puts its reform
    // level back to the default. The cap can then no longer explain the answer: the missing
    // planeId does, although the plane still lists piece 5.
    weapon = {.id = 5, .code = autocannon};
    EXPECT_FALSE(BagController::isEquipMaterialInNeed(material));
}

// The parameters end in planeId and then slot, while the stored record wants the slot first. A
// plane of 0 means the rune is not fitted.
void ownRune(Int id, Int code, Int level = 0, Int planeId = 0, Int slot = 0) {
    RuneData.model_data.push_back({{id, code, level, 0, slot, planeId}, SQL::getBook(code)});
}

TEST(RuneRules, FeedingLandsOnBetweenAndBeyondLevels) {
    using namespace RuneController;
    // Feeding exactly the difference between two totals lands on level 12 with nothing left over.
    EXPECT_EQ(getLvAfterEatRune(3, getTotalExp(3, 0), getTotalExp(3, 12) - getTotalExp(3, 0)), (RuneLevel{12, 0}));
    EXPECT_EQ(getLvAfterEatRune(3, getTotalExp(3, 12), 1), (RuneLevel{12, 1}));
    // At the top level the surplus point is not kept; the remainder reads as the full experience
    // of the last row.
    EXPECT_EQ(getLvAfterEatRune(3, getTotalExp(3, RuneState::maxLv), 1),
              (RuneLevel{RuneState::maxLv, SQL::getBookUpgrade(3, RuneState::maxLv)["exp"].toInt()}));
}

TEST(RuneRules, AmountsAreExact) {
    const auto runes = Table::parse("id\tk\thp\n1\t2000\t50\n");
    // k counts in ten-thousandths per level: 50 + 50 × 0.2 × 18 = 230. A result cut down from
    // 229.99 would fail here.
    EXPECT_EQ(RuneController::getRuneAmount(runes->getDataById(1), "hp", 18), 230);
    EXPECT_EQ(RuneController::getRuneAttriValue(8005, 1).at(0).attriValue, "2.4% ");
}

TEST(RuneRules, CandidatesComeBetterThenOtherTypesThenWorse) {
    ownRune(1, 1003, 0, 7, 1);
    ownRune(2, 2003, 0, 7, 2);
    ownRune(3, 1003);          // no better than the slot's
    ownRune(4, 3005);          // another type
    ownRune(5, 1003, 1);       // better
    ownRune(6, 2005);          // its type is on the plane
    ownRune(7, 1001);          // only for feeding
    ownRune(8, 4005, 0, 9, 1); // on another plane
    std::vector<Int> ids;
    for (const RuneEntry& rune : RuneController::getCanEquipRuneList(7, 1)) ids.push_back(rune.onlinedata.id);
    // The three were added as 3, 4, 5, so the reversed order shows that the list is sorted by
    // group and not by age.
    EXPECT_EQ(ids, (std::vector<Int>{5, 4, 3}));
}

TEST(RuneRules, OneKeyFittingReusesTheRuneItReplaces) {
    PlayerData.lv = 65;
    ownRune(1, 1002, 0, 7, 1);
    ownRune(2, 2003, 0, 7, 2);
    ownRune(3, 3005);
    ownRune(4, 2004);
    ownRune(5, 3004);
    const RuneController::Fitting fitting = RuneController::getPutOnAllData(7);
    // Rune 3 pushes rune 1 out of slot 1, and rune 1 then fills the empty slot 3. Rune 5 stays in
    // the bag because rune 3 already brings its type.
    EXPECT_EQ(fitting.onBooks, (Amounts{{1, 3}, {2, 4}, {3, 1}}));
    EXPECT_EQ(fitting.changedSlots, (std::vector<Int>{1, 2, 3}));
}

TEST(TacticRules, DotsCostsAndReplacing) {
    using namespace TacticsController;
    PlayerData.lv = 100;
    BagData.tactics = Resource::initTacticsData(Value::list({{{"id", 20014}, {"lv", 10}, {"num", 99}, {"place", 1}},
                                                             {{"id", 20023}, {"lv", 2}, {"num", 3}, {"place", 2}},
                                                             {{"id", 20015}, {"lv", 1}, {"num", 1}}}));
    // 99 copies of a level 10 tactic light no dot, nor does the spare 20015 while the third place
    // is shut.
    EXPECT_FALSE(checkTacticsHint());
    PlayerData.isOpenTac3 = true;
    EXPECT_TRUE(checkEmptyPlace());
    // The fourth copy makes the level 2 tactic upgradable.
    ++BagData.tactics[20023].num;
    EXPECT_TRUE(checkCanUpgrade());
    EXPECT_EQ(getReturnAmount(3, 3), 6);
    EXPECT_TRUE(checkCanReplace(20015, 5));
    EXPECT_FALSE(checkCanReplace(20013, 3));
}

} // namespace
} // namespace sortie
