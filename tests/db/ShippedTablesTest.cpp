/*
 * Checks the shipped tables through their SQL getters: that rows and texts are present, that
 * composed keys find the right row, that misses give mild answers, and that figures agree with the
 * values the server uses. The last tests compare tables with one another, because store limits,
 * unlock levels and task counts in one table depend on rows in another. Most expected numbers are
 * literal, so a deliberate change to the content has to be made here as well.
 */
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace SQL;

TEST(ShippedTables, EveryGetterAnswersWithRowsAndTexts) {
    // The list holds the getters that need no argument and return a whole table. Those that
    // compose a key or search for matches are covered by the next test.
    for (const Getter& getter : {getActRecommend,
                                 getArenaRankReward,
                                 getArenaWorldWarReward,
                                 getArenaWorldWar,
                                 getAttrType,
                                 getAwake,
                                 getBattlefieldBoxCost,
                                 getBattlefieldBox,
                                 getBattlefieldPoint,
                                 getBesiegeEnemy,
                                 getBesiegeHonorReward,
                                 getBesiegeRankReward,
                                 getBookDraw,
                                 getBook,
                                 getBossBuyTime,
                                 getCDTimeClear,
                                 getChapterDes,
                                 getComponentExp,
                                 getDailyMissionGift,
                                 getDailyMission,
                                 getDialogue,
                                 getDropGroups,
                                 getDropGuid,
                                 getDungeonWave,
                                 getEffect,
                                 getEquipFragment,
                                 getEquipMaterial,
                                 getEquipResearch,
                                 getEquipTransformProcess,
                                 getEquip,
                                 getExpeditionRefreshCost,
                                 getExpeditionReward,
                                 getExpedition,
                                 getGiftBag,
                                 getGoalDes,
                                 getGuildBoss,
                                 getGuildInstructByStar,
                                 getGuildResearch,
                                 getGuildScience,
                                 getGuildSignRewards,
                                 getGuildUpgrade,
                                 getGuildWorship,
                                 getHelp,
                                 getIcon,
                                 getInstanceWave,
                                 getItem,
                                 getLevel,
                                 getMagShopRefreshCost,
                                 getMail,
                                 getMarquee,
                                 getMaskWord,
                                 getMilitaryBaseTarmac,
                                 getMilitaryBase,
                                 getMilitary,
                                 getMilrank,
                                 getMiningWarBuff,
                                 getMiningWarReward,
                                 getMission,
                                 getMonster,
                                 getMunitionRankReward,
                                 getMunitionWinningReward,
                                 getMunitionWinningStreak,
                                 getNewFunction,
                                 getNewPlayerPlanes,
                                 getNotice,
                                 getNthDayReward,
                                 getOilField,
                                 getOneTime,
                                 getPlaneDrawBoxGift,
                                 getPlaneDrawTool,
                                 getPlaneDraw,
                                 getPlaneFetters,
                                 getPlaneFlushParams,
                                 getPlaneFlush,
                                 getPlaneFragment,
                                 getPlaneResearch,
                                 getPlaneRisingStarComponent,
                                 getPlane,
                                 getPlayerSkill,
                                 getPuppet,
                                 getRechargeExchange,
                                 getRechargeReward,
                                 getRecharge,
                                 getResourcePointRewards,
                                 getResourcePoint,
                                 getResourceRecord,
                                 getResourceWar,
                                 getScience,
                                 getServerName,
                                 getSevenActBoxReward,
                                 getSevenActReward,
                                 getSkill,
                                 getSpyActionQuestion,
                                 getSpyActionRankReward,
                                 getSpyActionRole,
                                 getSpyAction,
                                 getSpyStinger,
                                 getStarEquipAttr,
                                 getStore,
                                 getStrengthMaster,
                                 getTips,
                                 getTournamentReward,
                                 getTransitionDes,
                                 getTreasures,
                                 getUAVFragment,
                                 getUAVResearch,
                                 getUAVUpgradeGrade,
                                 getUAVUpgrade,
                                 getUAV,
                                 getUnlock,
                                 getVip,
                                 getWildRage,
                                 getWorldBossDead,
                                 getWorldBossReward,
                                 getWorldBoss}) {
        const Table& table = getter();
        EXPECT_GT(table.count(), 0) << getter.table;
        // Text columns are named in one string separated by spaces. A getter without any may yield
        // one empty name, which is let through; any other name has to be a real column of the
        // table.
        for (const std::string& column : Strings::split(getter.textColumns, " "))
            EXPECT_TRUE(column.empty() || std::ranges::count(table.keys(), column)) << getter.table << "." << column;
    }
    EXPECT_EQ(getItem("100001")["name"].text(), "Diamonds");
    // F turns the cell into its wording. The placeholder {1} must still be there, since no
    // argument was given to fill it.
    EXPECT_EQ(F(getGoalDes(2001)["des"]), "Reach level {1}");
}

