/*
 * Checks the game's data tables against each other, so that an edit to one table that breaks
 * another is caught here. The first group covers units: computed cells, skills, growth and bonds.
 * The second covers stages: formations, the campaign chain, spy options and drop groups. An SQL
 * getter called without arguments gives the whole table to walk, and with an id it gives a row
 * that tests false when nothing is found. List cells go through one splitting helper, and
 * formations through one shared check.
 */
#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sortie {
namespace {

// Turns a list cell such as "20021,40021" into {20021, 40021}.
std::vector<Int> numbers(const Value& cell, std::string_view separator = ",") {
    return Strings::splitInts(cell.toText(), separator);
}

TEST(UnitTables, FormulasMeetTheirFixedPoints) {
    // Known results for single cells, compared as text so that lists and numbers share one form. A
    // change to a formula or to the data behind it shows up here as a changed value.
    const struct {
        Row row;
        std::string_view column, expected;
    } cases[] = {
        {SQL::getPlane(101012201), "hpValue", "20"},
        {SQL::getPlane(101022203), "hpValue", "22"},
        {SQL::getPlane(101022203), "skillList", "20021,40021"},
        {SQL::getMonster(100013), "skillList", "20241,40241"},
        {SQL::getMonster(100018), "skillList", "20621,40621"},
        {SQL::getSkill(20091), "atkDelay", "8"},
        {SQL::getPlaneReform(101014101, 8), "basicHp", "3075"},
        {SQL::getPlaneReform(101014102, 3), "physicalDefense", "200"},
        {SQL::getPlaneRisingStar(101014101, 0, 3), "gold", "147000"},
        {SQL::getPlaneRisingStar(101014101, 1, 4), "selfNum", "1"},
        {SQL::getPlaneRisingStarComponent(132012), "fragments", "131012,1;131001,1;131002,1"},
        {SQL::getPlaneRisingStarComponent(136009), "gold", "76800"},
        {SQL::getPlaneUpgrade(71, 1), "exp", "65900"},
        {SQL::getUAVEffect(4, 7), "valueFix", "3282"},
        {SQL::getUAVUpgrade(150), "exp", "3233400"},
        {SQL::getPlayerSkill(20155), "bacEffect", "80045"},
        {SQL::getWorldBoss(102), "hp", "1850000000"},
        {SQL::getInstanceStarGift(1, 1, 30), "normalGifts", "100002,1,4000;120007,12,40;100001,1,50;170016,17,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.row[c.column].toText(), c.expected) << c.row.id() << " " << c.column;
}

TEST(UnitTables, EveryUnitHasACannonAndAMissileThatArrive) {
    for (const Table* table : {&SQL::getPlane(), &SQL::getUAV(), &SQL::getMonster()})
        for (const Row unit : *table) {
            const auto skills = numbers(unit["skillList"]);
            ASSERT_GE(skills.size(), 2u) << unit.id();
            // The fallback of -1 keeps a missing skill type from passing as type 0, the one wanted
            // in the first slot.
            EXPECT_EQ(SQL::getSkill(skills[0])["skillType"].toInt(-1), 0) << unit.id();
            const Int missile = SQL::getSkill(skills[1])["skillType"].toInt();
            // Type 6 is accepted as a second skill for planes and monsters but not for a UAV.
            EXPECT_TRUE(missile == 2 || (missile == 6 && table != &SQL::getUAV())) << unit.id();
        }
    // Skills and player skills must not share an id, because a report carries nothing else to tell
    // them apart.
    for (const Row skill : SQL::getSkill()) {
        EXPECT_GE(skill["efcDelay"].toInt(), 1) << skill.id();
        EXPECT_FALSE(SQL::getPlayerSkill(skill.id())) << "a report could not tell it from the tactic " << skill.id();
    }
}

TEST(UnitTables, PlanesGrowAsFarAsTheirGradeAllows) {
    for (const Row plane : SQL::getPlane()) {
        const Int grade = plane["grade"].toInt();
        // The number of reform rows follows the grade: none below 4, eight at 4 and twelve above
        // it.
        EXPECT_EQ(SQL::getPlaneReform(plane.id()).size(), grade < 4 ? 0u : grade == 4 ? 8u : 12u) << plane.id();
        if (grade < 4) continue;
        // The steps run through both keys as one number: step 23 is the row for 2 and 3. With
        // bonus starting at 0, attack must be positive at step 1 and rise at each later one.
        for (Int step = 1, bonus = 0; step < 60; ++step) {
            const Row row = SQL::getPlaneRisingStar(plane.id(), step / 10, step % 10);
            EXPECT_GT(row["attack"].toInt(), bonus) << plane.id() << " step " << step;
            bonus = row["attack"].toInt();
            // A set drops duplicates, so a size of four means that the four slots ask for four
            // different tools.
            std::set<Int> tools;
            for (Int slot = 1; slot <= 4; ++slot) tools.insert(row.cell("toolCode", slot).toInt());
            EXPECT_EQ(tools.size(), 4u) << row.id();

            // A step uses up the tools fitted for it, so what the plane gains must make up for each of their
            // values, or its power falls on a rise.
            const Row before = SQL::getPlaneRisingStar(plane.id(), (step - 1) / 10, (step - 1) % 10);
            for (const char* column : {"attack", "hp", "physicalDefense", "magicDefense"}) {
                Int fitted = 0;
                for (Int slot = 1; slot <= 4; ++slot)
                    fitted += SQL::getStarEquipAttr(before.cell("toolCode", slot))[column].toInt();
                EXPECT_GE(row[column].toInt() - before[column].toInt(), fitted) << row.id() << " " << column;
            }
        }
    }
}

TEST(UnitTables, BondsNeedOtherPlanesAndJointAttacksAreMutual) {
    for (const Row plane : SQL::getPlane()) {
        for (const Int fetter : numbers(plane["fetterId"]))
            for (Int slot = 1; slot <= 5; ++slot)
                EXPECT_NE(SQL::getPlaneFetters(fetter).cell("planeCode", slot).toInt(), plane.id());
        const auto team = numbers(plane["comList"]);
        // A plane with partners for a joint attack carries a third skill, and one without has just
        // two.
        EXPECT_EQ(numbers(plane["skillList"]).size(), team.empty() ? 2u : 3u) << plane.id();
        // Each partner must hold the very same list, in the same order, or the attack would exist
        // for one side only.
        for (const Int partner : team) EXPECT_EQ(numbers(SQL::getPlane(partner)["comList"]), team) << plane.id();
    }
}

// Checks one formation of fifteen places, where 0 marks an empty place. The size is asserted first
// because the loop below indexes all fifteen; a failed assertion leaves this helper but not the
// test that called it.
void expectSoundFormation(const std::vector<Int>& places) {
    ASSERT_EQ(places.size(), 15u);
    const auto units = std::ranges::count_if(places, [](Int monster) { return monster != 0; });
    EXPECT_TRUE(units >= 1 && units <= 6);
    // Places count from 1 and the vector from 0, hence the subtraction.
    for (size_t place = 1; place <= 15; ++place) {
        if (SQL::getMonster(places[place - 1])["is_boss"].toInt() != 1) continue;
        EXPECT_EQ(place, 8u);
        // The offsets from place 8 are -5, -1, +1 and +5: the neighbours of the middle place in a
        // grid five wide and three deep. A boss stands there and needs all four empty.
        for (const size_t covered : {3, 7, 9, 13}) EXPECT_EQ(places[covered - 1], 0);
    }
}

TEST(StageTables, FormationsFitTheGridAndLeaveRoomForTheirBoss) {
    for (const Table* table : {&SQL::getInstanceWave(), &SQL::getDungeonWave(), &SQL::getOilField(),
                               &SQL::getResourceWar(), &SQL::getSpyAction(), &SQL::getMilitaryBase()})
        for (const Row stage : *table)
            for (const std::string_view column : {"monster", "monsters", "ISTeam"}) {
                // The tables name their formation column differently, so a column that a stage
                // lacks is skipped.
                if (!stage[column]) continue;
                // Failures inside the helper do not name the formation, so the trace adds its
                // text.
                SCOPED_TRACE(stage[column].toText());
                expectSoundFormation(numbers(stage[column]));
            }
}

TEST(StageTables, EveryBaseIsAttackedBySixPlanes) {
    for (const Row base : SQL::getMilitaryBase()) {
        const std::vector<Int> places = numbers(base["ISTeam"]);
        // Exactly six here, where the general formation check accepts one to six.
        EXPECT_EQ(std::ranges::count_if(places, [](Int monster) { return monster != 0; }), 6) << base.id();
    }
}

TEST(StageTables, TheCampaignIsOneChainThatGetsHarderALevelAtATime) {
    Int stages = 0, level = 1;
    // Follows nextCode until it finds no row. The assertion on consecutive ids also ends the walk
    // if a link leads back to an earlier stage, which would otherwise loop forever.
    for (Row stage = SQL::getInstanceWave(100001); stage; stage = SQL::getInstanceWave(stage["nextCode"])) {
        // Sections are numbered across maps, four to a map. Map 2, section 3 is section 7, so its
        // wave 4 must have the id 100000 + 6 * 10 + 4 = 100064.
        const Int section = (stage["map"].toInt() - 1) * 4 + stage["section"].toInt();
        ASSERT_EQ(stage.id(), 100001 + stages++);
        EXPECT_EQ(stage.id(), 100000 + (section - 1) * 10 + stage["wave"].toInt());
        EXPECT_EQ(stage["instancePassGifts"].isPresent(), stage["chest"].toInt() == 1) << stage.id();

        Int strongest = 0;
        for (const Int monster : numbers(stage["monster"]))
            strongest = std::max(strongest, SQL::getMonster(monster)["level"].toInt());
        // The strongest monster may match the previous stage or exceed it by one level. A drop
        // fails as well as a jump, and the first stage has to be level 1 or 2.
        EXPECT_TRUE(strongest == level || strongest == level + 1) << stage.id();
        EXPECT_LE(stage["lvLimit"].toInt(), strongest) << stage.id();
        level = strongest;
    }
    EXPECT_EQ(stages, 1200);
    EXPECT_EQ(level, 150);
    // With ids that start at 1, a gap would make the highest id larger than the count.
    EXPECT_EQ(SQL::getOilField().count(), SQL::getOilField().maxId());
    EXPECT_EQ(SQL::getOilField().count() % 5, 0);
}

TEST(StageTables, SpyOptionsCountUpInIdOrder) {
    // The stage of the row with the highest id is taken as the last, so the loop covers every
    // stage from 1 up to it and notices one without options.
    const Int lastStage = SQL::getSpyAction(SQL::getSpyAction().maxId())["map"].toInt();
    for (Int stage = 1; stage <= lastStage; ++stage) {
        Int options = 0;
        for (const Row row : SQL::getSpyActionByMap(stage)) {
            // The counter restarts for each stage, so options must read 1, 2, 3 in row order
            // without a gap.
            EXPECT_EQ(row["option"].toInt(), ++options) << row.id();
            EXPECT_EQ(row["monster"].isPresent(), row["type"].toInt() == 2) << row.id();
        }
        EXPECT_TRUE(options >= 1 && options <= 5) << stage;
        EXPECT_TRUE(SQL::getSpyStinger(stage)) << stage;
    }
}

TEST(StageTables, DropGroupsAddUpAndHoldNoFragmentThatBuildsNothing) {
    for (const Row group : SQL::getDropGroups()) {
        Int total = 0;
        // The numbered cells are read up to the first absent one, so entries have to be filled
        // without gaps.
        for (Int n = 1; group.cell("dropItems", n); ++n) {
            const auto goods = numbers(group.cell("dropItems", n));
            ASSERT_EQ(goods.size(), 4u) << group.id();
            // The fourth number of an entry is its share. The shares of a group come to 10000, or
            // to 0 for a group that gives nothing by share.
            total += goods[3];
            // Goods that are not UAV fragments find no row here and are passed over.
            if (const Row fragment = SQL::getUAVFragment(goods[0])) {
                EXPECT_TRUE(SQL::getUAV(fragment["planeCode"])) << group.id();
            }
        }
        EXPECT_TRUE(total == 0 || total == 10000) << group.id() << " adds up to " << total;
    }
}

} // namespace
} // namespace sortie
