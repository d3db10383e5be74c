/*
 * Builds an Estimate of what a retired, reborn or dismantled unit gives back, then checks which
 * owned units the recycling screen offers. In the first group of tests, catalogue starts an
 * Estimate for one goods type, one of the add functions books a single unit into it, and the
 * amounts are read back by item code. The second group writes units straight into the shared
 * PlaneData and BagData and compares the ids that candidates returns. Expected amounts that depend
 * on a table are read from the same row the tested code uses.
 */
#include "app/controller/DecomposeController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/TacticsController.h"
#include "app/data/BagData.h"
#include "app/data/Codes.h"
#include "app/data/PlaneData.h"
#include "app/db/SQL.h"

#include <gtest/gtest.h>

namespace sortie::DecomposeController {
namespace {

constexpr Int gradeUpUAV = 405001, siegeGun = 11116301;
// pilotFish is a UAV, unlike the three planes beside it: own finds it in the UAV table, so it has
// to stay out of the plane lists.
constexpr Int jadeSwift = 101014101, bronzeCrane = 101014102, riverBlade = 101014103, pilotFish = 403001;

Int firstPlane() {
    return (*SQL::getPlane().begin()).id();
}

// A code missing from the estimate counts as 0, just like an entry whose amount is 0.
Int amountOf(const Estimate& estimate, Int code) {
    const auto found = estimate.find(code);
    return found == estimate.end() ? 0 : found->second.num;
}

// The split takes as many of the largest size as fit, then goes on with the remainder. 185 in
// sizes 100, 50 and 20 gives one 100 (85 left), one 50 (35 left) and one 20, and the last 15 are
// lost.
TEST(ReturnEstimate, ExperienceSplitsIntoThreeSizesAndTheRestIsLost) {
    const struct {
        Int exp;
        std::array<Int, 3> units, counts;
    } cases[] = {
        {10000 + 2 * 1000 + 3 * 100 + 45, {10000, 1000, 100}, {1, 2, 3}},
        {0, {10000, 1000, 100}, {0, 0, 0}},
        {99, {10000, 1000, 100}, {0, 0, 0}},
        {185, {100, 50, 20}, {1, 1, 1}},
    };
    for (const auto& [exp, units, counts] : cases) EXPECT_EQ(splitExp(exp, units), counts) << exp;
}

TEST(ReturnEstimate, AnUntouchedPlaneGivesOnlyItsCoinsOrItsFragments) {
    const Plane plane{.code = firstPlane(), .lv = 1};
    const Row row = SQL::getPlane(plane.code);

    Estimate retired = catalogue(G_TYPE_2);
    addPlane(retired, plane, false);
    // The whole list is compared, so a plane without growth must add nothing beside its coins; one
    // more entry would fail the test.
    EXPECT_EQ(obtained(retired),
              (std::vector<Goods>{{CNSM_CODE::PF_COIN, TOOL_TYPE::COST, row["retireHigh"].toInt()}}));

    Estimate reborn = catalogue(G_TYPE_3);
    // The last argument swaps the payout: true gives the plane's own fragments, as many as needNum
    // of the fragment's row, in place of the retireHigh coins.
    addPlane(reborn, plane, true);
    const Int fragment = row["fragment"].toInt();
    EXPECT_EQ(obtained(reborn),
              (std::vector<Goods>{{fragment, TOOL_TYPE::ZJSP, SQL::getPlaneFragment(fragment)["needNum"].toInt()}}));
}

TEST(ReturnEstimate, APlanesExperienceReturnsAsGoldAndItems) {
    Estimate estimate = catalogue(G_TYPE_2);
    addPlane(estimate,
             {.code = firstPlane(), .lv = 1, .exp = 12345, .useFlushMaterials = {{"120013", 7}, {"100002", 5}}}, false);
    // The 12345 experience counts twice, once as the same amount of gold and once as items: one
    // large (10000), two medium (2000), three small (300), with 45 lost. The used material 100002
    // is gold itself, so its 5 join that sum.
    EXPECT_EQ(amountOf(estimate, ATTR_CODE::GOLD), 12345 + 5);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::EXP_L), 1);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::EXP_M), 2);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::EXP_S), 3);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::FLUSH), 7);
}

