/*
 * Plays the mining war through a sandboxed client: raids, the attacks they bring back, calls for
 * help and revenge. Each test enters the war as the veteran against the first listed fighter,
 * sends requests and compares replies with earlier ones and with the client's MiningWarData.
 * Amounts are compared as mines plus raid store, so goods that move between the two sides can be
 * followed. The lists in MiningWarData are refreshed by asking for them, which is why many checks
 * follow such a request.
 */
#include "app/controller/MiningWarController.h"
#include "app/data/MiningWarData.h"
#include "app/data/PlayerData.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int ok = 1000, conditionNotMet = -2072, alreadyClaimed = -2030;

/// What a player's mines and raid store hold of a kind, at the server time of the last reply; of another player, the
/// part of the mines that can be robbed.
Int holding(const Value& info, Int kind, std::string_view uid = "") {
    // Kinds count from 1 and the table from 0, so kind 1 uses mineKinds[0]. An empty uid stands
    // for another player's view; the player's own uid gives the full amount.
    const Int mines = MiningWarController::getMiningdata(Mines::from(info["miningData"]), uid, kind).amount;
    return mines + info["miningWarExData"][MiningWarController::mineKinds[kind - 1].storeField].toInt();
}

/// The veteran in the war, with the first well's player, who is beaten easily.
std::string enterWar(SandboxedClient& client) {
    client.logIn("900");
    // The fighter list is filled by this reply and must not be empty when its front is taken.
    client.ask("MiningWar_GetInfo");
    return MiningWarData.fighterList.front().uid;
}

TEST(SandboxMiningWar, ARaidKeepsThePlanesDamageUntilItIsLeftAndTheStoreWithinItsRoom) {
    SandboxedClient client;
    const std::string fid = enterWar(client);
    // The state of the target's planes before any fight, to compare with the damaged and the
    // restored state.
    const Value full = client.ask("MiningWar_GetUserInfo", {{"fid", fid}})["miningWarData"]["planesOn"];
    ASSERT_FALSE(full.empty());
    const Int points = MiningWarData.AP;
    Value fight;
    for (int kind = 1; kind <= 3; ++kind)
        fight = client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", kind}, {"enemyType", 1}});
    // Each of the three fights costs one action point, whatever kind it is for.
    EXPECT_EQ(MiningWarData.AP, points - 3);
    EXPECT_TRUE(fight.has("process"));
    const Value hurt = fight["miningWarData"]["planesOn"];
    EXPECT_LT(hurt.at(0).toInt(), full.at(0).toInt());
    // Looking at the target again does not heal it; the damage belongs to the raid and goes when
    // the raid is left.
    EXPECT_EQ(client.ask("MiningWar_GetUserInfo", {{"fid", fid}})["miningWarData"]["planesOn"], hurt);
    client.ask("MiningWar_ExitRob", {{"fid", fid}});
    EXPECT_EQ(client.ask("MiningWar_GetUserInfo", {{"fid", fid}})["miningWarData"]["planesOn"], full);

    // The store never holds more than its room, and the robbed side loses no more than the store took in.
    client.account().hidden.edit("miningWar").edit("store").set("oil", 143);
    // The store was set to 143 and has room for 144, so the next raid can bring in just 1 oil. The
    // target must then lose 1 as well, and not the larger amount a raid could otherwise take.
    const Int oil = holding(client.ask("MiningWar_GetUserInfo", {{"fid", fid}}), 2);
    const Value topUp = client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 2}, {"enemyType", 1}});
    ASSERT_EQ(topUp["isWin"], 1);
    EXPECT_EQ(topUp["getItem"]["num"], 1);
    EXPECT_EQ(holding(topUp, 2), oil - 1);
    const Value own = client.ask("MiningWar_GetUserInfo", {{"fid", PlayerData.uid}})["miningWarExData"];
    EXPECT_LE(own["oil"].toInt(), 144) << "less what the attack back took";
}

/// A raid moves goods: what the robber's store gains, the side robbed loses, in the replies and in later ones. The
/// attack back that a raid brings takes from the player's side likewise, though not the kind the player protects.
TEST(SandboxMiningWar, WhatARaidTakesTheSideRobbedLoses) {
    SandboxedClient client;
    const std::string fid = enterWar(client);
    // Both sides are recorded before the fight, since every later check is a difference from these
    // two replies.
    const Value target = client.ask("MiningWar_GetUserInfo", {{"fid", fid}});
    const Value own = client.ask("MiningWar_GetUserInfo", {{"fid", PlayerData.uid}});
    const Value fight = client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 1}});
    ASSERT_EQ(fight["isWin"], 1);
    const Int num = fight["getItem"]["num"].toInt();
    EXPECT_GT(num, 0);
    EXPECT_EQ(holding(fight, 1), holding(target, 1) - num) << "the target's records after the fight";
    // Asked again, the server gives the same amount as in the fight's reply, so the loss was
    // stored and not only shown.
    EXPECT_EQ(holding(client.ask("MiningWar_GetUserInfo", {{"fid", fid}}), 1), holding(fight, 1));

    client.ask("MiningWar_GetEnemyList");
    // The list also holds attacks on other players, so the one made on this player is picked by
    // its defender.
    const auto back = std::ranges::find_if(
        MiningWarData.enemyList, [](const MiningWarAttack& attack) { return attack.defender == PlayerData.uid; });
    ASSERT_NE(back, MiningWarData.enemyList.end());
    ASSERT_TRUE(back->getItem.has_value());
    const Int lost = back->getItem->num, kind = back->getItem->type;
    EXPECT_GT(lost, 0);
    EXPECT_EQ(kind, 2) << "the veteran's gold is protected, the next kind is not";
    const Value after = client.ask("MiningWar_GetUserInfo", {{"fid", PlayerData.uid}});
    // Gold is compared in the store alone, where the loot goes. The attack back took another kind,
    // so the gain is exactly num.
    EXPECT_EQ(after["miningWarExData"]["gold"].toInt(), own["miningWarExData"]["gold"].toInt() + num);
    // The own uid is passed on both sides here, so that the whole of the player's mines is counted
    // and not just the part that can be robbed.
    EXPECT_EQ(holding(after, kind, PlayerData.uid), holding(own, kind, PlayerData.uid) - lost);
}

