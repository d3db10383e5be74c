/*
 * Walks the guide table row by row and checks it against the built screens and the dialogue table.
 * Each check names the row at hand, so a failure points to the table entry and not to the code.
 */
#include "app/db/SQL.h"
#include "app/db/Table.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/ScreenRegistry.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Lessons, RunWithoutGapsOnBuiltScreensAndOnlyJumpForward) {
    const std::vector<std::string> built = ScreenRegistry::names();
    Int id = 0;
    for (const Row row : GuideManager::getGuideDb()) {
        EXPECT_EQ(row.id(), ++id);
        EXPECT_EQ(std::ranges::count(built, row["widgetClass"].toText()), 1) << "row " << id;
        const Int target = row["goTo"].toInt();
        // A goTo of 0 passes as no jump; any other target must be a later, existing row, so jumps
        // can't form a loop.
        EXPECT_TRUE(target == 0 || (target > id && GuideManager::getGuideDb(target))) << "row " << id;
    }
    // After the loop, id is the number of the last row.
    EXPECT_GT(GuideManager::getGuideDb(id)["lvLimit"].toInt(), 0) << "or the tutorial never starts";
}

// The dialogue moves the tutorial on only when its chain ends on a line of the tutorial's own.
TEST(Lessons, DialoguesEndOnTheirOwnLines) {
    constexpr Int firstLessonLine = 900;
    for (const Row row : GuideManager::getGuideDb()) {
        if (row["type"] != "dialog") continue;
        Row line = SQL::getDialogue(row["dialog"]);
        ASSERT_TRUE(line) << "row " << row.id();
        // The limit of 20 steps ends a chain that loops; the nextCode check after it then fails.
        for (int said = 0; line["nextCode"].toInt() != 0 && said < 20; ++said) {
            EXPECT_GE(line.id(), firstLessonLine) << "row " << row.id();
            line = SQL::getDialogue(line["nextCode"]);
        }
        EXPECT_GE(line.id(), firstLessonLine) << "row " << row.id();
        EXPECT_EQ(line["nextCode"], 0) << "row " << row.id();
    }
}

} // namespace
} // namespace sortie
