/*
 * Puts the sandbox server through fights and changes to a player's planes, and checks the results
 * in its record, in its replies and in the client's data. Tests about strength build an Account of
 * their own and count wins with winsOfTen, which needs no client data. Tests about what the client
 * sees log in first, since PlayerData, PlaneData, RuneData and FormationData are read as the login
 * or the last applied reply left them. A change then goes through handle, and expectClientInStep
 * compares both sides afterwards.
 */
#include "app/controller/EquipController.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/Protocols.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Planes.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

// Stage numbers count from 1 and are added to this base, so stage 1 has the code 100001 and a code
// minus this base is a stage number again.
constexpr Int stageBeforeTheFirst = 100000;

// GoogleTest builds this fixture anew for each test, so each starts with its own client and
// server.
class Squadrons : public testing::Test {
protected:
    /// Runs a step as the handler of a request, and lets the client apply the reply's common fields.
    Value handle(const Step& step, const Value& request = {}) {
        // A step that fails marks the test as failed but does not end it, so the fields of the
        // reply are still applied.
        const Value reply = client.server().perform(client.account(), "Test", request, step);
        EXPECT_TRUE(succeeded(reply));
        Protocols::applyCommonFields(reply);
        return reply;
    }

    /// How many of ten fights a player record wins at a stage, without tactics.
    int winsOfTen(const Value& player, Int stage) {
        // Level and formation are read from the record at each call, so a test can change the
        // planes and simply ask again.
        const battle::BattleManagerX::Player pilot{.level = player["lv"].toInt(), .planes = Fights::formation(player)};
        int wins = 0;
        // The seeds are 0 to 9 at each call, so two counts for one stage differ through the
        // player's record and not through the choice of seeds.
        for (int seed = 0; seed < 10; ++seed) {
            battle::BattleEngine engine(
                battle::BattleManagerX::enterPVE(Battle::BATTLE_MODE_INSTNCE, pilot, stageBeforeTheFirst + stage),
                seed);
            engine.startForward();
            engine.clickSkip();
            // A win adds 1 and a defeat 0, which is why callers compare the sum with 10 or with a
            // threshold below it.
            wins += engine.getReport()->won();
        }
        return wins;
    }

    // Needs a login before it. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void expectClientInStep() {
        const Value& player = client.account().player;
        EXPECT_EQ(PlayerData.force, player["force"].toInt());
        // The loop below visits the client's planes only, so the equal counts are what catches a
        // plane that just the server has.
        ASSERT_EQ(PlaneData.planes.size(), player["planes"].size());
        // Both sides pass through Plane and toValue, so they are compared in the same form and not
        // as raw records.
        for (const auto& [id, unit] : PlaneData.planes)
            EXPECT_EQ(unit.toValue(), Plane::from(player["planes"][id]).toValue()) << id;
        ASSERT_EQ(RuneData.model_data.size(), player["books"].size());
        // Of a rune, only the plane that carries it is compared.
        for (const RuneEntry& rune : RuneData.model_data)
            EXPECT_EQ(rune.onlinedata.planeId, player["books"][rune.onlinedata.id]["planeId"].toInt());
    }

    // Returns a copy of the plane at hanger position 1, so a plane taken before a change keeps its
    // old values for later comparison. There must be such a plane, hence the login first.
    static Plane mainPlane() { return FormationData.planesOnHanger.at(1).onlineData(); }

    SandboxedClient client;
};

TEST_F(Squadrons, ANewRoleFliesOnePlaneWithTheValuesOfItsRowAndEquipment) {
    client.logIn("1");
    const Plane plane = mainPlane();
    const Row row = SQL::getPlane(plane.code);
    EXPECT_EQ(plane.place, 8);
    EXPECT_EQ(plane.equip.size(), 4u);
    const Value& weapon = EquipController::getEquipInfoById(plane.equipAt(EQUIP_TYPE::ATTACK2))->attributes;
    EXPECT_EQ(weapon["magicAttack"], 110 + 10);
    // The same 110 + 10 as in the weapon's own attributes comes on top of the row's Attack, so the
    // weapon is counted exactly once.
    EXPECT_EQ(plane.magicAttack, row["Attack"].toInt() + 110 + 10);
    EXPECT_EQ(plane.physicalAttack, 0);
    EXPECT_GT(plane.force, 0);
    // With one plane flying, the player's force is the force of that plane and nothing else.
    EXPECT_EQ(PlayerData.force, plane.force);
}

