/*
 * Checks the campaign's rules: which sections and elite stages are open, which chests can be
 * claimed, how many sweeps are possible, and how server replies move the counters. Most tests set
 * the global records directly or hand a reply to deliver, then ask the controller; one logs in
 * through a sandboxed client. The later tests do the same for the resource stages, whose fights go
 * by free turns, bought turns and resets, and for the limits that a sortie puts on the planes.
 */
#include "app/controller/WarController.h"
#include "app/controller/WarLimitController.h"
#include "app/data/BagData.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/data/ResourceWarData.h"
#include "app/data/RuneData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Message.h"
#include "engine/core/Time.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace WarController;

class Campaign : public testing::Test {
protected:
    // The section and elite records are built from the tables here; getNormalData and the star
    // updates in the tests work on them.
    Campaign() {
        formatChapterUnlock();
        formatEliteData();
    }

    // The two halves of progress live apart: the furthest stage in WarData, the star total in the
    // player's raw reply map. Both have to be set for a section check to make sense.
    static void reach(Int frontier, Int allStars) {
        WarData.highestInstanceCode = frontier;
        PlayerData.player.set("whiteAllStars", allStars);
    }

    Stage stage;
};

TEST_F(Campaign, RecordsFollowTheStarsAndSurviveUnknownCodes) {
    WarData.instanceStars.set(100071, 2);
    // Held by reference, so the star updates further down show in the same record. Section 8 is
    // the fourth of map 2 and runs from stage 100071 to 100080.
    const SectionRecord& section = getNormalData(8);
    EXPECT_EQ(std::pair(section.map, section.section), (std::pair<Int, Int>(2, 4)));
    EXPECT_EQ(section.wave(10).code, 100080);
    EXPECT_FALSE(section.wave(10).dropsShow.empty());

    updateWarInstanceStars(100080, 3);
    // Without a star count the earlier 2 stars stay, so the section holds 3 + 2 = 5.
    updateWarInstanceStars(100071, std::nullopt);
    // Normal and elite stages share codes. The 2 stars go to elite stage 100005 and leave the
    // normal stage of that code at 0.
    updateWarEliteStars(100005, 2);
    // No stage has code 7: the update is ignored, and a look-up of it gives a stage without a row.
    updateWarInstanceStars(7, 3);
    EXPECT_EQ(section.curSectionStars, 5);
    EXPECT_EQ(getStage(StageRecord::ELITE, 100005).curStar, 2);
    EXPECT_EQ(getStage(StageRecord::NORMAL, 100005).curStar, 0);
    EXPECT_FALSE(getStage(StageRecord::ELITE, 7).row);
    EXPECT_EQ(getIndexInDataByMapAndSec(2, {}, WarData.eliteData, WarData.WAR_MAP_TYPE_ELITE), 5);

    // Stage 100011 opens the second section, yet the list holds all four sections of the first
    // map. Stage 101195 lies in section 120, the last of its map, so the list ends exactly there.
    reach(100011, 0);
    EXPECT_EQ(getHighestListNormalData().size(), 4u);
    reach(101195, 0);
    EXPECT_EQ(getHighestListNormalData().size(), 120u);
}

TEST_F(Campaign, TheSecondSectionNeedsProgressAnd26Stars) {
    // Section 2 starts behind stage 100010, which must have a star, and asks for 26 stars in all.
    // When both are lacking the reason is star, but the message is the one for missing progress.
    const struct {
        Int frontier, frontierStars, allStars;
        LockReason::Kind reason;
        std::string message;
        bool isReached;
    } cases[] = {
        {100005, 0, 12, LockReason::star, L(29023), false},
        {100010, 0, 27, LockReason::section, L(29023), false},
        {100010, 1, 25, LockReason::star, L(110148, {26}), false},
        {100010, 1, 26, LockReason::none, "", false},
        {100011, 0, 26, LockReason::none, "", true},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(fmt::format("{} with {} stars", given.frontier, given.allStars));
        reach(given.frontier, given.allStars);
        // A frontier with 0 stars has been reached but not beaten, which is what separates the
        // second case from the third.
        WarData.instanceStars.set(given.frontier, given.frontierStars);
        const OpenState state = isSecOpenNormal(2);
        EXPECT_EQ(state.open, given.reason == LockReason::none);
        EXPECT_EQ(state.reason.kind, given.reason);
        EXPECT_EQ(state.message, given.message);
        // Stricter than being open: with the frontier at 100010 and 26 stars the section may be
        // entered, but it counts as unlocked once the frontier stands inside it.
        EXPECT_EQ(isNormalSectionUnlock(1, 2), given.isReached);
    }
    // The third argument makes the refusal post a message. Section 3 asks for two times 26 stars,
    // hence 52.
    EXPECT_FALSE(isNormalSectionUnlock(1, 3, true));
    EXPECT_EQ(Message::history().back(), L(110148, {52}));
}

