/*
 * Checks the world modes outside the campaign: military bases, supply war, battlefield, resource
 * points and the exercise camps. Replies are handed to deliver, which fills the global records,
 * and the controllers' figures are then compared with worked values. Many replies are partial on
 * purpose, to show which fields a reply may leave out without the stored ones being lost. Every
 * test starts with the login of account 900, so that uid marks what is the player's own.
 */
#include "app/controller/BattlefieldController.h"
#include "app/controller/MilitaryBaseController.h"
#include "app/controller/MunitionController.h"
#include "app/controller/ResourcePointController.h"
#include "app/data/MilitaryExerciseData.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/lib/Text.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using Ints = std::vector<Int>;

class WorldModes : public testing::Test {
protected:
    WorldModes() { client.logIn("900"); }

    SandboxedClient client;
};

TEST_F(WorldModes, AFriendsBasesLeaveTheOwnAlone) {
    using namespace MilitaryBaseController;
    const Value posted{{"isOpen", 1}, {"battlePlane", "41"}, {"rewards", Value::list()}};
    deliver("MilitaryBase_BasePlane", {{"militaryBaseCode", 2}, {"militaryBaseItem", posted}});
    deliver("MilitaryBase_TarmacCruiseBegin", {{"militaryBaseTarmacPlanes", {{"7", 42}}}});
    // isSelf false puts a friend's bases on show: getBaseEntry now reads the attacked one, while
    // the own bases, their rewards and planes stay as they were.
    deliver("MilitaryBase_Welcome", {{"isSelf", false}, {"militaryBase", {{"2", Value{{"isAttacked", 1}}}}}});
    EXPECT_TRUE(getBaseEntry(2).isAttacked);
    EXPECT_FALSE(isBaseAttacked(MilitaryBaseData.selfMilitaryBases));
    EXPECT_TRUE(isRewardsExist());
    EXPECT_EQ(MilitaryBaseData.battlePlanes, std::set<Int>{41});
    EXPECT_EQ(MilitaryBaseData.militaryBaseTarmacPlanes, Ints{42});

    // The field names contain the dot themselves; they are not nested maps. The name arrives
    // URL-encoded, so its plus sign becomes a space.
    const Value row{{"player.uid", 7}, {"player.name", "Red+Kite"}, {"player.canAssist", true}};
    deliver("MilitaryBase_FriendInfo", {{"friends", Value::list({row})}});
    const std::vector<BaseOwner> owners = formatMilitaryBaseData();
    // The player comes first, followed by the one friend.
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[0].uid, "900");
    EXPECT_EQ(owners[1].name, "Red Kite");
    EXPECT_TRUE(owners[1].canAssist);
}

TEST_F(WorldModes, BaseTermsAndDots) {
    using namespace MilitaryBaseController;
    const PatrolTerms longest = getBaseEntry(1).termsOf(3);
    // Times are in seconds: 43200 is a patrol of twelve hours, 7200 two hours of assistance.
    EXPECT_EQ((Ints{longest.energy, longest.lastTime, longest.maxAssistTime, longest.dropFragMin, longest.dropFragMax}),
              (Ints{24, 43200, 7200, 2, 3}));
    // Patrol 0 does not exist and gives terms of zero length.
    EXPECT_EQ(getBaseEntry(1).termsOf(0).lastTime, 0);
    for (const auto& [stage, base] : {std::pair{100001, 1}, {100080, 2}, {100159, 2}, {100999, 6}})
        EXPECT_EQ(getCurrentMapBaseInfo(stage).id(), base);

    // The veteran holds the first three.
    const auto dots = [] {
        Ints codes;
        for (Int code = 1; code <= 7; ++code)
            if (checkMilitaryBaseMainHint(code)) codes.push_back(code);
        return codes;
    };
    // A recorded cruise takes the dot from base 2. With the far frontier the idle bases 1 and 3
    // have one, and so does base 4, the first that is not held.
    MilitaryBaseData.selfMilitaryBases[2].cruiseEndTime = 1;
    WarData.highestInstanceCode = 100999;
    EXPECT_EQ(dots(), (Ints{1, 3, 4}));
    // With the frontier back here bases 3 and 4 lose their dots, although base 3 is held.
    WarData.highestInstanceCode = 100160;
    EXPECT_EQ(dots(), Ints{1});
}

