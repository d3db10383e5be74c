/*
 * Fills the tournament with eight invented finalists, opens its screen and checks the colours of
 * the plates and of the lines between the rounds. The bracket has to be stored before the dialog
 * opens, since the screen is built from it.
 */
#include "app/data/CompeteStageData.h"
#include "app/lib/Colors.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// Eight finalists of other players: place 1 won it all, place 5 came second, places 3 and 7 reached the semi-finals.
std::vector<TournamentFinalist> bracket() {
    // Ranks are shared: both losers of the semi-finals have 4, and the four who lost in the
    // quarter-finals have 8.
    const std::map<Int, Int> rankAt{{1, 1}, {2, 8}, {3, 4}, {4, 8}, {5, 2}, {6, 8}, {7, 4}, {8, 8}};
    std::vector<TournamentFinalist> finalists;
    for (const auto& [place, rank] : rankAt)
        finalists.push_back(TournamentFinalist::from({{"player.uid", 7000 + place},
                                                      {"player.name", fmt::format("Ace{}", place)},
                                                      {"player.force", 1000 * place},
                                                      {"place", place},
                                                      {"rank", rank}}));
    return finalists;
}

// The head is the part of the panel's name after "pnl_", such as "quarter3" or "champion".
Color plateOf(Screen& screen, std::string_view head) {
    return screen.widget(fmt::format("pnl_{}", head)).find("img_playerBG")->color();
}

TEST(TournamentScreen, OnlyTheFinalAndTheChampionWearPlaceFramesAndEveryHeldSlotsLineIsLit) {
    SandboxedClient client("2026-03-02T20:50");
    client.logIn("900");
    CompeteStageData.competeLogs = bracket();
    Screen& screen = *Dialogs::showDialog("CompeteStage");
    client.advance(.1);

    // The winner stands among these as well: a place of the first two rounds has the plain colour
    // whatever its holder's final rank.
    for (Int place = 1; place <= 8; ++place)
        EXPECT_EQ(plateOf(screen, fmt::format("quarter{}", place)), Colors::rank_others) << place;
    for (Int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(plateOf(screen, fmt::format("semi{}", slot)), Colors::rank_others) << slot;
    EXPECT_EQ(plateOf(screen, "final1"), Colors::rank_1);
    EXPECT_EQ(plateOf(screen, "final2"), Colors::rank_2);
    EXPECT_EQ(plateOf(screen, "champion"), Colors::rank_1);

    // Into both final slots, since both are held; out of the winner's only.
    EXPECT_EQ(screen.widget("img_in2_1").color(), Colors::lightyellow);
    // Place 5 reached the final and lost it, so the line into its slot is lit and the one out of
    // it grey.
    EXPECT_EQ(screen.widget("img_in2_2").color(), Colors::lightyellow);
    EXPECT_EQ(screen.widget("img_out2_1").color(), Colors::lightyellow);
    EXPECT_EQ(screen.widget("img_out2_2").color(), Colors::grey);
    EXPECT_EQ(screen.widget("img_in1").color(), Colors::lightyellow);
}

} // namespace
} // namespace sortie
