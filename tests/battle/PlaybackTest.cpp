/*
 * Checks how a battle is laid out, played back and summed up, mostly from reports built by hand. A
 * played fight takes one path: units and rounds go into a battle::Report, which is turned into a
 * Value, handed to BattleManager.enterPVP and run by the one Engine while the client moves the
 * clock. The Engine, the enemy type and the time scale are shared by the whole program, so a test
 * that plays a fight ends it and advances until the Engine has gone. The other tests call the
 * rules directly and compare tables of cases.
 */
#include "app/battle/Algorithm.h"
#include "app/battle/BaseActor.h"
#include "app/battle/BattleManager.h"
#include "app/battle/BattleStatistics.h"
#include "app/battle/BattleUI.h"
#include "app/battle/Engine.h"
#include "app/battle/OilfieldCondition.h"
#include "app/battle/ResultModes.h"
#include "app/db/SQL.h"
#include "app/lib/extend/Scheduler.h"
#include "engine/core/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using enum consts::BATTLE_TYPE;

constexpr Int fighter = 101012201, uav = 403001, cannon = 20001;

// The unicode doubles as the place, so a number above 15 gives a unit that stands off the grid.
battle::ReportUnit unit(Int unicode, Int code) {
    return {.unicode = unicode, .code = code, .type = Battle::TARGET_TYPE_2, .place = unicode, .hp = 100, .maxHp = 100};
}

// A record of one hit on the opposite camp, which is found by subtracting the acting camp from
// CAMP_BOTH. A negative hpchange is harm and a positive one healing; isAlive 0 marks the blow that
// kills.
battle::ReportEffect effect(Int camp, Int unicode, Int target, Int hpchange, Int isAlive = 1) {
    const Int targetCamp = Battle::CAMP_BOTH - camp;
    return {unicode,
            camp,
            cannon,
            {{.unicode = target, .camp = targetCamp, .isHit = 1, .isAlive = isAlive, .hpchange = hpchange}}};
}

TEST(BattleGrid, TheFrontRowsFaceEachOther) {
    const Stage stage;
    // The ratio depends on the height, so this has to come before getRatio and the positions.
    consts::HEIGHT = 800;
    const float ratio = consts::getRatio();
    // Places run in rows of five, so 1 and 15 are opposite corners of a camp: four columns of 130
    // take x from 65 to 585, and two rows take y down by 200.
    EXPECT_EQ(Algorithm::convert2Pos(1, Battle::CAMP_PLAYER), Vec2(65, 250 + 120 * ratio));
    EXPECT_EQ(Algorithm::convert2Pos(15, Battle::CAMP_PLAYER), Vec2(585, 50 + 120 * ratio));
    EXPECT_EQ(Algorithm::convert2Pos(5, Battle::CAMP_ENEMY), Vec2(585, 550 - 50 * ratio));
    // A quadratic curve at its middle weighs the points by a quarter, a half and a quarter: x is
    // 50 + 25 and y is 25.
    EXPECT_EQ(Algorithm::bezieerat(std::array{Vec2(0, 0), Vec2(100, 0), Vec2(100, 100)}, 0.5), Vec2(75, 25));
}

