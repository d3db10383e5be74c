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
        EXPECT_TRUE(target == 0 || (target > id && GuideManager::getGuideDb(target))) << "row " << id;
    }
    EXPECT_GT(GuideManager::getGuideDb(id)["lvLimit"].toInt(), 0) << "or the tutorial never starts";
}

} // namespace
} // namespace sortie