TEST(ReturnEstimate, APartGivesBackItsReformSteps) {
    Estimate estimate = catalogue(G_TYPE_4);
    // Two reform steps are paid back. The part itself comes back once, and the steps add 0 and 1
    // further copies, 30 and 50 reform items, and 15600 and 31100 gold.
    addPart(estimate, {.code = siegeGun, .lv = 1, .transformLv = 2});
    EXPECT_EQ(amountOf(estimate, siegeGun), 1 + 0 + 1);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::FTREFORM), 30 + 50);
    // The key of the experience row is the grade with the digit 1 written behind it, joined as
    // text: grade 5 would give 51. Adding numbers instead would reach another row.
    const Row expRow = SQL::getComponentExp(Value(SQL::getEquip(siegeGun)["grade"].toText() + "1").toInt());
    EXPECT_EQ(amountOf(estimate, ATTR_CODE::GOLD), 15600 + 31100 + expRow["totalExp"].toInt() - expRow["exp"].toInt());
}

TEST(ReturnEstimate, AUAVGivesBackEveryGradeItRose) {
    Estimate estimate = catalogue(G_TYPE_6);
    // Both levels are 0, so what comes back can stem only from the code, which stands for a raised
    // grade, and from the 185 points of research experience.
    addUAV(estimate, {.code = gradeUpUAV, .type = TOOL_TYPE::UAV, .lv = 0, .researchLv = 0, .researchExp = 185});
    EXPECT_EQ(amountOf(estimate, ATTR_CODE::DIAMOND), 150);
    EXPECT_EQ(amountOf(estimate, 120056), 2);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::UAV_BLACK_CASE), 4);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::UAV_UP_GRADE), 56);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::UAV_RESEARCH_L), 1);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::UAV_RESEARCH_S), 1);
}

TEST(ReturnEstimate, ATacticReturnsItsCopiesAndThoseThatItsLevelsCost) {
    const Row tactic = *SQL::getPlayerSkill().begin();
    const Int decompose = tactic["decompose"].toInt(), grade = tactic["grade"].toInt();
    // With a yield of 0 both sides of the comparison below would be 0, and the loop would prove
    // nothing.
    ASSERT_GT(decompose, 0);
    for (const Int level : {0, 1, 3}) {
        Estimate estimate = catalogue(G_TYPE_8);
        addTactic(estimate, tactic.id(), level, 5);
        // Levels 0 and 1 have cost no copies, so there the five owned ones are the whole return.
        // From level 2 on, the copies spent on levelling are added before multiplying by the
        // yield.
        const Int spent = level > 1 ? TacticsController::getReturnAmount(grade, level) : 0;
        EXPECT_EQ(amountOf(estimate, CNSM_CODE::TACTICS_FRAGMENT), (5 + spent) * decompose) << level;
    }
}

// ---- What the recycling screen lists

Plane& own(Int id, Int code, Int place = 0) {
    const Int type = SQL::getUAV(code) ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE;
    // Writing to an id that is already taken replaces the unit held there.
    Plane& unit = PlaneData.planes[id] = {.id = id, .code = code, .type = type, .place = place};
    PlaneController::formatPlanesOn();
    // The caller gets the stored unit itself and can set further fields through it, but these
    // change after formatPlanesOn has run.
    return unit;
}

std::vector<Int> idsOf(const std::vector<DecomposeCandidate>& list) {
    std::vector<Int> ids;
    for (const DecomposeCandidate& entry : list) ids.push_back(entry.id());
    return ids;
}