TEST_F(Squadrons, TheStartersOfEveryCampWinTheFirstStages) {
    // Camps are walked as consecutive numbers, so each number from CHN to EUR has to be a camp
    // that createRole accepts.
    for (Int camp = NATION_CAMP::CHN; camp <= NATION_CAMP::EUR; ++camp) {
        // A new account for each camp keeps the planes of the previous one out of the fights.
        Account account{"1", "1"};
        Call call(client.server(), account, "Test", {});
        call.createRole({{"camp", camp}});
        for (Int stage = 1; stage <= 2; ++stage)
            EXPECT_EQ(winsOfTen(account.player, stage), 10) << camp << " " << stage;

        // Stages 1 and 2 were fought by the starter alone. From stage 3 on the camp's firstFight
        // plane helps, at place 7 and second in the hanger. addUnit returns the id that editUnit
        // needs.
        client.server().perform(account, "Test", {}, [&](Call& reward) {
            const Int wingman = Planes::addUnit(reward, SQL::getNewPlayerPlanes(camp)["firstFight"].toInt());
            Planes::editUnit(reward, wingman).set("place", 7).set("hangerPlace", 2);
        });
        for (Int stage = 3; stage <= 10; ++stage)
            EXPECT_EQ(winsOfTen(account.player, stage), 10) << camp << " " << stage;
    }
}

// The wing of the lessons: the starter, the plane of the first win, and a draw, for which a twin of that stands in.
// Whenever it loses a stage, levelling all its planes must win it.
TEST_F(Squadrons, ABeginnersFirstDefeatIsCuredByLevellingAndTheFirstMapIsWon) {
    constexpr Int stagesOfAMap = 40;
    // Out of ten fights: seven wins pass, six or fewer count as a defeat.
    constexpr int reliably = 7;
    for (Int camp = NATION_CAMP::CHN; camp <= NATION_CAMP::EUR; ++camp) {
        SCOPED_TRACE(camp);
        Server& server = client.server();
        Account account{"1", "1"};
        Call(server, account, "Test", {}).createRole({{"camp", camp}});
        // Only reports a win to the server, with its stars and rounds. Whether the wing could
        // really win is a separate question for winsOfTen. Oil is refilled before each report, so
        // a run of up to eighty stages can't end for want of it.
        const auto win = [&](Int stage) {
            account.player.set("oil", 100);
            return succeeded(server.answer(
                account, "War_InstanceStart",
                {{"code", stageBeforeTheFirst + stage}, {"times", 1}, {"isWin", 888}, {"star", 3}, {"rounds", 50}}));
        };
        // Comes before the planes are placed, because the wing includes the plane that this first
        // win brings.
        ASSERT_TRUE(win(1));
        server.perform(account, "Test", {}, [&](Call& call) {
            Planes::addUnit(call, SQL::getNewPlayerPlanes(camp)["firstFight"].toInt());
            Int slot = 1;
            // Walks a Value of its own, since editUnit writes to the planes of the record during
            // the loop. The starter has a place already and is passed over. Slot goes up before it
            // is used, so the first plane without a place gets slot 2 and place 3 + 2 * 2 = 7, the
            // next one slot 3 and place 9.
            for (const auto& [id, plane] : Value(call.player["planes"]).entries())
                if (plane["place"].toInt() == 0)
                    ++slot, Planes::editUnit(call, id.toInt()).set("place", 3 + 2 * slot).set("hangerPlace", slot);
        });

        // Stays empty until a stage is lost. The last check reads empty as 0, so it also fails if
        // no defeat comes within eighty stages.
        std::optional<Int> firstDefeat;
        // The first forty stages are played in any case, later ones only until a defeat has been
        // found. If stage 47 is the first one lost, it is levelled for and won, and the loop ends
        // before 48.
        for (Int stage = 2; stage <= stagesOfAMap || (!firstDefeat && stage <= 2 * stagesOfAMap); ++stage) {
            if (winsOfTen(account.player, stage) < reliably) {
                // value_or keeps the stage of the earliest defeat when later stages are lost too.
                firstDefeat = firstDefeat.value_or(stage);
                // The replies are not looked at, because the count of wins right after shows
                // whether the levelling was enough. The planes are again walked in a separate
                // Value while the server changes the record.
                for (const auto& [id, plane] : Value(account.player["planes"]).entries())
                    server.answer(account, "Plane_UpgradeTop", {{"planeId", id.toInt()}});
                ASSERT_GE(winsOfTen(account.player, stage), reliably) << "stage " << stage;
            }
            ASSERT_TRUE(win(stage)) << "stage " << stage;
        }
        // The first map falls to the lessons' wing as it is; the second brings the first defeat.
        EXPECT_GT(firstDefeat.value_or(0), stagesOfAMap);
    }
}