TEST(SandboxMiningWar, CallsForHelpAreTakenOverOnceAndARevengeTargetIsAnAttacker) {
    SandboxedClient client;
    const std::string fid = enterWar(client);
    // Enemy type 3 is a revenge fight, and no target has been set yet.
    EXPECT_EQ(client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 3}})["feedback"],
              conditionNotMet)
        << "not the revenge target";
    client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 1}});
    client.ask("MiningWar_GetEnemyList");
    ASSERT_EQ(MiningWarData.enemyList.size(), 2u);
    // The order of the two attacks is not assumed. Both are copied out of the list, so they stay
    // valid when later requests refresh it.
    const MiningWarAttack own =
        MiningWarData.enemyList[0].defender == PlayerData.uid ? MiningWarData.enemyList[0] : MiningWarData.enemyList[1];
    const MiningWarAttack other =
        MiningWarData.enemyList[0].defender == PlayerData.uid ? MiningWarData.enemyList[1] : MiningWarData.enemyList[0];
    EXPECT_EQ(own.attacker, fid);

    // Type 1 raises the call for help and type 2 takes it back, both for the attack with this
    // fight time.
    EXPECT_TRUE(client.ask("MiningWar_ForHelp", {{"type", 1}, {"fightTime", own.fightTime}})["enemy"]["isForHelp"]);
    EXPECT_FALSE(client.ask("MiningWar_ForHelp", {{"type", 2}, {"fightTime", own.fightTime}})["enemy"]["isForHelp"]);
    // An attack on someone else is named by its defender and its fight time. The first request
    // makes the player its receiver, so the second one comes too late.
    const Value take{{"fid", other.defender}, {"fightTime", other.fightTime}};
    EXPECT_EQ(client.ask("MiningWar_ReceiveEnemy", take)["enemy"]["receiver"], PlayerData.uid);
    EXPECT_EQ(MiningWarData.enemy.receiver, PlayerData.uid);
    EXPECT_EQ(client.ask("MiningWar_ReceiveEnemy", take)["feedback"], alreadyClaimed);

    EXPECT_EQ(client.ask("MiningWar_SetDefaultRevenge", {{"fightTime", own.fightTime}})["feedback"], ok);
    ASSERT_TRUE(MiningWarData.defaultTarget.has_value());
    EXPECT_EQ(MiningWarData.defaultTarget->uid, fid);
    EXPECT_GT(MiningWarData.defaultTarget->defaultTime, PlayerData.KAV_SERVER_TIME);
    client.ask("MiningWar_GetEnemyList");
    // The mark belongs to the attacker, so it must be on each attack by this player and on none by
    // others.
    for (const MiningWarAttack& record : MiningWarData.enemyList) EXPECT_EQ(record.isDefault, record.attacker == fid);
    const Value revenge = client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 3}});
    EXPECT_TRUE(revenge.has("process"));
    client.ask("MiningWar_GetEnemyList");
    for (const MiningWarAttack& record : MiningWarData.enemyList) EXPECT_EQ(record.isDefault, record.attacker == fid);
    // The revenge fight neither ends the target nor extends its time: the end is the same as
    // before.
    EXPECT_EQ(revenge["miningWarData"]["defaultTime"].toInt(), MiningWarData.defaultTarget->defaultTime);
    client.ask("MiningWar_GetInfo");
    ASSERT_TRUE(MiningWarData.defaultTarget.has_value());
    EXPECT_EQ(MiningWarController::getMiningdata(MiningWarData.defaultTarget->miningData, "", 1).amount,
              holding(revenge, 1))
        << "the revenge target is kept as the fight left it";

    // The target lasts only until its time is up.
    client.advance(double(MiningWarData.defaultTarget->defaultTime - PlayerData.KAV_SERVER_TIME) / 1000 + 1);
    // Server times are in milliseconds and the clock is advanced in seconds: with 60000 left it
    // moves 61 seconds, one past the end. The same fight that passed before is now refused.
    EXPECT_EQ(client.ask("MiningWar_Fight", {{"fid", fid}, {"resourceType", 1}, {"enemyType", 3}})["feedback"],
              conditionNotMet);
    client.ask("MiningWar_GetEnemyList");
    for (const MiningWarAttack& record : MiningWarData.enemyList) EXPECT_FALSE(record.isDefault);
    // The client still holds the target from earlier, and this reply is what clears it.
    client.ask("MiningWar_GetInfo");
    EXPECT_FALSE(MiningWarData.defaultTarget.has_value());
}

} // namespace
} // namespace sortie
