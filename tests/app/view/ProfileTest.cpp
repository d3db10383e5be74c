#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "engine/ui/Bars.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The frame on which the profile opens, or a rename redraws it, already shows the bar empty: it fills from there.
TEST(Profile, TheExperienceBarFillsFromEmpty) {
    SandboxedClient client;
    client.logIn("900");
    PlayerData.exp = SQL::getLevel(PlayerData.lv)["exp"].toInt() * 37 / 100;
    Screen& profile = *Dialogs::showDialog("PlayerMain");
    const auto& bar = profile.get<ProgressBar>("bar_exp");
    EXPECT_EQ(bar.percent(), 0);
    client.advance(0.1);
    EXPECT_GT(bar.percent(), 0);
    EXPECT_LT(bar.percent(), 37);
    client.advance(0.2);
    EXPECT_NEAR(bar.percent(), 37, 0.5);

    Global::UIPushNotice(Notice::PLAYER_CHANGENAME_SUCCESS);
    EXPECT_EQ(bar.percent(), 0);
    client.advance(0.3);
    EXPECT_NEAR(bar.percent(), 37, 0.5);
}

} // namespace
} // namespace sortie