TEST(RecyclingCandidates, PlanesToRetireStandingInARowAreHiddenByTheirCode) {
    own(1, jadeSwift);
    own(2, jadeSwift, 8);    // the same code on the grid hides the idle copy too
    own(3, bronzeCrane, -1); // a helper
    own(4, riverBlade);
    own(5, pilotFish);
    // Ids 1 and 2 share a code that stands on the grid, 3 is a helper and 5 is a UAV, which leaves
    // 4.
    EXPECT_EQ(idsOf(candidates(G_TYPE_2, true)), (std::vector<Int>{4}));
    const std::vector<DecomposeCandidate> all = candidates(G_TYPE_2, false);
    // With the toggle off the placed planes come back, but the UAV still doesn't belong here: four
    // of the five units.
    EXPECT_EQ(all.size(), 4u);
    for (const DecomposeCandidate& entry : all) EXPECT_EQ(entry.place(), PlaneData.planes[entry.id()].place);
    // Rebirth lists every plane, whatever the toggle.
    EXPECT_EQ(candidates(G_TYPE_3, true).size(), 4u);
}

TEST(RecyclingCandidates, FragmentsAreHiddenOnlyForPlanesOnTheMainGrid) {
    own(1, jadeSwift, 8);
    own(2, bronzeCrane, -1);
    const Int onGrid = SQL::getPlane(jadeSwift)["fragment"].toInt();
    const Int helping = SQL::getPlane(bronzeCrane)["fragment"].toInt();
    BagData.planes[1] = {.id = 1, .code = onGrid, .type = TOOL_TYPE::ZJSP, .num = 3};
    BagData.planes[2] = {.id = 2, .code = helping, .type = TOOL_TYPE::ZJSP, .num = 3};
    // A stack of 0 is listed in neither case, so the full list below has two entries and not
    // three.
    BagData.planes[3] = {.id = 3, .code = helping, .type = TOOL_TYPE::ZJSP, .num = 0};
    EXPECT_EQ(idsOf(candidates(G_TYPE_5, true)), (std::vector<Int>{2}));
    EXPECT_EQ(candidates(G_TYPE_5, false).size(), 2u);
    // A fragment reports place 0, although the plane it belongs to stands at -1.
    EXPECT_EQ(candidates(G_TYPE_5, true).front().place(), 0);
}

TEST(RecyclingCandidates, WhatIsFittedCarriedOrUntouchedStaysOut) {
    own(1, pilotFish);
    // A planeId marks the UAV as carried by a plane, which keeps it off the list.
    own(2, pilotFish).planeId = 7;
    EXPECT_EQ(idsOf(candidates(G_TYPE_6, true)), (std::vector<Int>{1}));

    BagData.equipments[1] = {.id = 1, .code = siegeGun, .lv = 1};
    BagData.equipments[2] = {.id = 2, .code = siegeGun, .lv = 4};
    BagData.equipments[3] = {.id = 3, .code = siegeGun, .lv = 4, .place = 1};
    // Part 1 is still at level 1 and part 3 is fitted at place 1, so the levelled, loose part 2
    // remains.
    EXPECT_EQ(idsOf(candidates(G_TYPE_4, true)), (std::vector<Int>{2}));

    // Tactics in no slot, the best grade first, then the highest level, then the highest code.
    const Row tactic = *SQL::getPlayerSkill().begin();
    const auto ownTactic = [](Int code, Int grade, Int lv, Int place) {
        BagData.tactics[code] = {.id = code, .code = code, .num = 1, .lv = lv, .place = place, .grade = grade};
    };
    ownTactic(tactic.id(), 3, 2, 0);
    ownTactic(tactic.id() + 1, 3, 5, 0);
    ownTactic(tactic.id() + 2, 4, 1, 0);
    ownTactic(tactic.id() + 3, 5, 1, 2);
    // The tactic of grade 5 would lead but sits in slot 2. Grade 4 comes first despite its level
    // 1, then the two of grade 3 with level 5 before level 2.
    EXPECT_EQ(idsOf(candidates(G_TYPE_8, true)), (std::vector<Int>{tactic.id() + 2, tactic.id() + 1, tactic.id()}));
}

} // namespace
} // namespace sortie::DecomposeController
