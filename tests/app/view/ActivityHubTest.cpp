#include "app/controller/ActivityController.h"
#include "app/data/ActivityData.h"
#include "app/manager/core/Dialogs.h"
#include "app/view/Activity/ActivityParent.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// A link to an event moves the open hub to its tab, in its own list; a link to an event that is in no list leaves the
// hub as it was, its tabs and page still working.
TEST(ActivityHub, ALinkToAnEventInNoListLeavesTheHubAsItWas) {
    const struct {
        bool isListed;
        Int classification;
    } cases[] = {{true, ActivityState::ACTIVITY_ROUTINE}, {false, ActivityState::ACTIVITY_LIMIT_TIME}};
    for (const auto& [isListed, classification] : cases) {
        SCOPED_TRACE(isListed ? "a listed event" : "an event in no list");
        SandboxedClient client;
        client.logIn("900");
        const std::vector<Int> routine = ActivityController::getTabs(ActivityState::ACTIVITY_ROUTINE);
        ASSERT_GE(routine.size(), 2U);
        const Int linked = routine[1];
        ActShow& show = ActivityData.actShow[linked];
        if (!isListed) show.classification = 7;
        show.alias = "Linked";
        ActivityData.actIndexByAlias.insert_or_assign("Linked", linked);
        Dialogs::showDialog("ActivityParent", {.param = ActivityState::ACTIVITY_LIMIT_TIME});
        client.advance(1);

        ActivityParent::btnGo("Linked");
        Dialogs::checkUIRedPoint();
        client.advance(1);
        const auto* strip = client.stage.scene().find<RecyclingView>("lsv_tabs");
        ASSERT_TRUE(strip);
        const std::vector<Int> tabs = ActivityController::getTabs(classification);
        EXPECT_EQ(strip->count(), std::ssize(tabs));
        const int chosen = isListed ? 1 : 0;
        const Widget* cell = strip->cellAt(chosen);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->find("img_choose")->visible());
        const auto* name = cell->find<Label>("lbl_name");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), ActivityController::getActShow(tabs[chosen])->name);
        EXPECT_FALSE(client.stage.scene().find("pnl_container")->children().empty());
    }
}

} // namespace
} // namespace sortie