TEST_F(Campaign, EliteStagesOpenBehindTheFrontierAndOneByOne) {
    reach(100020, 60);
    // Elite progress is kept apart from normal progress, and an elite stage needs both: its normal
    // stage beaten and the elite stages before it done.
    WarData.highestDungeonCode = 100003;
    EXPECT_TRUE(isSecOpenElite(1).open);
    EXPECT_TRUE(isSecOpenElite(2).message.starts_with(L(30003)));
    // A single star on normal stage 100020 opens elite stage 2; stages 3 and 5 stay shut.
    WarData.instanceStars.set(100020, 1);
    EXPECT_TRUE(isSecOpenElite(2).open);
    EXPECT_FALSE(isSecOpenElite(3).open || isSecOpenElite(5).open);
    // The normal side is still satisfied, so the refusal now comes from the elite side and has
    // another message.
    WarData.highestDungeonCode = 100001;
    EXPECT_EQ(isSecOpenElite(2).message, L(17009));
}

TEST_F(Campaign, ChestsLightTheirDotsUntilClaimed) {
    const SectionRecord& section = getNormalData(1);
    // With the frontier at stage 3 that stage is not yet beaten, so its chest is locked. Stage 2
    // has no chest, which is told by nullopt and not by a state.
    reach(100003, 6);
    EXPECT_EQ(getChestPassState(3, section), ChestState::locked);
    EXPECT_EQ(getChestPassState(2, section), std::nullopt);
    EXPECT_FALSE(checkChapterBoxHint());

    reach(100004, 9);
    EXPECT_TRUE(checkChapterRewardAllHint());
    // The hint for all chapters follows the current map type. The type stays elite from here on,
    // and checkChapterBoxHint still lights for the normal stars earned below.
    WarData.curMapType = WarData.WAR_MAP_TYPE_ELITE;
    EXPECT_FALSE(checkChapterRewardAllHint());
    deliver("War_InstancePassGiftGet", {{"instancePassGifts", {{"100003", 1}}}});
    EXPECT_FALSE(checkChapterBoxHint());

    // Four stages with 3 stars make 12, enough for the chest at 10 stars but not for the one at
    // 20.
    for (Int code = 100001; code <= 100004; ++code) updateWarInstanceStars(code, 3);
    EXPECT_TRUE(checkChapterBoxHint());
    EXPECT_EQ(getChestStarState(20, 12, 1, 1), ChestState::locked);
    // The key joins map 1, section 1 and the 10 stars of the chest.
    deliver("War_InstanceStarGiftGet", {{"instanceStarNormalGifts", {{"1110", 1}}}});
    EXPECT_FALSE(checkChapterBoxHint());
    // The same chest has been claimed already; VIP level 3 makes it claimable once more.
    PlayerData.vipLv = 3;
    EXPECT_EQ(getChestStarState(10, 12, 1, 1), ChestState::claimable);
}

TEST_F(Campaign, SweepsAreLimitedByOilAndFightsLeft) {
    const struct {
        Int oil, cost, left, normal, elite;
    } cases[] = {{25, 6, 5, 4, 4}, {100, 6, 20, 10, 16}, {25, 10, 1, 1, 1}, {5, 6, 5, 0, 0}, {5, 0, 3, 3, 3}};
    for (const auto& given : cases) {
        PlayerData.oil = given.oil;
        EXPECT_EQ(getNormalSweepTimes(given.cost, given.left), given.normal);
        EXPECT_EQ(getEliteSweepTimes(given.cost, given.left), given.elite);
    }
}