TEST_F(WorldModes, SupplyWarFigures) {
    using namespace MunitionController;
    // Coins are 100 times the other force over the own, rounded down: 8000 / 7000 gives 114. The
    // result does not fall below 60, and an own force of 0 gives that floor without a division.
    for (const auto& [own, other, coins] : {std::tuple{7000, 8000, 114}, {7000, 0, 60}, {2, 3, 150}, {0, 8000, 60}}) {
        PlayerData.force = own;
        EXPECT_EQ(estimateCoins(other), coins);
    }
    // The bonus steps up at 5 and then at 11: a streak of 10 still earns what 5 does.
    for (const auto& [streak, bonus] : {std::pair{4, 0}, {5, 10}, {10, 10}, {11, 20}, {31, 40}})
        EXPECT_EQ(getStreakBonus(streak), bonus);
    // The week turns on Sunday at 22:00. Half a minute before, 30 seconds are left; one second
    // after, a week of 604800 less one.
    for (const auto& [time, seconds] : {std::pair{"2026-03-01T21:59:30", 30}, {"2026-03-01T22:00:01", 604799}}) {
        PlayerData.KAV_SERVER_TIME = *Time::parseIso(time);
        EXPECT_EQ(getSecondsUntilReset(), seconds);
    }
}

TEST_F(WorldModes, SupplyWarRewardsCountWinsAndFightsApart) {
    deliver("Munition_Fight", {{"munitionInfo", {{"winTimes", 3}}}});
    EXPECT_EQ(MunitionData.munitionCoin, 20000);
    // Reward 7 is now claimed and moves to the end of the list. Id 99 has no row and must not add
    // one, so 12 rows remain, 11 of them unclaimed.
    deliver("Munition_GetReward", {{"munitionRewardList", {{"7", 1}, {"99", 1}}}});
    Ints order;
    for (const CountReward& reward : MunitionController::formatRewardList().rows) order.push_back(reward.id);
    EXPECT_EQ(order, (Ints{8, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 7}));
    EXPECT_EQ(MunitionController::formatRewardList().unclaimed().size(), 11u);
}

TEST_F(WorldModes, Battlefield) {
    using namespace BattlefieldController;
    // An enemy has two planes, the first with the given health out of 100, the second intact with
    // 50. Point 5 therefore has 30 + 50 = 80 left of 150.
    const auto enemy = [](Int point, Int state, Int hp) {
        const Value planes = Value::list({Value{{"hp", hp}, {"hpall", 100}}, Value{{"hp", 50}, {"hpall", 50}}});
        return Value{{"point", point}, {"state", state}, {"planes", planes}};
    };
    deliver("Battlefield_GetInfo",
            {{"battlefieldBoxLeftTimes", 5}, {"battlefieldEnemies", {{"5", enemy(5, 1, 30)}, {"9", enemy(9, 2, 0)}}}});
    EXPECT_EQ((Ints{getFighterlHp(5).left, getFighterlHp(5).full}), (Ints{80, 150}));
    EXPECT_FALSE(isChangeEnemy(5));
    EXPECT_TRUE(isChangeEnemy(6));
    EXPECT_FALSE(canToNext());

    // Adds point 10 to the stored enemies. The reply has no box count, so the 5 from before must
    // stay.
    deliver("Battlefield_Fight", {{"battlefieldEnemies", {{"10", enemy(10, 2, 0)}}}});
    EXPECT_TRUE(canToNext());
    EXPECT_EQ(BattlefieldData.boxLeftTimes, 5);
    // A count of 0 that is present does replace the old one, unlike a missing count.
    deliver("Battlefield_GetReward", {{"battlefieldBoxLeftTimes", 0}});
    EXPECT_EQ(BattlefieldData.boxLeftTimes, 0);
    // Points lie in rows of three, so 10 starts a row: its neighbours are 7 and 13 above and below
    // and 11 beside it, but not 9.
    EXPECT_EQ(getAdjoin(10), (Ints{7, 11, 13}));

    deliver("Tactic_ShopRefresh", {{"shopType", 2}, {"battlefieldShop", {{"3", Value{{"code", 9}}}}}});
    // The bought item names neither slot nor code. It must not add a second entry or wipe the code
    // 9 in slot 3.
    deliver("Battlefield_ShopBuy", {{"battlefieldShopItem", {{"isBought", 1}}}});
    ASSERT_EQ(BattlefieldData.battlefieldShopItemList.size(), 1u);
    EXPECT_EQ(BattlefieldData.battlefieldShopItemList[3].code, 9);
}