TEST(ShippedTables, GettersFormTheirKeys) {
    // Most keys are the arguments written one after another: 111, 1, 0 gives 11110, and a zero
    // must not get lost. The order can differ, as getPlaneUpgrade(4, 1) looks for 14, and
    // getUAVEffect(3, 12) keeps three digits for the second part, giving 3012. An expected id of 0
    // stands for a lookup that finds no row, such as the dialogue before the first.
    const std::pair<Row, Int> rows[] = {
        {getScienceCost(100001, 12), 10000112},
        {getPlayerSkillUpgrade(3, 1), 31},
        {getEquipTransform(111, 1, 0), 11110},
        {getPlaneRisingStar("101014101", 0, 0), 10101410100},
        {getPlaneUpgrade(4, 1), 14},
        {getBookUpgrade(2, 1), 21},
        {getPlaneReform(101014101, 1), 1010141011},
        {getInstanceStarGift(1, 1, 10), 1110},
        {getUAVEffect(3, 12), 3012},
        {getMagicShopPFPrice(5), 3},
        {getMagShopRefreshCostAt(2, 3), 10},
        {getMagShopRefreshCostAt(5, 3), 0},
        {getDialogueBefore(2), 1},
        {getDialogueBefore(1), 0},
        {getGuildIconByPicture("Ubadge_16"), 16},
        {getActRecommendByLevel(33), 4},
    };
    for (const auto& [row, id] : rows) EXPECT_EQ(row.id(), id);
    // Comparing with a Value rather than through toInt also demands that the cell is a number,
    // because the text "10" would not be equal to it.
    EXPECT_EQ(getUAVReform(403001, 10)["reformLv"], Value(10));
    // The cost is keyed by the group found in the UAV's own row, so this follows the link between
    // the two tables.
    EXPECT_TRUE(getUAVReformCost(getUAV(403001)["group"].toInt(), 1));
    // With fewer arguments, getters such as getScienceCost return all matching rows instead of
    // one. An empty result here means that the filter no longer fits the data.
    for (const Rows& matches :
         {getScienceCost(100001), getBookUpgrade(2), getPlaneReform(101014101), getMagShop(1), getMagShop(2),
          getMagShop(3), getMining(1), getChapterUnlock(1), getRechargeBySubtype(7), getUnlockByLevel(15),
          getUnlockByVipLevel(2), getSpyActionByMap(1), getSpyActionByOption(1), getGuildScienceByType(1),
          getExpeditionByType(0), getPlaneDrawToolByDrawType(2), getResourcePointByPage(1), getMiningWar().getAllData(),
          getGuideTable().getAllData()})
        EXPECT_FALSE(matches.empty());
    EXPECT_EQ(getGuildIcon(), 23);
    EXPECT_EQ(getEquipeStrengthConsume(111, 61), 3206);
}

TEST(ShippedTables, MissesGiveHarmlessAnswers) {
    // Each of these four lookups has a quiet fallback, and they come before the log is captured,
    // so the count below does not cover them.
    EXPECT_EQ(getEquipeStrengthConsume(116, 1), 100);
    EXPECT_EQ(getPlayerHeadFrameName(1), "");
    EXPECT_EQ(F({}), "");
    EXPECT_EQ(F("0"), "0");

    // Capturing starts here so that exactly the next two lookups are counted. Each number without
    // a text comes back as its own digits, and the two together must leave two diagnostics.
    const CapturedLog log;
    EXPECT_EQ(F(7), "7");
    EXPECT_EQ(getUI(987654321), "987654321");
    EXPECT_EQ(log.diagnostics().size(), 2);
}