TEST_F(Squadrons, TheVeteranWinsAtItsFrontierAndCanStillGrowInEveryWay) {
    client.logIn("900");
    const Value& player = client.account().player;
    const Int frontier = player["highestInstanceCode"].toInt() - stageBeforeTheFirst;
    // The formation must win all ten fights at the frontier and also 200 stages beyond it.
    for (const Int stage : {frontier, frontier + 200}) EXPECT_EQ(winsOfTen(player, stage), 10) << stage;

    using namespace HangerController;
    const Plane plane = mainPlane();
    // The hints share one signature, so a failure here means that one kind of growth is no longer
    // open to this plane.
    for (const auto canGrow : {checkPlaneUpgradeHint, checkPlaneReformHint, checkPlaneCultivateHint,
                               checkPlaneResearchHint, checkPlaneUpgradeStarHint})
        EXPECT_TRUE(canGrow(plane.id));
    for (const Int slotType : {EQUIP_TYPE::ATTACK2, EQUIP_TYPE::HK}) {
        EXPECT_TRUE(checkEquipStrengthHint(plane.id, plane.equipAt(slotType))) << slotType;
        EXPECT_TRUE(checkEquipTransformHint(plane.id, plane.equipAt(slotType))) << slotType;
    }
    EXPECT_TRUE(checkEquipReplaceHint(plane.id, plane.equipAt(EQUIP_TYPE::HK)));
    EXPECT_TRUE(checkPlaneRuneBtnHint(1));
    // These take the id of a UAV and not of a plane, here the one in the first UAV slot of the
    // main plane.
    for (const auto canGrow : {checkUAVUpgradeHint, checkUAVReformHint, checkUAVUpgradeGradeHint})
        EXPECT_TRUE(canGrow(plane.uavAt(1)));
}

TEST_F(Squadrons, RivalsFillThePlacesOfTheirLevelAndGrowWithIt) {
    Int weaker = 0;
    for (const Int level : {3, 15, 40, 80, 120}) {
        const Value& rival = client.server().rival(Rivals::nearLevel(level));
        // The number of places is looked up by the rival's own level, not by the level asked for.
        EXPECT_EQ(Fights::formation(rival).size(), SQL::getLevel(rival["lv"])["battlePlanePlace"].toInt()) << level;
        // Levels are listed in rising order and weaker holds the force of the rival before, so
        // equal forces fail too. The first rival only has to beat 0.
        EXPECT_GT(rival["force"].toInt(), weaker) << level;
        weaker = rival["force"].toInt();
    }
}

TEST_F(Squadrons, WhateverAHandlerChangesReachesTheClient) {
    client.logIn("900");
    const Plane before = mainPlane();
    const Int weapon = before.equipAt(EQUIP_TYPE::ATTACK2);

    // Only the weapon is edited, yet the reply must also bring the plane that wears it, with its
    // attack worked out again.
    const Value reply = handle([&](Call& call) { Planes::editEquipment(call, weapon).add("lv", 1); },
                               {{"planeId", before.id}, {"equipId", weapon}});
    EXPECT_GT(reply["updatePlane"]["magicAttack"].toInt(), before.magicAttack);
    EXPECT_EQ(reply["updateEquip"]["id"], weapon);
    expectClientInStep();

    handle([&](Call& call) {
        // Goods as text are triples of code, type and number, parted by semicolons, in the same
        // order as the Goods below.
        grant(call, Value("101014401,101,2;403004,40,1;2005,16,2"));
        // The step takes planes away as well as adding some, so the client has to follow in both
        // directions.
        spend(call, Goods{before.code, TOOL_TYPE::PLANE, 2});
        // FormationData belongs to the client and still shows the hanger as it was before this
        // step, since handle applies the reply only after the step has run.
        const Plane second = FormationData.planesOnHanger.at(2).onlineData();
        // This rune, the UAV and the HK equipment are taken from the main plane, so two planes
        // change with each move and both must reach the client.
        Planes::putOnRune(call, second.id, 1, before.runeAt(1));
        Planes::attachUAV(call, second.id, 2, before.uavAt(1));
        Planes::putOnEquipment(call, second.id, before.equipAt(EQUIP_TYPE::HK));
    });
    expectClientInStep();
    EXPECT_EQ(PlaneController::getPlaneCodeNum(101014401), 2);
    EXPECT_TRUE(PlayerData.planePokedex.has(403004));
    // An empty slot reads as 0, so one sum checks that all three have left the main plane.
    EXPECT_EQ(mainPlane().uavAt(1) + mainPlane().runeAt(1) + mainPlane().equipAt(EQUIP_TYPE::HK), 0);
    EXPECT_LT(mainPlane().force, before.force);
}

TEST_F(Squadrons, AFightGetsTheFormationAndItsTacticsAndPaysForExtraUses) {
    client.logIn("900");
    const Value sortie = client.server().answer(client.account(), "War_GetPlane", {});
    EXPECT_EQ(sortie["battlePlanes"].size(), 6u);
    // Planes of a formation are counted from 1. The fight gets harmIncrease as a hundred times the
    // plane's own value.
    EXPECT_EQ(sortie["battlePlanes"][1]["harmIncrease"], 100 * mainPlane().harmIncrease);
    EXPECT_EQ(sortie["battleTactics"].size(), 3u);

    // Taken before buying, because the reply carries the diamonds that are left and not the price.
    const Int diamonds = PlayerData.diamond;
    const auto buy = [&](Int slot) {
        return client.server().answer(client.account(), "War_BuyTacticTimes", {{"index", slot}});
    };
    EXPECT_EQ(buy(1)["diamond"], diamonds - SQL::getPlayerSkill(20015)["cost"].toInt());
    // There are three tactics, so slot 4 has nothing to buy more uses for and is refused.
    EXPECT_FALSE(succeeded(buy(4)));
}

} // namespace
} // namespace sortie::sandbox