TEST_F(Campaign, ADialogueHoldsTheFightBackOnlyTheFirstTime) {
    int fights = 0;
    const auto fight = [&] { ++fights; };
    // Taken from the table, so the test follows the data to a wave that does have an opening
    // dialogue of this kind.
    const Int wave = SQL::getDialogue().getArrDataByField("open", 1).front()["waveCode"].toInt();
    checkDialogue(fight, 0, wave, WarData.TALK_OPEN_METHOD_1);
    EXPECT_EQ(fights, 0);
    // Three calls that go straight to the fight: no dialogue for the other method, one that was
    // already seen, and wave 0, which has none.
    checkDialogue(fight, 0, wave, WarData.TALK_OPEN_METHOD_2);
    updateInstanceTalkTimes(wave, 1);
    checkDialogue(fight, 0, wave, WarData.TALK_OPEN_METHOD_1);
    checkDialogue(fight, 0, 0, WarData.TALK_OPEN_METHOD_1);
    EXPECT_EQ(fights, 3);
}

TEST_F(Campaign, RepliesMoveTheCountersAndTheRaidMark) {
    deliver("War_InstanceStart", {{"highestInstanceCode", 100005}, {"whiteAllStars", 12}});
    EXPECT_EQ(Record::getRaiderHighestInstanceCode(), 0);
    Record::setRaiderHighestInstanceCode(100005);
    // The highest stage moves on from the marked one, and the mark changes to 99999999. This reply
    // has no whiteAllStars, so the 12 from the first one must stay.
    deliver("War_InstanceStart", {{"highestInstanceCode", 100006}});
    EXPECT_EQ(Record::getRaiderHighestInstanceCode(), 99999999);
    EXPECT_EQ(PlayerData.player["whiteAllStars"], 12);

    updateInstanceFightTimes(100001, 5);
    updateDungeonFightTimes(100001, 3);
    // The reply for the normal stage leaves its count of 5 alone, while the one for the elite
    // stage clears the count and stores the number of resets.
    deliver("War_InstanceReset", {{"code", 100001}});
    deliver("War_DungeonReset", {{"code", 100001}, {"resetTimes", 1}});
    EXPECT_EQ(getInstanceFightTimesByCode(100001), 5);
    EXPECT_EQ(getDungeonFightTimesByCode(100001), 0);
    EXPECT_EQ(getDungeonResetTimesByCode(100001), 1);

    // The list is stored as a map whose keys are the places written as text.
    deliver("War_GetPlane", {{"battleTactics", Value::list({{{"place", 2}, {"code", 7}}})}});
    EXPECT_EQ(WarData.battleTactics, (Value{{"2", {{"place", 2}, {"code", 7}}}}));

    setAutoFight(true);
    // The autoFight in the reply is applied even though the feedback is negative.
    deliver("War_InstanceStart", {{"feedback", -2026}, {"autoFight", 0}});
    EXPECT_FALSE(WarData.autoFight);
}

TEST(CampaignLogin, TheRefreshClearsOnlyTheDailyCountsAndALoginEverything) {
    SandboxedClient client;
    client.logIn("900");
    EXPECT_EQ(getNormalData(1).curSectionStars, 30);
    EXPECT_TRUE(checkChapterRewardAllHint());
    EXPECT_TRUE(isSecOpenElite(41).open);

    updateDungeonFightTimes(100001, 3);
    // Set on the client alone, so finding the 2 stars after the refresh shows that the refresh did
    // not rebuild the stars. The next login does: the new account starts section 1 at 0.
    updateWarEliteStars(100041, 2);
    client.ask("User_RefreshData");
    EXPECT_EQ(getDungeonFightTimesByCode(100001), 0);
    EXPECT_EQ(getDungeonStarByCode(100041), 2);

    client.logIn("5");
    EXPECT_EQ(getNormalData(1).curSectionStars, 0);
}