/// The server holds the same numbers, so the formulas behind them must not drift.
TEST(ShippedTables, CurvesPassThroughTheAgreedValues) {
    // Each case names one cell of one row. Several pairs sit on either side of a jump, such as hp
    // 84375 at 1001009 and 241875 at 1001010, so a formula that is smooth across the boundary
    // would fail.
    const struct {
        Row row;
        const char* column;
        Value value;
    } cases[] = {
        {getComponentExp(349), "totalExp", 3670000},
        {getEquip(11111111), "attack", 446},
        {getEquipTransform(111, 3, 0), "gold", 2297},
        {getEquipTransform(111, 3, 0), "code2", 195001},
        {getEquipTransformProcess(17), "equipLevel", 190},
        {getEquipResearch(13), "materialNum", 7500},
        {getEquipResearch(17), "gold", 778500},
        {getEquipFragment(151163011), "picture", "3_control_1"},
        {getBesiegeEnemy(1001009), "hp", 84375},
        {getBesiegeEnemy(1001010), "hp", 241875},
        {getMilitary(8), "starType", 2},
        {getMilitary(70), "icon", "ItemMerit11"},
        {getMilitary(75), "gold", 380000},
        {getStore(1020002), "price",
         "1,5,20;6,10,30;11,15,40;16,20,50;21,25,60;26,30,70;31,35,80;36,40,90;41,1000,100"},
        {getArenaWorldWarReward(25), "reward", "100001,1,240;100025,1,12000;170217,17,25"},
        {getBossBuyTime(25), "cost", 50},
        {getTips(3333), "feedback", -1111},
        {getNotice(1001), "content", "960040"},
        {getIcon(64), "valid", 0},
        {getIcon(69), "valid", 0},
    };
    // Both sides are compared as text, so it does not matter whether a cell is stored as a number
    // or as text.
    for (const auto& [row, column, value] : cases) EXPECT_EQ(row[column].toText(), value.toText()) << column;

    // The counts are exact, so adding or removing a row in one of these tables means changing its
    // number here too.
    const std::pair<Getter, Int> counts[] = {
        {getDropGuid, 74}, {getIcon, 35},    {getEquipFragment, 97}, {getUnlock, 102},       {getNewFunction, 38},
        {getMail, 64},     {getMarquee, 18}, {getHelp, 34},          {getArenaWorldWar, 38}, {getGoalDes, 29}};
    for (const auto& [getter, count] : counts) EXPECT_EQ(getter().count(), count) << getter.table;

    // The first science and the second tier's crit, as the game's figures have them.
    const auto curve = [](Row science, const char* column) {
        // Gathers ten numbered columns of one row, for example pro1 to pro10, into a list that can
        // be compared at once.
        std::vector<Int> values;
        for (int level = 1; level <= 10; ++level) values.push_back(science[fmt::format("{}{}", column, level)].toInt());
        return values;
    };
    EXPECT_EQ(curve(getGuildScience(1), "pro"), (std::vector<Int>{24, 53, 86, 125, 168, 216, 269, 326, 389, 456}));
    // The fourth cost is 245, not the 250 that even steps of 50 would give, so a plain linear
    // formula cannot replace these figures.
    EXPECT_EQ(curve(getGuildScience(1), "cost"), (std::vector<Int>{100, 150, 200, 245, 300, 350, 400, 450, 500, 550}));
    EXPECT_EQ(curve(getGuildScience(6), "pro"), (std::vector<Int>{16, 35, 58, 83, 112, 144, 179, 218, 259, 304}));
    EXPECT_EQ(curve(getGuildScience(6), "cost"),
              (std::vector<Int>{300, 450, 600, 750, 900, 1050, 1200, 1350, 1500, 1650}));
}

/// The weapon's reform steps as the server prices them: the gold, then each material and its count.
TEST(ShippedTables, TheWeaponsReformStepsCostWhatTheServerAsks) {
    // A step is found by grade and level and lists its materials in the order of their columns.
    // The first step is free and has none; the dearest use all four pairs.
    const struct {
        Int grade, level, gold;
        std::vector<std::pair<Int, Int>> materials;
    } steps[] = {
        {1, 0, 0, {}},
        {2, 0, 652, {{191001, 1}}},
        {2, 1, 988, {{191002, 1}}},
        {3, 0, 2297, {{191003, 2}, {195001, 2}}},
        {3, 1, 4446, {{191004, 2}, {195001, 2}, {195002, 2}, {195003, 2}}},
        {4, 0, 21617, {{191007, 6}, {195004, 10}, {195005, 10}, {195006, 10}}},
        {5, 0, 92457, {{191012, 10}, {195007, 50}, {195008, 50}, {195009, 50}}},
    };
    for (const auto& [grade, level, gold, materials] : steps) {
        // The weapon's number, grade and level form the key, so grade 3 at level 0 is row 11130.
        const Row row = getEquipTransform(111, grade, level);
        EXPECT_EQ(row["gold"].toInt(), gold) << row.id();
        std::vector<std::pair<Int, Int>> shipped;
        // Materials lie in paired columns, code1 with num1 up to code4 with num4. A pair whose
        // code is empty or zero is skipped, so steps with fewer materials give shorter lists.
        // Grade 3 at level 0 yields 191003 twice and 195001 twice, and nothing for the last two
        // pairs.
        for (int pair = 1; pair <= 4; ++pair)
            if (const Int code = row.cell("code", pair).toInt())
                shipped.emplace_back(code, row.cell("num", pair).toInt());
        EXPECT_EQ(shipped, materials) << row.id();
    }
}