TEST(BattleGrid, BoardsKeepOffEachOtherAndOffTheControlsAtEveryHeight) {
    for (const float height : {1000.0f, 1334.0f, 1700.0f}) {
        SCOPED_TRACE(height);
        SandboxedClient client;
        client.stage.setVisibleSize({750, height});
        battle::Report report;
        for (Int place = 1; place <= Battle::FORMATION_NUM; ++place) {
            report.playerList[place] = unit(place, fighter);
            report.enemyList[place] = unit(place, fighter);
        }
        // Empty rounds keep the fight running while the boards are measured.
        report.roundList.resize(50);
        // The flag is cleared when a fight ends, so every pass has to set it again before
        // entering.
        Battle::IS_PLAY_BATTLE_BACK = true;
        BattleManager.enterPVP({}, report.toValue());
        client.advance(1.5);

        const BattleContext& context = Engine::getInstance()->getContext();
        const Rect controls[] = {context.scene->widget("pnl_skill").screenBox(),
                                 context.scene->widget("pnl_banner").screenBox()};
        for (const Int camp : {Battle::CAMP_PLAYER, Battle::CAMP_ENEMY}) {
            std::vector<Rect> boards;
            for (const auto& [unicode, actor] : context.listUnit.at(camp)) {
                const Widget* board = actor->find<Widget>("pnl_board");
                // A missing or hidden board would make the overlap checks below meaningless, so it
                // stops the test here.
                ASSERT_TRUE(board && board->shown());
                boards.push_back(board->screenBox());
            }
            ASSERT_EQ(boards.size(), 15u);
            for (std::size_t i = 0; i < boards.size(); ++i) {
                for (const Rect& control : controls) EXPECT_FALSE(boards[i].intersects(control)) << camp << ' ' << i;
                // Starting at i + 1 compares each pair once and spares a board from being compared
                // with itself. Only boards of one camp are compared with each other.
                for (std::size_t j = i + 1; j < boards.size(); ++j)
                    EXPECT_FALSE(boards[i].intersects(boards[j])) << camp << ' ' << i << ' ' << j;
            }
        }
        // The fight has to be over and the Engine gone before the next pass builds a new client.
        Engine::getInstance()->skip();
        client.advance(2);
    }
}

TEST(Projectiles, ACarrierStrikeNeverTurnsBackTowardsItsOwnSide) {
    constexpr Int carrierStrike = 40031;
    for (const float height : {1000.0f, 1334.0f}) {
        SCOPED_TRACE(height);
        SandboxedClient client;
        client.stage.setVisibleSize({750, height});
        battle::Report report;
        report.playerList[3] = unit(3, fighter);
        report.enemyList[3] = unit(3, fighter);
        report.roundList.push_back(
            {.listAttack = {{3, Battle::CAMP_PLAYER, carrierStrike, 4, {{3, Battle::CAMP_ENEMY}}}}});
        report.roundList.resize(30);
        Battle::IS_PLAY_BATTLE_BACK = true;
        BattleManager.enterPVP({}, report.toValue());

        const BattleContext& context = Engine::getInstance()->getContext();
        const Node* carrier = nullptr;
        for (int frame = 0; frame < 600 && !carrier; ++frame) {
            client.stage.tick();
            carrier = context.layer->find("projectile");
        }
        ASSERT_TRUE(carrier);
        const float start = carrier->y();
        client.advance(0.3);
        // Makes sure that the same node is still flying, since the pointer must not be used once
        // the projectile has been removed.
        ASSERT_EQ(context.layer->find("projectile"), carrier);
        // Straight up the screen, towards the enemy; a curve that first swings back would show in
        // the rotation or in a smaller y.
        EXPECT_EQ(carrier->rotation(), Algorithm::headingOf({0, 0}, {0, 1}));
        EXPECT_GE(carrier->y(), start);
        Engine::getInstance()->skip();
        client.advance(2);
    }
}

