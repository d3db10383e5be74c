/*
 * Covers the popup of the one-key upgrade, whose rays must keep turning, and the text that
 * describes a tactic. Both tests log in and need at least one tactic in the bag.
 */
#include "app/data/BagData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/view/Tactics/TacticTexts.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(TacticPopups, TheCircleBehindTheTitleOfTheOneKeyUpgradeTurnsForAsLongAsItIsOpen) {
    SandboxedClient client;
    client.logIn("900");
    ASSERT_FALSE(BagData.tactics.empty());
    // A copy, so the bag stays as it is. Its first tactic is put one level lower, which gives the
    // popup an upgrade to show.
    Bucket<Tactic> before = BagData.tactics;
    --before.begin()->second.lv;

    Screen& popup = *Dialogs::showDialog("TacticUpgradeAll", {.data = before});
    const Node* rays = popup.layout().find("img_rays");
    ASSERT_TRUE(rays);
    client.advance(3);
    const float turned = rays->rotation();
    client.advance(.2);
    EXPECT_NE(rays->rotation(), turned) << "well after it has opened";
}

TEST(TacticPopups, AHighlightedFigureStandsOneSpaceFromItsWords) {
    SandboxedClient client;
    client.logIn("900");
    ASSERT_FALSE(BagData.tactics.empty());
    for (const auto& [id, tactic] : BagData.tactics) {
        const std::string effect = describeTactic(tactic, true);
        // Two spaces in a row anywhere in the text fail the test, and the colour tag proves that a
        // figure was highlighted at all.
        EXPECT_EQ(effect.find("  "), std::string::npos) << effect;
        EXPECT_NE(effect.find("[color="), std::string::npos) << effect;
    }
}

} // namespace
} // namespace sortie
