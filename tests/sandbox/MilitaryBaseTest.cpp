/*
 * Plays patrols, assists, defence and tarmac cruises on military bases through a sandboxed client.
 * Requests change the account on the sandbox server, while many checks read PlayerData and
 * MilitaryBaseData, the client's own state, so both sides are tested together. Time passes only
 * when a test advances the clock, which it does to bring patrols and cruises to their end. Two
 * helpers pick a plane and a friend from the veteran's record, so that no ids are fixed here.
 */
#include "app/controller/GrowthRules.h"
#include "app/data/MilitaryBaseData.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int success = 1000, noAttemptsLeft = -2026, planeIsBusy = -2051, alreadyPatrolled = -3449,
              patrolEnded = -3448, situationChanged = -3450;
constexpr double fourHours = 4 * 3600;

/// The veteran's first idle plane, which can be posted.
Int postablePlane(SandboxedClient& client, Int skip = 0) {
    // Takes the first plane in record order with grade 3 or higher, leaving out type 2 and the id
    // given in skip. The result is 0 when no plane fits.
    for (const auto& [id, plane] : client.account().player["planes"].entries())
        if (plane["grade"].toInt() >= 3 && id.toInt() != skip && plane["type"] != 2) return id.toInt();
    return 0;
}

// Gives an empty text when the veteran has no friends.
std::string firstFriend(SandboxedClient& client) {
    for (const auto& [uid, flags] : client.account().player["friends"].entries()) return uid.toText();
    return {};
}

TEST(SandboxMilitaryBases, APatrolCostsEnergyAndLeavesRewardsThatAreCollectedOnce) {
    SandboxedClient client;
    client.logIn("900");
    const Int plane = postablePlane(client);
    ASSERT_EQ(client.ask("MilitaryBase_BasePlane", {{"planeId", std::to_string(plane)}, {"code", 1}})["feedback"],
              success);
    // The plane already stands at base 1, so base 2 cannot have it too.
    EXPECT_EQ(client.ask("MilitaryBase_BasePlane", {{"planeId", std::to_string(plane)}, {"code", 2}})["feedback"],
              planeIsBusy);
    // Copied before the request, because PlayerData.energy itself changes with the reply. A patrol
    // takes 6.
    const Int energy = PlayerData.energy;
    ASSERT_EQ(client.ask("MilitaryBase_InspectBegin", {{"code", 1}, {"type", 1}})["feedback"], success);
    EXPECT_EQ(PlayerData.energy, energy - 6);
    EXPECT_EQ(client.ask("MilitaryBase_InspectBegin", {{"code", 1}, {"type", 1}})["feedback"], alreadyPatrolled);

    client.advance(fourHours + 1);
    // The client's base records change through replies, so after the clock moves a request is
    // needed before they show the patrol as over.
    client.ask("MilitaryBase_Welcome");
    const BaseRecord& base = MilitaryBaseData.selfMilitaryBases.at(1);
    EXPECT_FALSE(base.isCruising);
    ASSERT_TRUE(base.rewards.has_value());
    EXPECT_FALSE(base.rewards->empty()) << "the plane's fragments at least";

    const Value codes = Value::list({1});
    EXPECT_EQ(client.ask("MilitaryBase_GetAward", {{"militaryBaseCodes", codes}})["feedback"], success);
    // Collecting clears both the rewards and the end time, which is why the second request finds a
    // patrol that has ended.
    EXPECT_FALSE(MilitaryBaseData.selfMilitaryBases.at(1).rewards.has_value());
    EXPECT_EQ(MilitaryBaseData.selfMilitaryBases.at(1).cruiseEndTime, 0);
    EXPECT_EQ(client.ask("MilitaryBase_GetAward", {{"militaryBaseCodes", codes}})["feedback"], patrolEnded);
}

TEST(SandboxMilitaryBases, ACopyOnPatrolIsNoReformMaterial) {
    SandboxedClient client;
    client.logIn("900");
    // A plane of the veteran's whose next reform takes copies of a plane.
    Int grown = 0;
    // Holds the rule of the reform that is found below and decides how many copies are granted,
    // and of which plane.
    Row reform;
    for (const auto& [id, record] : PlaneData.planes) {
        const Row next = GrowthRules::nextReform(record);
        // The row is tested before its fields are read, as a plane may have no next reform. The
        // plane must also have reached the level the reform asks for, or the request further down
        // would be refused.
        if (record.isPlane() && next && next["materialPlaneNum"].toInt() > 0 && record.lv >= next["planeLv"].toInt()) {
            grown = id;
            reform = next;
            break;
        }
    }
    ASSERT_NE(grown, 0);
    const Int copyCode = reform["materialPlaneCode"].toInt();
    // Lists the spare copies: planes of the material's code at level 1 with no place and no hangar
    // place. It reads the account anew on each call, so it can be compared before and after a
    // change.
    const auto copiesOf = [&client, copyCode] {
        std::vector<Int> ids;
        for (const auto& [id, record] : client.account().player["planes"].entries())
            if (record["code"].toInt() == copyCode && record["lv"].toInt() == 1 && record["place"].toInt() == 0 &&
                record["hangerPlace"].toInt() == 0)
                ids.push_back(id.toInt());
        return ids;
    };
    const std::vector<Int> before = copiesOf();
    // Grants everything the reform uses up and one copy more. The extra one makes up for the copy
    // sent on patrol, so the reform can still be paid for.
    client.server().perform(client.account(), "give", Value::map(), [&](sandbox::Call& call) {
        sandbox::grant(call, GrowthRules::getMaterialList(reform));
        sandbox::grant(call, Goods{copyCode, TOOL_TYPE::PLANE, 1});
    });
    std::vector<Int> copies = copiesOf();
    // With no copies before and a reform that takes 2, there are now 3.
    ASSERT_EQ(copies.size(), before.size() + static_cast<std::size_t>(reform["materialPlaneNum"].toInt()) + 1);
    // The first of them goes out on patrol.
    const Int patrolling = copies.front();
    ASSERT_EQ(client.ask("MilitaryBase_BasePlane", {{"planeId", std::to_string(patrolling)}, {"code", 1}})["feedback"],
              success);

    // The reform has to pass over the first copy in the list and take others. The patrolling plane
    // must survive and still be the one posted at base 1.
    ASSERT_EQ(client.ask("Plane_Reform", {{"planeId", grown}})["feedback"], success);
    EXPECT_TRUE(client.account().player["planes"].has(patrolling));
    EXPECT_EQ(client.account().player["militaryBase"][1]["battlePlane"].toInt(), patrolling);
    // A posted copy still counts as spare in this list, so only the material is missing: of 3
    // copies with 2 used, the one left is the one on patrol.
    EXPECT_EQ(copiesOf().size(), copies.size() - static_cast<std::size_t>(reform["materialPlaneNum"].toInt()));
}

