/*
 * Exercises the choice of material for levelling a part. A PartFeeding is built from the part, its
 * level cap, the ticked grades and a bag; it lists the candidates and preselects some, and toggle
 * then changes that choice by hand. The levels gained, the request text and the experience bar all
 * follow from the current selection.
 */
#include "app/controller/PartFeeding.h"

#include "app/controller/EquipController.h"
#include "app/data/Codes.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int bluePart = 11116301, purplePart = 11116401, cap = 10;

Equipment entry(Int id, Int code, Value fields = Value::map()) {
    return Equipment::from(fields.merge({{"id", id}, {"code", code}}));
}

// Keyed by id, so two entries with the same id would leave just the later one.
Bucket<Equipment> bagOf(std::initializer_list<Equipment> entries) {
    Bucket<Equipment> bag;
    for (const Equipment& held : entries) bag[held.id] = held;
    return bag;
}

TEST(PartFeeding, SelectsTickedGradesAndNeverFittedOrReformedParts) {
    const auto bag =
        bagOf({entry(2, purplePart), entry(3, bluePart, {{"lv", 3}, {"exp", 7}}), entry(4, bluePart, {{"place", 1}}),
               entry(5, bluePart, {{"transformLv", 1}}), entry(6, EQ_CODE_FITTING_EXP_S, {{"num", 2}})});
    PartFeeding feeding(entry(1, bluePart), 80, {ITEM_QUALITY::BLUE}, bag);

    std::vector<Int> order;
    for (const PartMaterial& material : feeding.allMaterials()) order.push_back(material.id);
    // Experience items come first, one line per unit, so the stack of two appears twice. The
    // fitted part 4 and the reformed part 5 are missing; the purple part 2 is listed but not
    // ticked.
    EXPECT_EQ(order, (std::vector<Int>{6, 6, 3, 2}));
    EXPECT_EQ(feeding.mergeRequestData(), "3,1|6,2");
    // Index 2 is part 3. It gives the worth of a fresh part, the 4000 spent on reaching level 3
    // and its 7 points of progress.
    EXPECT_EQ(feeding.allMaterials()[2].addExp, PartFeeding::expOf(entry(9, bluePart)) + 4000 + 7);
    EXPECT_FALSE(feeding.isPrecious());
    // toggle takes a position in the list, not an id: position 3 is the purple part 2, which makes
    // the selection precious.
    EXPECT_TRUE(feeding.toggle(3));
    EXPECT_TRUE(feeding.isPrecious());
}

TEST(PartFeeding, StopsAtTheCap) {
    const auto bag = bagOf({entry(2, EQ_CODE_FITTING_EXP_S, {{"num", 500}})});
    const PartFeeding rising(entry(1, bluePart), cap, {ITEM_QUALITY::BLUE}, bag);
    EXPECT_EQ(rising.levelsAdded(), cap - 1);
    // Without its last unit the selection would fall short of the cap, so no unit is wasted. The
    // units are identical, so the first stands for the last.
    EXPECT_LT(rising.fittingAddExp() - rising.allMaterials()[0].addExp, PartFeeding::expToReach(3, cap));

    PartFeeding capped(entry(1, bluePart, {{"lv", cap}}), cap, {ITEM_QUALITY::BLUE}, bag);
    // At the cap nothing is preselected. One unit can still be ticked by hand, a second is
    // refused, and the level does not move.
    EXPECT_TRUE(capped.selected().empty());
    EXPECT_TRUE(capped.toggle(0));
    EXPECT_FALSE(capped.toggle(1));
    EXPECT_EQ(capped.levelsAdded(), 0);
}

TEST(PartFeeding, ALevelCountsOnceItsExperienceIsComplete) {
    const Equipment part = entry(1, bluePart, {{"exp", 500}});
    // The 500 points already held count towards the step.
    const Int missing = EquipController::getNeedExpToNextLevel(3, 1) - part.exp;
    EXPECT_EQ(PartFeeding::levelAfter(part, missing - 1, cap), 1);
    EXPECT_EQ(PartFeeding::levelAfter(part, missing, cap), 2);
}

TEST(PartFeeding, TheBarIsFullAndReadsMaxAtTheTopAndWhereTheTableHasNoNextStep) {
    constexpr Int gradeWithoutSteps = 11111103;
    const auto bag = bagOf({entry(2, EQ_CODE_FITTING_EXP_S)});
    const PartFeeding rising(entry(1, bluePart, {{"lv", 2}, {"exp", 500}}), cap, {ITEM_QUALITY::BLUE}, bag);
    // The item adds 2500 to the stored 500. The text shows the overshoot, while the added part of
    // the bar stops at 100; the stored part is 500 / 2000 = 25%.
    EXPECT_EQ(rising.expBar().text, "3000/2000");
    EXPECT_EQ(rising.expBar().storedPercent, 25);
    EXPECT_EQ(rising.expBar().addedPercent, 100);

    // The first part stands at the cap of 80. The second is far below it, but its grade has no
    // next step in the table.
    for (const Equipment& part : {entry(1, bluePart, {{"lv", 80}}), entry(1, gradeWithoutSteps, {{"lv", 5}})}) {
        const PartFeeding::ExpBar bar = PartFeeding(part, 80, {}, {}).expBar();
        EXPECT_EQ(bar.text, "MAX") << part.code;
        EXPECT_EQ(bar.storedPercent, 100);
    }
}

} // namespace
} // namespace sortie