TEST(ShippedTables, StoreRowsCanBeBoughtAtEveryVipLevel) {
    // Collects the recharge ids met so far, so that two store rows cannot lead to the same
    // product.
    std::set<Int> products;
    for (const Row row : getStore()) {
        const auto limits = Strings::splitInts(row["limitPerDay"].text());
        // There must be one limit per VIP row. This is an assertion because the maximum taken
        // further down needs a list that is not empty, so going on after a mismatch could be
        // undefined.
        ASSERT_EQ(std::ssize(limits), getVip().count()) << row.id();
        // Zero means that the row has no recharge product, so it may occur many times. For other
        // ids, insert reports false on a repeat, which fails the test.
        if (row["rechargeId"].toInt() != 0) {
            EXPECT_TRUE(products.insert(row["rechargeId"].toInt()).second);
        }
        // Just this price type is checked for stepped prices; other rows have done their part by
        // now.
        if (row["priceType"].toInt() != 2) continue;
        // Holds the last purchase number that has a price. With "1,5,20;6,10,30" it goes from 0 to
        // 5 to 10, and each step has to start one above it, so neither a gap nor an overlap can
        // slip in.
        Int covered = 0;
        for (const std::string& step : Strings::split(row["price"].text(), ";")) {
            // at throws when a step has too few numbers, which fails the test instead of reading
            // past the end.
            EXPECT_EQ(Strings::splitInts(step).at(0), covered + 1) << row.id();
            covered = Strings::splitInts(step).at(1);
        }
        // The steps must reach the largest limit of any VIP level, or the last permitted purchases
        // would have no price.
        EXPECT_GE(covered, std::ranges::max(limits)) << row.id();
    }
}

TEST(ShippedTables, RowsHaveTheShapesThatScreensRelyOn) {
    // Experience must rise strictly from level 1 to 150. Missing neighbours would both read as 0
    // and fail as well.
    for (Int level = 2; level <= 150; ++level)
        EXPECT_GT(getLevel(level)["exp"].toInt(), getLevel(level - 1)["exp"].toInt()) << level;
    for (Int helper = 1; helper <= 6; ++helper) {
        // Unlock rows 33 to 38 belong to helpers 1 to 6. At the level where a helper opens, the
        // level table must show exactly that many places, and one fewer just before, so two
        // helpers cannot open at the same level.
        const Int opens = getUnlock(32 + helper)["lv"].toInt();
        EXPECT_EQ(getLevel(opens)["battleHelperPlanePlace"].toInt(), helper);
        EXPECT_EQ(getLevel(opens - 1)["battleHelperPlanePlace"].toInt(), helper - 1);
    }
    for (const Row science : getGuildScience()) {
        // Counts the sciences that share this one's type, itself included; a group has to have
        // three or four.
        const std::size_t tier = getGuildScienceByType(science["type"].toInt()).size();
        EXPECT_TRUE(tier == 3 || tier == 4) << science.id();
    }

    // A set, because many tasks share one page of one day and the page should count once.
    std::set<std::pair<Int, Int>> pages;
    Int tasks = 0;
    for (const Row task : getSevenActReward()) {
        const Int page = task["page"].toInt();
        pages.emplace(task["days"].toInt(), page);
        // The condition adds 1 or 0, so just tasks on pages 1 to 3 count towards the boxes.
        tasks += page >= 1 && page <= 3;
    }
    // Seven times five pages and one extra make 36 different pairs of day and page.
    EXPECT_EQ(pages.size(), 7 * 5 + 1);
    // The fourth box asks for a number of tasks, which must not exceed those that exist, or it
    // could not be opened.
    EXPECT_GE(tasks, getSevenActBoxReward(4)["num"].toInt());
}

} // namespace
} // namespace sortie