// Each mode keeps its verdict under a different key and in a different form: isWin, a fightWin or
// fightResult of 888 or 444, or a process result of 0 or 1. A missing isWin counts as a loss.
// UNIONBOSS opens the winning screen even for result 0, and ARENAWORLDWAR goes by groupChange
// before anything else.
TEST(BattleEnd, EachModeReadsItsOwnVerdict) {
    const struct {
        consts::BATTLE_TYPE mode;
        const char* data;
        std::string_view screen;
        Value extparam = {};
        // Where a lost fight needs its origin later, the id travels in parentData;
        // militaryBaseCode 2 arrives there as code 2.
        const char* parentData = "";
    } cases[] = {
        {ARENA, R"({"fid":7,"pvpServData":{"isWin":1}})", "RaiderWin", 1},
        {ARENA, R"({"fid":7,"pvpServData":{}})", "ChapterLose", 4, R"({"fid":7})"},
        {RAIDER, R"({"raiderServData":{"robResultList":[{"fightWin":888}]}})", "RaiderWin", 2},
        {RAIDER, R"({"fid":7,"code":5,"raiderServData":{"robResultList":[{"fightWin":444}]}})", "ChapterLose", 5,
         R"({"fid":7,"code":5})"},
        {RAIDER, R"({"raiderServData":{"robResultList":[]}})", ""},
        {ROBREVENGE, R"({"mailId":3,"process":{"result":0}})", "ChapterLose", 8, R"({"mailId":3})"},
        {MILITARYBASENPC, R"({"fightResult":444,"militaryBaseCode":2})", "ChapterLose", 7, R"({"code":2})"},
        {MILITARYBASEIS, R"({"fightResult":888})", "RaiderWin", 6},
        {MILITARYBASEIS, R"({"fightResult":1})", ""},
        {COMPETESTAGEFIGHT, R"({"process":{"result":0}})", "ChapterLose"},
        {RESOURCEPOINT, "{}", ""},
        {MUNITIONFIGHT, R"({"process":{"result":1}})", "RaiderWin", 11},
        {BATTLEFIELDFIGHT, "{}", "ChapterLose"},
        {UNIONBOSS, R"({"process":{"result":0}})", "RaiderWin", 10},
        {BESIEGE, R"({"result":{}})", "WorldBossWin", "BESIEGE"},
        {MININGWAR, R"({"process":{}})", "MiningWarEnd"},
        {ARENAWORLDWAR, R"({"process":{},"groupChange":1})", "ArenaWorldWarRankUp"},
        {ARENAWORLDWAR, R"({"process":{},"groupChange":2})", "ArenaWorldWarRankDown"},
        {ARENAWORLDWAR, R"({"process":{}})", "ArenaWorldWarEnd"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.data);
        const ResultScreen screen = ResultScreen::ofServerFight(expected.mode, Json::decode(expected.data));
        EXPECT_EQ(screen.name, expected.screen);
        EXPECT_EQ(screen.extparam, expected.extparam);
        EXPECT_EQ(screen.param["parentData"], Json::decode(expected.parentData));
    }
}

TEST(BattleStatistics, CountsForTheActingUnitAndKnowsAnEnemyUav) {
    battle::Report report;
    report.playerList = {{1, unit(1, fighter)}};
    report.enemyList = {{1, unit(1, fighter)}, {2, unit(2, uav)}};
    // The player's unit deals 30 and 12, the enemy UAV gives 50 back to it, and the last record
    // names a unit 900 that is in neither list.
    report.roundList.push_back(
        {.listEffect = {effect(1, 1, 1, -30), effect(1, 1, 2, -12), effect(2, 2, 1, 50), effect(1, 900, 1, -999)}});
    // The enemy type is shared state that earlier tests may have changed, so it is set before the
    // figures are worked out.
    BattleManager.setEnemyType(ARENA);

    const BattleStatistics statistics = BattleStatistics::refreshData(report);
    const auto& [player, enemy] = statistics.tongjiDatas;
    // 30 and 12 go to the unit that acted, not to those it struck.
    EXPECT_EQ(player.at(0).harm, 42);
    EXPECT_EQ(enemy.at(0).harm + enemy.at(0).heal, 0);
    EXPECT_EQ(enemy.at(1).heal, 50);
    EXPECT_EQ(enemy.at(1).config, SQL::getUAV(uav));
    // Healing counts towards the highest value as well: 50 beats the harm of 42. The 999 of the
    // unknown unit is left out.
    EXPECT_EQ(statistics.highestHarm, 50);
}

TEST(BattleNames, AnEnemyPlayerIsCutAsNamesAreAndATeamOfTheGameShowsWhole) {
    // The name arrives URL-encoded with a line break in it, which has to show as a space. A
    // player's name is cut to 16 characters and an ellipsis; in the modes fought against the
    // game's own teams it stays whole.
    const std::string longName = "Carrier%0AGroup%20Nine%20of%20the%20North";
    const struct {
        consts::BATTLE_TYPE mode;
        std::string shown;
    } cases[] = {
        {ARENA, "Carrier Group Ni…"},
        {MININGWAR, "Carrier Group Ni…"},
        {INSTANCE, "Carrier Group Nine of the North"},
        {MILITARYBASENPC, "Carrier Group Nine of the North"},
        {WORLDBOSS, "Carrier Group Nine of the North"},
    };
    for (const auto& [mode, shown] : cases) {
        BattleManager.setEnemyType(mode);
        EXPECT_EQ(BattleManager.enemyName(longName), shown) << static_cast<int>(mode);
    }
}

