#include "app/data/MiningWarData.h"
#include "app/data/PlayerData.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int ok = 1000, conditionNotMet = -2072, alreadyClaimed = -2030;

/// The veteran in the war, with the first well's player, who is beaten easily.
std::string enterWar(SandboxedClient& client) {
    client.logIn("900");
    client.ask("MiningWar_GetInfo");
    return MiningWarData.fighterList.front().uid;
}

TEST(SandboxMiningWar, ARaidKeepsThePlanesDamageUntilItIsLeftAndTheStoreWithinItsRoom) {
    SandboxedClient client;
    const std::string fid = enterWar(client);
    const Value full = client.ask("MiningWar_GetUserInfo", {{"fid", fid}})["miningWarData"]["planesOn"];
    ASSERT_FALSE(full.empty());
    const Int points = MiningWarData.AP;
    Value fight;
    for (int kind = 1; kind <= 3; ++kind)
        fight = client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", kind}, {"enemyType", 1}});
    EXPECT_EQ(MiningWarData.AP, points - 3);
    EXPECT_TRUE(fight.has("process"));
    const Value hurt = fight["miningWarData"]["planesOn"];
    EXPECT_LT(hurt.at(0).toInt(), full.at(0).toInt());
    EXPECT_EQ(client.ask("MiningWar_GetUserInfo", {{"fid", fid}})["miningWarData"]["planesOn"], hurt);
    client.ask("MiningWar_ExitRob", {{"fid", fid}});
    EXPECT_EQ(client.ask("MiningWar_GetUserInfo", {{"fid", fid}})["miningWarData"]["planesOn"], full);

    // Oil fills its small room at once; the store never holds more.
    Int wins = 0;
    for (int again = 0; again < 3; ++again)
        wins += client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 2}, {"enemyType", 1}})["isWin"].toInt();
    ASSERT_GT(wins, 0);
    const Value own = client.ask("MiningWar_GetUserInfo", {{"fid", PlayerData.uid}})["miningWarExData"];
    EXPECT_EQ(own["oil"], 144);
}

TEST(SandboxMiningWar, CallsForHelpAreTakenOverOnceAndARevengeTargetIsAnAttacker) {
    SandboxedClient client;
    const std::string fid = enterWar(client);
    EXPECT_EQ(client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 3}})["feedback"],
              conditionNotMet)
        << "not the revenge target";
    client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 1}});
    client.ask("MiningWar_GetEnemyList");
    ASSERT_EQ(MiningWarData.enemyList.size(), 2u);
    const MiningWarAttack own =
        MiningWarData.enemyList[0].defender == PlayerData.uid ? MiningWarData.enemyList[0] : MiningWarData.enemyList[1];
    const MiningWarAttack other =
        MiningWarData.enemyList[0].defender == PlayerData.uid ? MiningWarData.enemyList[1] : MiningWarData.enemyList[0];
    EXPECT_EQ(own.attacker, fid);

    EXPECT_TRUE(client.ask("MiningWar_ForHelp", {{"type", 1}, {"fightTime", own.fightTime}})["enemy"]["isForHelp"]);
    EXPECT_FALSE(client.ask("MiningWar_ForHelp", {{"type", 2}, {"fightTime", own.fightTime}})["enemy"]["isForHelp"]);
    const Value take{{"fid", other.defender}, {"fightTime", other.fightTime}};
    EXPECT_EQ(client.ask("MiningWar_ReceiveEnemy", take)["enemy"]["receiver"], PlayerData.uid);
    EXPECT_EQ(MiningWarData.enemy.receiver, PlayerData.uid);
    EXPECT_EQ(client.ask("MiningWar_ReceiveEnemy", take)["feedback"], alreadyClaimed);

    EXPECT_EQ(client.ask("MiningWar_SetDefaultRevenge", {{"fightTime", own.fightTime}})["feedback"], ok);
    ASSERT_TRUE(MiningWarData.defaultTarget.has_value());
    EXPECT_EQ(MiningWarData.defaultTarget->uid, fid);
    EXPECT_GT(MiningWarData.defaultTarget->defaultTime, PlayerData.KAV_SERVER_TIME);
    client.ask("MiningWar_GetEnemyList");
    for (const MiningWarAttack& record : MiningWarData.enemyList) EXPECT_EQ(record.isDefault, record.attacker == fid);
    const Value revenge = client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 3}});
    EXPECT_TRUE(revenge.has("process"));
    EXPECT_EQ(revenge["miningWarData"]["defaultTime"].toInt(), MiningWarData.defaultTarget->defaultTime);

    // The target lasts only until its time is up.
    client.advance(double(MiningWarData.defaultTarget->defaultTime - PlayerData.KAV_SERVER_TIME) / 1000 + 1);
    EXPECT_EQ(client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 3}})["feedback"],
              conditionNotMet);
}

} // namespace
} // namespace sortie