TEST(ResourceWar, ListsTheKindsOfTheDayFirst) {
    // That day is a Sunday, so the week counts from Monday as 1 to Sunday as 7.
    EXPECT_EQ(getDayOfWeek(*Time::parseIso("2026-03-01T23:59")), 7);
    EXPECT_EQ(getDesOfWeek({1, 3, 7}), "Open Mon,Wed,Sun");
    ResourceWarData.dayOfWeek = 2;
    const auto tabs = formatResourceWarData();
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[3].type, 15);
    EXPECT_EQ(tabs[3].leftTimes, 0) << "free fights are not counted";
    EXPECT_GT(tabs[3].stages.at(1).goodsGrade, 0);
    // A kind that is closed today goes to the end and offers no fights.
    EXPECT_FALSE(tabs[4].isOpen || tabs[4].leftTimes);
}

TEST(ResourceWar, PricesTheNextReset) {
    PlayerData.vipLv = 4;
    // A fight reply brings the record of one kind, a sweep reply a map of records by kind. The
    // second must leave kind 10 as the first set it.
    deliver("ResourceWar_Fight", {{"type", "10"}, {"resourceWar", {{"times", 1}, {"reset", 1}, {"highestId", 1002}}}});
    deliver("ResourceWar_Sweep", {{"resourceWars", {{"12", {{"reset", 2}}}}}});
    EXPECT_EQ(ResourceWarData.getCostByType(10), 30);
    EXPECT_EQ(getLeftTimesOfResourceFight(10), 2);
    // Asked by stage: 1005 belongs to kind 10, whose record holds 1002.
    EXPECT_EQ(ResourceWarData.getHighestId(1005), 1002);
    // After two resets there is no further price, which is nullopt and not 0, since 0 would read
    // as free.
    EXPECT_EQ(ResourceWarData.getCostByType(12), std::nullopt);
    EXPECT_EQ(ResourceWarData.getResourceData(13).free, 2);
}

// The third stage of the first kind, and its counters: the second stage cleared, the player well above every level.
class ResourceStage : public testing::Test {
protected:
    ResourceStage() {
        PlayerData.lv = 200;
        PlayerData.vipLv = 4;
        ResourceWarData.resourceWars[kind] = {.times = 0, .reset = 0, .free = 0, .highestId = 1002};
    }
    // A reference into the live map: what a test writes here is what the controller reads next.
    static ResourceWarRecord& record() { return ResourceWarData.resourceWars[kind]; }

    static constexpr Int kind = 10;
    const Row stage = SQL::getResourceWar(1003);
};

TEST_F(ResourceStage, AFightGoesByThePreviousStageThenFreeFightsThenResets) {
    // Read from the game's own rules, so the cases stay right when the number of resets or the
    // price changes. The price must be positive, or price - 1 would be no shortage.
    const Int allowed = getResetTimes(kind).allowed;
    const Int price = ResourceWarData.getCostByType(kind).value_or(0);
    ASSERT_GT(allowed, 0);
    ASSERT_GT(price, 0);
    struct Case {
        const char* what;
        ResourceWarRecord counters;
        Int diamonds;
        ResourceFightRefusal expected;
    };
    // The cases fix the order of the checks. Free fights do not help while the previous stage is
    // uncleared, and plenty of diamonds do not help once the resets are used up. Exactly the price
    // is enough.
    const Case cases[] = {
        {"a free fight", {.free = 1, .highestId = 1002}, 0, ResourceFightRefusal::none},
        {"a bought fight", {.times = 1, .highestId = 1002}, 0, ResourceFightRefusal::none},
        {"free fights, but the stage before is not cleared",
         {.free = 2, .highestId = 1001},
         1000,
         ResourceFightRefusal::previousNotCleared},
        {"every reset of the day bought",
         {.reset = allowed, .highestId = 1002},
         1000,
         ResourceFightRefusal::noResetsLeft},
        {"a reset costs more than the player has",
         {.highestId = 1002},
         price - 1,
         ResourceFightRefusal::tooFewDiamonds},
        {"the reset is paid for", {.highestId = 1002}, price, ResourceFightRefusal::none},
    };
    for (const Case& each : cases) {
        // Replaces the whole record, so counters that a case does not name go back to their
        // defaults and do not carry over.
        record() = each.counters;
        PlayerData.diamond = each.diamonds;
        EXPECT_EQ(isCanFight(stage), each.expected) << each.what;
    }
}