TEST(BattleNames, AGuildBossNameTakesTwoLinesThatReadAndClearTheBarsAndBuffs) {
    SandboxedClient client;
    client.logIn("900");
    BattleManager.enterUnionBossFight(0);
    client.advance(4);

    const BaseActor& boss = *Engine::getInstance()->getContext().listUnit.at(Battle::CAMP_ENEMY).begin()->second;
    const auto& name = *boss.find<Label>("lbl_name");
    EXPECT_EQ(name.text(), "Rogue\nHeaven's Edge");
    // The label may shrink its text to fit, so the size that is seen is the font size times the
    // scale.
    EXPECT_GE(name.fontSize() * name.textScale(), 16);
    const Rect shown = name.screenBox(), bars = boss.find<Widget>("img_bloodbg")->screenBox(),
               buffs = boss.find<Widget>("lsv_buff")->screenBox();
    // The y of a box is its lower edge, so from bottom to top the order is bars, name, buffs.
    EXPECT_GE(shown.y, bars.top());
    EXPECT_GE(buffs.y, shown.top());
    Engine::getInstance()->skip();
    client.advance(2);
}

TEST(OilfieldCondition, IsMetUpToItsLimit) {
    // Together the units have 231 of 400 hit points, or 57.75 percent. This is the share of the
    // sums, not the mean of the three shares, which would be 48.5.
    const Value units = Json::decode(R"([{"hp":171,"maxHp":200},{"hp":0,"maxHp":100},{"hp":60,"maxHp":100}])");
    // Type 1 with rule 1 asks for a total share, and with rule 2 for a number of units at or above
    // a share: 171 of 200 and 60 of 100 both reach 60, but only the first reaches 61. Type 3
    // limits the units lost, so one loss passes a limit of 1 and fails a limit of 0.
    const std::tuple<Int, const char*, bool, const char*> cases[] = {
        {1, "1|57", true, "57.75%/57.00％"},
        {1, "1|58", false, "57.75%/58.00％"},
        {1, "2|2,60", true, "2/2"},
        {1, "2|2,61", false, "1/2"},
        {3, "1", true, "1/1"},
        {3, "0", false, "1/0"},
    };
    for (const auto& [winType, winParam, isMet, info] : cases) {
        const auto standing = OilfieldCondition::judge(winType, winParam, units).value();
        EXPECT_EQ(standing.isMet, isMet) << winParam;
        EXPECT_EQ(standing.info, info);
    }
}

TEST(Playback, BossesTakeTheirNameAndHitPointsFromTheTables) {
    const Row world = SQL::getWorldBoss(36), guild = SQL::getGuildBoss(2);
    // The level picks the row of the world boss, and the table's hit points replace the 1 given
    // here.
    const ActorConfig worldBoss = ActorConfig::of({.lv = 36, .maxHp = 1}, consts::ACTOR_TYPE::PVE_BOSS);
    EXPECT_EQ(worldBoss.maxHp, world["hp"].toInt());
    EXPECT_EQ(worldBoss.puppet.id(), world["puppet"].toInt());
    const ActorConfig guildBoss =
        ActorConfig::of({.unicode = 2, .code = fighter, .lv = 3}, consts::ACTOR_TYPE::PVE_GUILDBOSS);
    // A guild boss is found by its unicode and grows by level: level 3 adds the growth twice. Its
    // puppet comes from the code.
    EXPECT_EQ(guildBoss.maxHp, guild["hp"].toInt() + 2 * guild["hpGrow"].toInt());
    EXPECT_EQ(guildBoss.puppet.id(), fighter);
}

