#include "app/controller/DecomposeController.h"
#include "app/controller/TacticsController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"

#include <gtest/gtest.h>

namespace sortie::DecomposeController {
namespace {

constexpr Int gradeUpUAV = 405001, siegeGun = 11116301;

Int firstPlane() {
    return (*SQL::getPlane().begin()).id();
}

Int amountOf(const Estimate& estimate, Int code) {
    const auto found = estimate.find(code);
    return found == estimate.end() ? 0 : found->second.num;
}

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
    EXPECT_EQ(obtained(retired),
              (std::vector<Goods>{{CNSM_CODE::PF_COIN, TOOL_TYPE::COST, row["retireHigh"].toInt()}}));

    Estimate reborn = catalogue(G_TYPE_3);
    addPlane(reborn, plane, true);
    const Int fragment = row["fragment"].toInt();
    EXPECT_EQ(obtained(reborn),
              (std::vector<Goods>{{fragment, TOOL_TYPE::ZJSP, SQL::getPlaneFragment(fragment)["needNum"].toInt()}}));
}

TEST(ReturnEstimate, APlanesExperienceReturnsAsGoldAndItems) {
    Estimate estimate = catalogue(G_TYPE_2);
    addPlane(estimate,
             {.code = firstPlane(), .lv = 1, .exp = 12345, .useFlushMaterials = {{"120013", 7}, {"100002", 5}}}, false);
    EXPECT_EQ(amountOf(estimate, ATTR_CODE::GOLD), 12345 + 5);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::EXP_L), 1);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::EXP_M), 2);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::EXP_S), 3);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::FLUSH), 7);
}

TEST(ReturnEstimate, APartGivesBackItsReformSteps) {
    Estimate estimate = catalogue(G_TYPE_4);
    addPart(estimate, {.code = siegeGun, .lv = 1, .transformLv = 2});
    EXPECT_EQ(amountOf(estimate, siegeGun), 1 + 0 + 1);
    EXPECT_EQ(amountOf(estimate, CNSM_CODE::FTREFORM), 30 + 50);
    const Row expRow = SQL::getComponentExp(Value(SQL::getEquip(siegeGun)["grade"].toText() + "1").toInt());
    EXPECT_EQ(amountOf(estimate, ATTR_CODE::GOLD), 15600 + 31100 + expRow["totalExp"].toInt() - expRow["exp"].toInt());
}

TEST(ReturnEstimate, AUAVGivesBackEveryGradeItRose) {
    Estimate estimate = catalogue(G_TYPE_6);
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
    ASSERT_GT(decompose, 0);
    for (const Int level : {0, 1, 3}) {
        Estimate estimate = catalogue(G_TYPE_8);
        addTactic(estimate, tactic.id(), level, 5);
        const Int spent = level > 1 ? TacticsController::getReturnAmount(grade, level) : 0;
        EXPECT_EQ(amountOf(estimate, CNSM_CODE::TACTICS_FRAGMENT), (5 + spent) * decompose) << level;
    }
}

} // namespace
} // namespace sortie::DecomposeController