TEST_F(ResourceStage, TheListShowsTheReachableStagesAndTheNextAndPricesTheReset) {
    std::vector<Row> stages;
    for (Int id = 1001; id <= 1008; ++id) stages.push_back(SQL::getResourceWar(id));
    // Stages 1001 to 1003 can be reached with 1002 cleared, and 1004 is shown as the next one: 4
    // in all.
    EXPECT_EQ(countShownStages(stages, record()), 4u);
    EXPECT_TRUE(isReachable(stage, record()));
    EXPECT_TRUE(isResetBuy(stage, record()));
    EXPECT_FALSE(isReachable(SQL::getResourceWar(1004), record())) << "its previous stage is still to be cleared";

    record().free = 1;
    EXPECT_FALSE(isResetBuy(stage, record())) << "a free fight comes first";
    record().free = 0;
    record().reset = getResetTimes(kind).allowed;
    EXPECT_FALSE(isResetBuy(stage, record())) << "no reset is left to buy";

    // One level short of the stage's limit is enough to close it, and a reset is then not offered
    // either.
    PlayerData.lv = stage["limitLv"].toInt() - 1;
    EXPECT_FALSE(isReachable(stage, record()));
    EXPECT_FALSE(isResetBuy(stage, record()));
    PlayerData.lv = stages.front()["limitLv"].toInt() - 1;
    EXPECT_EQ(countShownStages(stages, record()), 1u) << "the first stage shows, locked";
}

TEST(WarLimits, AskOnlyThePlanesOnTheGrid) {
    using namespace WarLimitController;
    PlayerData.lv = 34;
    // Plane 1 stands on the grid. Plane 2 has no place and the third is a UAV; either would pull
    // the lowest values down if it were counted.
    PlaneData.planes[1] = {.id = 1, .type = TOOL_TYPE::PLANE, .lv = 20, .place = 8, .star = 3, .subStar = 1};
    PlaneData.planes[2] = {.id = 2, .type = TOOL_TYPE::PLANE};
    PlaneData.planes[3] = {.id = 3, .type = TOOL_TYPE::UAV, .place = 1};
    // With no parts and no runes fitted, even a limit of 1 is not met.
    EXPECT_TRUE(isLimit(FITTING_LV, 1));
    EXPECT_TRUE(isLimit(RUNE_LV, 1));

    PlaneData.planes[1].equip = {{EQUIP_TYPE::ATTACK1, 1}, {EQUIP_TYPE::HK, 2}, {EQUIP_TYPE::XK, 3}};
    BagData.equipments = {
        {1, {.id = 1, .lv = 9}}, {2, {.id = 2, .grade = 4, .lv = 5}}, {3, {.id = 3, .grade = 3, .lv = 6}}};
    PlaneData.planes[1].book = {{1, 7}};
    RuneData.model_data.push_back({.onlinedata = {.id = 7, .lv = 4, .planeId = 1}});
    // The highest value that still passes; one more must fail. Stars count as 3 * 10 + 1 = 31. Of
    // the two parts the weaker decides, so level 5 from one and quality 3 from the other. The
    // weapon's level 9 is judged apart from them.
    const std::pair<Kind, Int> highestMet[] = {{PLANE_LV, 20}, {PLANE_STAR, 31},     {EQUIP_LV, 9}, {FITTING_LV, 5},
                                               {RUNE_LV, 4},   {FITTING_QUALITY, 3}, {HONOR, 0},    {SOLDIERRANK, 0}};
    for (const auto& [kind, value] : highestMet) {
        EXPECT_FALSE(isLimit(kind, value)) << kind;
        EXPECT_TRUE(isLimit(kind, value + 1)) << kind;
    }
    // Relies on the kinds being consecutive numbers from PLANE_LV to HONOR; a kind put between
    // them needs a text too.
    for (Int kind = PLANE_LV; kind <= HONOR; ++kind) EXPECT_FALSE(getNumText(kind, 2).empty()) << kind;
    EXPECT_TRUE(getContent(FITTING_QUALITY, 4).ends_with("Each plane's Part Quality must reach Purple."));
}

} // namespace
} // namespace sortie
