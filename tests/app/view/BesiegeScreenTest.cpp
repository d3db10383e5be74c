#include "app/controller/BesiegeController.h"
#include "app/data/BesiegeData.h"
#include "app/data/Codes.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/ui/RecyclingView.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// The first enemy of the table whose leader is, or is not, of the red grade.
BesiegeEntry enemyWhere(bool red) {
    for (Int group = 1; group < 40; ++group)
        for (Int level = 1; level < 120; ++level)
            if (const BesiegeTeam* team = BesiegeController::getEnemyData(group, level))
                if ((team->teamInfo.grade == ITEM_QUALITY::RED) == red)
                    return {.fromUid = "1",
                            .fromName = "Finder",
                            .group = group,
                            .level = level,
                            .restHp = team->teamInfo.hp,
                            .findTime = 0};
    ADD_FAILURE() << "no such enemy";
    return {};
}

bool glows(Screen& screen) {
    Widget* cell = screen.get<RecyclingView>("ListView_1").cellAt(0);
    return cell && cell->widget("img_bg_empty").child("planeBG");
}

// A cell that showed a red enemy loses its glow when the list moves another enemy into it.
TEST(BesiegeScreen, ACellGlowsOnlyWhileItShowsARedEnemy) {
    SandboxedClient client;
    client.logIn("900");
    BesiegeData.besiegeList = {enemyWhere(true)};
    Screen& screen = *Dialogs::showDialog("Besiege");
    client.advance(1);
    ASSERT_TRUE(glows(screen));

    BesiegeData.besiegeList = {enemyWhere(false)};
    screen.refresh();
    client.advance(1);
    EXPECT_FALSE(glows(screen));
}

} // namespace
} // namespace sortie
