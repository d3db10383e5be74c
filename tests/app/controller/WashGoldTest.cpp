/*
 * Checks that gold washed on the client keeps step with the server, never exceeds the store, and
 * is booked correctly when taken. Both tests start from the veteran's login; the first changes the
 * record by hand, the second goes through requests.
 */
#include "app/controller/WashGoldController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace WashGoldController;

/// The veteran's machine washes 7200 gold an hour into a store of 70000.
class WashGold : public testing::Test {
protected:
    WashGold() { client.logIn("900"); }

    SandboxedClient client;
};

TEST_F(WashGold, ASecondWashesUpToTheStoresRoom) {
    ASSERT_EQ(WashGoldData.machineLv, 3);
    EXPECT_FALSE(WashGoldData.machine);
    // 7200 an hour is 2 a second: 69,997 becomes 69,999, still short of full, so there is no hint.
    // The next check reaches the 70,000 at which it lights.
    WashGoldData.curStoreGold = 69'997;
    EXPECT_FALSE(checkHomeWashGoldHint()); // it loads the rows, then washes 2
    EXPECT_EQ(WashGoldData.curStoreGold, 69'999);
    EXPECT_TRUE(checkHomeWashGoldHint());
    EXPECT_EQ(refreshCurGold(), 70'000);
    EXPECT_EQ(WashGoldData.isSameDay, false);

    WashGoldData.machine = SQL::getWashGoldMachine(1); // 3600 an hour: 1 a second
    WashGoldData.curStoreGold = 10;
    EXPECT_EQ(refreshCurGold(), 11);

    // An empty record has no machine or store to work with, and must give 0 and no hint.
    WashGoldData = {};
    EXPECT_FALSE(checkHomeWashGoldHint());
    EXPECT_EQ(refreshCurGold(), 0);
}

TEST_F(WashGold, RepliesFillTheRecordAndTellTheGoldTaken) {
    const Int goldBefore = PlayerData.gold;
    client.ask("WashGold_FillStore");
    EXPECT_EQ(WashGoldData.curStoreGold, 70'000);
    EXPECT_EQ(WashGoldData.lastOneKeyTime, PlayerData.KAV_SERVER_TIME);
    // Works out from the time of the last fill that today's has been used.
    refreshData();
    EXPECT_EQ(WashGoldData.isSameDay, true);
    EXPECT_EQ((*WashGoldData.store)["maxStorage"].toInt(), 70'000);

    const Value taken = client.ask("WashGold_Get");
    EXPECT_EQ(taken["goldAdd"].toInt(), 70'000);
    EXPECT_EQ(PlayerData.gold, goldBefore + 70'000);
    EXPECT_EQ(WashGoldData.curStoreGold, 0);
    EXPECT_EQ(client.ask("WashGold_FillStore")["feedback"].toInt(), -2026); // once a day

    client.ask("WashGold_UpgrateMachine");
    client.ask("WashGold_UpgrateStore");
    EXPECT_EQ(WashGoldData.machineLv, 4);
    EXPECT_EQ(WashGoldData.storeLv, 4);
    // Ten seconds washed on the client must match what the server reports.
    client.advance(10);
    EXPECT_EQ(client.ask("WashGold_GetInfo")["curStoreGold"].toInt(), WashGoldData.curStoreGold);
}

} // namespace
} // namespace sortie
