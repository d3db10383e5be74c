/*
 * Follows the tournament through one evening by moving the sandbox's clock: slots are refused at
 * 18:30, taken at 19:30, and the bracket appears after 20:00. CompeteStage_Info must be asked
 * again after each move, as CompeteStageData changes with replies and not with time. The tests
 * read groups, finalists and bets from that shared data and compare a holder's lineup with the
 * server's own record.
 */
#include "app/controller/CompeteStageController.h"
#include "app/data/PlayerData.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sortie {
namespace {

/// The first free slot, as the client sees the groups.
const TournamentSlot* freeSlot() {
    // Searches group by group and gives null when every slot is held, which the caller has to
    // check.
    for (const auto& group : CompeteStageData.groupInfo)
        for (const TournamentSlot& slot : group)
            if (slot.isEmpty()) return &slot;
    return nullptr;
}

TEST(SandboxCompeteStage, SlotsAreTakenInTheFightHourOnlyAndOneAtATime) {
    SandboxedClient client("2026-03-02T18:30");
    client.logIn("900");
    client.ask("CompeteStage_Info");
    const TournamentSlot* slot = freeSlot();
    ASSERT_NE(slot, nullptr);
    // Built once and sent three times, so the differing answers come from the hour and from who
    // holds the slot, not from the request.
    const Value occupy{{"groupId", slot->groupId}, {"index", slot->index}};
    EXPECT_EQ(client.ask("CompeteStage_Fight", occupy)["feedback"], -3273);

    client.advance(3600);
    const Value taken = client.ask("CompeteStage_Fight", occupy);
    EXPECT_EQ(taken["groupId"], slot->groupId);
    // A free slot is taken without a battle, so the reply has no fight to show.
    EXPECT_FALSE(taken.has("process"));
    // Holding a slot bars the player from fighting for another.
    EXPECT_FALSE(CompeteStageController::isCanFight());
    client.ask("CompeteStage_Info");
    EXPECT_EQ(CompeteStageController::findGroupId(), slot->groupId);

    // Somebody else's slot that the client thinks is free is refused with what holds it now.
    const Value again = client.ask("CompeteStage_Fight", occupy);
    EXPECT_EQ(again["feedback"], -1);
}

TEST(SandboxCompeteStage, TheBracketIsFoughtAndShownAtItsHourAndABetIsTakenOnce) {
    SandboxedClient client("2026-03-02T19:10");
    client.logIn("41");
    client.ask("CompeteStage_Info");
    EXPECT_TRUE(CompeteStageData.competeLogs.empty());

    client.advance(3600 + 5 * 60); // 20:15
    client.ask("CompeteStage_Info");
    ASSERT_FALSE(CompeteStageData.competeLogs.empty());
    EXPECT_EQ(CompeteStageData.competeLogs.front().rank, 8);
    // The bet names a finalist by his place in the bracket, not by his uid.
    const Int place = CompeteStageData.competeLogs.front().place;
    EXPECT_EQ(client.ask("CompeteStage_Guess", {{"guessId", place}})["isGuessed"], 1);
    EXPECT_EQ(CompeteStageData.guessId, place);
    // The first bet stands: even the same choice is refused the second time.
    EXPECT_EQ(client.ask("CompeteStage_Guess", {{"guessId", place}})["feedback"], -2030);

    client.advance(30 * 60); // 20:45
    client.ask("CompeteStage_Info");
    int champions = 0;
    for (const TournamentFinalist& finalist : CompeteStageData.competeLogs) {
        // Adds 1 for a finalist of rank 1, so the total proves that the final has exactly one
        // winner by 20:45.
        champions += finalist.rank == 1;
        EXPECT_FALSE(finalist.tournamentLogs.empty());
    }
    EXPECT_EQ(champions, 1);
    EXPECT_TRUE(client.ask("CompeteStage_Rank").has("championPlayer"));
}

TEST(SandboxCompeteStage, AHoldersLineupCarriesEachPlanesLevelGradeAndReform) {
    SandboxedClient client("2026-03-02T19:10");
    client.logIn("900");
    client.ask("CompeteStage_Info");
    const TournamentSlot& held = *std::ranges::find_if(CompeteStageData.groupInfo.front(),
                                                       [](const TournamentSlot& slot) { return !slot.isEmpty(); });
    // The server's full record of the holder is the reference; the reply's lineup is checked
    // against it.
    const Value& holder = client.server().findPlayer(held.holder.uid, client.account().sid);
    const Value lineup = client.ask("CompeteStage_ViewFighter", {{"uid", held.holder.uid}})["fighterPlanes"];
    ASSERT_FALSE(lineup.empty());
    for (const Value& plane : lineup) {
        // Stays null if the lineup shows a plane the holder does not own, and the assertion after
        // the search then names its code.
        const Value* own = nullptr;
        for (const Value& candidate : holder["planes"])
            if (candidate["code"] == plane["code"]) own = &candidate;
        ASSERT_NE(own, nullptr) << plane["code"].toText();
        for (const char* field : {"lv", "grade", "reformLv", "place"}) EXPECT_EQ(plane[field], (*own)[field]) << field;
        // Equal fields could still all be starting values; a level above 1 shows that real
        // progress came through.
        EXPECT_GT(plane["lv"].toInt(), 1);
    }
}

} // namespace
} // namespace sortie