TEST(Playback, SenselessRecordsAreSkippedAndTheDeadStayQuiet) {
    SandboxedClient client;
    battle::Report report;
    // Only the first unit can be built: the second stands on place 16 of 15 and the third has a
    // code without a plane.
    report.playerList = {{1, unit(1, fighter)}, {2, unit(16, fighter)}, {3, unit(3, 42)}};
    report.enemyList = {{1, unit(1, fighter)}};
    report.enemyList[1].type = Battle::TARGET_TYPE_1;
    report.playerTacticList[1] = {.id = 5, .place = 9};
    // Mixes records that name missing units, places or skills with three that count: 30 harm to
    // the player's unit, and a deadly blow to the enemy that is then repeated on the dead.
    report.roundList.push_back({.listMove = {{1, 1, 0, 4}, {8, 1, 2, 4}},
                                .listAttack = {{9, 1, cannon, 3, {}}, {1, 1, 5, 3, {}}, {1, 1, cannon, 3, {{8, 2}}}},
                                .listEffect = {{1, 1, 5, {}},
                                               effect(1, 1, 8, -5),
                                               effect(2, 1, 1, -30),
                                               effect(1, 1, 1, -100, 0),
                                               effect(1, 1, 1, -100, 0)},
                                .listBuff = {{.code = 80002, .unicode = 8, .camp = 1}, {.unicode = 1, .camp = 1}},
                                .listCast = {{.idx = 2}}});
    report.roundList.resize(20);
    // Comes after twenty rounds, when the enemy is long dead. Moving, healing or buffing it must
    // not bring it back.
    report.roundList.push_back({.listMove = {{1, 2, 7, 4}},
                                .listEffect = {effect(1, 1, 1, 50)},
                                .listBuff = {{.code = 80002, .unicode = 1, .camp = 2}}});
    Battle::IS_PLAY_BATTLE_BACK = true;
    BattleManager.enterPVP({}, report.toValue());

    // The frame limit keeps the test from hanging should the fight never finish.
    for (int frame = 0; frame < 1000 && Engine::getInstance()->isRunning(); ++frame) client.stage.tick();
    const BattleContext& context = Engine::getInstance()->getContext();
    EXPECT_EQ(context.listUnit.at(1).size(), 1u);
    EXPECT_EQ(context.actor(1, 1)->hp(), 70);
    EXPECT_FALSE(context.actor(2, 1)->isAlive());
    EXPECT_EQ(context.actor(2, 1)->hp(), 0);
    // A finished fight runs on at half speed until the Engine goes, and the normal speed has to be
    // back after that.
    EXPECT_EQ(Scheduler::getTimeScale(), 0.5);

    client.advance(2);
    EXPECT_EQ(Engine::getInstance(), nullptr);
    EXPECT_EQ(Scheduler::getTimeScale(), 1);
    EXPECT_FALSE(Battle::IS_PLAY_BATTLE_BACK);
}

TEST(Playback, ADemonstrationTapsItsSkillAndItsTarget) {
    SandboxedClient client;
    client.logIn("900");
    BattleManager.enterTacticShow(2);
    // Looks for the cast in the report that the running fight is still adding to. It reads through
    // the Engine, so it may only be called while there is one.
    const auto hasCast = [] {
        for (const battle::ReportRound& round : Engine::getInstance()->getContext().report->roundList)
            for (const battle::ReportAttack& attack : round.listAttack)
                if (attack.skillCode == 20025 && !attack.targets.empty()) return true;
        return false;
    };
    // Allows seven seconds in steps of 0.2, and stops at the first cast so that the fight is still
    // there for the checks below.
    for (int step = 0; step < 35; ++step) {
        client.advance(0.2);
        ASSERT_NE(Engine::getInstance(), nullptr);
        if (hasCast()) break;
    }
    EXPECT_TRUE(hasCast());
    EXPECT_FALSE(Engine::getInstance()->isPaused());

    Engine::getInstance()->skip();
    client.advance(1);
    EXPECT_EQ(Engine::getInstance(), nullptr);
}

} // namespace
} // namespace sortie