TEST_F(WorldModes, ResourcePointYieldsAndPrices) {
    using namespace ResourcePointController;
    PlayerData.lv = 48;
    // Builds a holding that began the given number of minutes ago, with a term of 240 minutes. 300
    // means that it ended an hour ago, and -1 that it begins a minute from now.
    const auto held = [](Int minutes) {
        return Value{{"uid", "900"}, {"deadline", PlayerData.KAV_SERVER_TIME + (240 - minutes) * Time::msPerMinute}};
    };
    deliver("ResourcePoint_Fight", {{"resourcePoints", {{"11", held(37)}, {"82", held(300)}, {"12", held(-1)}}}});
    // After 37 minutes point 11 has yielded 8000, half of the 16000 that the call with true
    // returns. A start that lies ahead gives 0, not a negative amount.
    EXPECT_EQ((Ints{calPointRewards(11, true), calPointRewards(11), calPointRewards(12)}), (Ints{16000, 8000, 0}));
    EXPECT_EQ((Ints{calPointRewards(82, true), calPointRewards(82)}), (Ints{10, 41}));
    EXPECT_EQ((Ints{calcDoubleCost(26), calcDoubleCost(22), calcDoubleCost(21), calcDoubleCost(11)}),
              (Ints{25, 33, 40, 51}));
    EXPECT_EQ(getMaxPage(), 4);
    EXPECT_EQ(getTypeInfo().at(3).firstPage, 7);
}

TEST_F(WorldModes, ResourcePointTargetsAndHoldings) {
    using namespace ResourcePointController;
    PlayerData.force = 10000;
    PlayerData.lv = 52;
    PlayerData.vipLv = 0;
    const auto holder = [](const char* uid, Int force) { return Value{{"uid", uid}, {"force", force}}; };
    deliver("ResourcePoint_GetAllInfo",
            {{"resourcePointAllInfo", {{"11", holder("7", 9500)}, {"12", holder("8", 9000)}}},
             {"resourcePoints", {{"13", holder("900", 1)}, {"14", holder("900", 1)}}}});
    // The search passes over point 11, held with a force of 9500, for point 12 with 9000; points
    // 13 and 14 are the player's own.
    EXPECT_EQ(findPoint(1)->id, 12);
    // Own points without rewards do not light the hint.
    EXPECT_FALSE(checkHint());

    const Value ended = holder("900", 1).set("rewards", {{"num", 5}});
    deliver("ResourcePoint_Fight", {{"resourcePoints", {{"11", ended}}}});
    EXPECT_TRUE(checkHint());
    // Collecting gives the point up, and the holder known from the full list, uid 7, shows at
    // point 11 again.
    deliver("ResourcePoint_GetReward", {{"pointId", 11}});
    EXPECT_EQ(getDataByPageAndPos(1, 1)->uid, "7");
    // Point 13 has no other holder, so it becomes free and the search prefers it. Point 14 is the
    // one own holding left, which also shows that the fight's reply was merged into the holdings
    // and did not replace them.
    deliver("ResourcePoint_GetReward", {{"pointId", 13}});
    EXPECT_EQ(findPoint(1)->id, 13);
    EXPECT_EQ(ResourcePointData.selfData.size(), 1u);
}

TEST_F(WorldModes, TheExercisesThreeCampsHaveNamesOfTheirOwn) {
    std::set<std::string> names;
    for (const ExerciseCamp& camp : MilitaryExerciseState::localCampInfo) {
        const std::string name = L(camp.nameText);
        // A name equal to its own number is taken as a missing text.
        EXPECT_NE(name, std::to_string(camp.nameText)) << "no text " << camp.nameText;
        names.insert(name);
    }
    // The set drops duplicates, so three entries mean three different names.
    EXPECT_EQ(names.size(), 3u);
}

} // namespace
} // namespace sortie