TEST(SandboxMilitaryBases, AssistsToAFriendStopAtFiveAndTheOwnBasesAreDefendedOnceADay) {
    SandboxedClient client;
    client.logIn("900");
    const std::string friendId = firstFriend(client);
    // A four-hour patrol takes two assists of ten minutes; a friend takes five in all.
    const Value assist{{"fid", friendId}, {"baseCode", 1}};
    ASSERT_EQ(client.ask("MilitaryBase_Assist", assist)["feedback"], success);
    ASSERT_EQ(client.ask("MilitaryBase_Assist", assist)["feedback"], success);
    EXPECT_EQ(MilitaryBaseData.militaryBaseAssistTimes[friendId], 2);
    // The friend has had only two of the five assists, so this refusal comes from the base, which
    // has no room for a third.
    EXPECT_EQ(client.ask("MilitaryBase_Assist", assist)["feedback"], situationChanged);
    // Raises the count on the server to 4, so that a single assist at another base reaches the
    // limit of five.
    client.account().player.edit("militaryBaseAssistTimes").set(friendId, 4);
    const Value other{{"fid", friendId}, {"baseCode", 2}};
    ASSERT_EQ(client.ask("MilitaryBase_Assist", other)["feedback"], success);
    EXPECT_EQ(MilitaryBaseData.militaryBaseAssistTimes[friendId], 5);
    // Base 2 has had one assist and could take a second; it is the friend's total that refuses
    // now.
    EXPECT_EQ(client.ask("MilitaryBase_Assist", other)["feedback"], noAttemptsLeft);

    sandbox::Account& self = client.account();
    // Two bases are marked as attacked, so that the second request for help has a real target and
    // can fail only because the day's one defence is spent.
    self.player.edit("militaryBase").edit(3).set("isAttacked", 1);
    self.player.edit("militaryBase").edit(2).set("isAttacked", 1);
    // The player's own uid as fid makes this a defence of an own base, counted in helpSelfTimes
    // and not as an assist to a friend.
    const Value ownHelp{{"baseCode", 3}, {"fid", self.uid}, {"actor", 1}};
    ASSERT_EQ(client.ask("MilitaryBase_Help", ownHelp)["feedback"], success);
    EXPECT_EQ(MilitaryBaseData.helpSelfTimes, 1);
    EXPECT_EQ(client.ask("MilitaryBase_Help", Value{{"baseCode", 2}, {"fid", self.uid}, {"actor", 1}})["feedback"],
              noAttemptsLeft);
}

TEST(SandboxMilitaryBases, AnAssistIsCountedForTheFriendItWasSentFor) {
    SandboxedClient client;
    client.logIn("900");
    const std::string friendId = firstFriend(client);
    // The count comes back without the friend's uid, which the client knows from what it sent.
    ASSERT_EQ(client.ask("MilitaryBase_Assist", {{"fid", friendId}, {"baseCode", 1}})["feedback"], success);
    EXPECT_EQ(MilitaryBaseData.militaryBaseAssistTimes[friendId], 1);
}

TEST(SandboxMilitaryBases, ATarmacCruiseIsCollectedByThePlaneOwnerOnlyOnceItIsOver) {
    SandboxedClient client;
    client.logIn("900");
    const std::string friendId = firstFriend(client);
    const Int plane = postablePlane(client);
    const Int energy = PlayerData.energy;
    ASSERT_EQ(client.ask("MilitaryBase_TarmacCruiseBegin", {{"fid", friendId}, {"planeId", plane}})["feedback"],
              success);
    EXPECT_EQ(PlayerData.energy, energy - 6);
    // The client keeps its own list of planes that are out on a tarmac; it holds this plane until
    // the reward is collected.
    EXPECT_EQ(MilitaryBaseData.militaryBaseTarmacPlanes, std::vector<Int>{plane});
    EXPECT_NE(client.ask("MilitaryBase_TarmacGetReward", {{"fid", friendId}})["feedback"], success) << "not over";

    // The cruise lasts two hours, and one second more puts the clock safely past its end.
    client.advance(2 * 3600 + 1);
    const Value reply = client.ask("MilitaryBase_TarmacGetReward", {{"fid", friendId}});
    ASSERT_EQ(reply["feedback"], success);
    EXPECT_TRUE(reply.has("addItems"));
    EXPECT_TRUE(MilitaryBaseData.militaryBaseTarmacPlanes.empty());
    EXPECT_EQ(reply["militaryBaseTarmac"]["isCruising"].toInt(), 0) << "a generated owner has collected already";
}

} // namespace
} // namespace sortie
