/*
 * Covers the chapter path, the advice on what to improve, the waiting gifts and the reading of
 * raid results. The path and raid rules are plain functions of their input, while the advice and
 * gifts need a SandboxedClient logged in first, since they read the player data that login fills.
 */
#include "app/controller/ChapterController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/view/Chapter/ChapterWay.h"
#include "app/view/SweepAll/SweepResults.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(ChapterWay, ThePathEndsTwoOrThreeWaysAboveTheNewestSection) {
    using namespace ChapterWay;
    EXPECT_EQ(getWayCellNum(0), 3);
    EXPECT_EQ(getWayCellNum(3), 4);
    EXPECT_EQ(getWayCellNum(13), 5);
    // Ways count from 0, so five of them end at way 4, two above the newest section's way 2.
    EXPECT_EQ(placeOf(13).way, 2);
    EXPECT_EQ(placeOf(13).slot, 7);
    // Placing a section and looking it up again must be exact inverses.
    for (int section = 1; section <= 30; ++section)
        EXPECT_EQ(sectionAt(placeOf(section).way, placeOf(section).slot), section);
}

TEST(ChapterController, SuggestsWhatLagsMost) {
    using enum ChapterController::Suggestion;
    SandboxedClient client;
    client.logIn("41");
    // A reference, so the changes below reach the very plane that checkItem looks at.
    Plane& lead = PlaneData.planes.at(*ChapterController::leadPlaneId());
    const struct {
        Int playerLv, planeLv, place;
        ChapterController::Suggestion expected;
    } cases[]{{6, 1, 8, upgradePlanes}, {6, 2, 8, strengthenEquipment}, {5, 1, 5, formation}, {5, 1, 6, handbook}};
    // A lead plane five levels behind the player calls for an upgrade, 6 against 1; four behind
    // does not. At player level 5 the plane's place then decides: 5 suggests the formation, 6 the
    // handbook.
    for (const auto& one : cases) {
        PlayerData.lv = one.playerLv;
        lead.lv = one.planeLv;
        lead.place = one.place;
        EXPECT_EQ(ChapterController::checkItem(), one.expected);
    }
}

TEST(ChapterController, WaitingGiftsAreWhatTheServerHandsOut) {
    SandboxedClient client;
    client.logIn("900");
    // Has to be read before the claim, which hands these gifts out. Both sides are summed by code,
    // because the same goods may be split over several entries.
    const auto gifts = ChapterController::waitingGifts(std::nullopt);
    std::map<Int, Int> shown, given;
    for (const auto* list : {&gifts.pass, &gifts.star}) {
        for (const Goods& goods : *list) shown[goods.code] += goods.num;
    }
    const Value reply = client.ask("War_InstanceAllGiftGet", {{"map", 0}, {"section", 0}});
    for (const Goods& goods : Goods::parseList(reply["addItems"])) given[goods.code] += goods.num;
    // Keeps two empty maps from passing as a match.
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, given);
}

TEST(SweepResults, OnlyTheLastRaidShowsTheFragmentItTook) {
    SandboxedClient client;
    const Goods prize{120007, 12, 3}, fragment{151163011, 15, 1};
    const auto raid = [&](Int success) {
        return Value{{"robSuccess", success}, {"openBoxList", Value::list({Value{{"openItem", prize.toValue()}}})}};
    };
    // The fragment stands once at the top of the reply, named by code, and not inside a raid; it
    // is added to the last result alone.
    const auto results = readSweepResults({{"robResultList", Value::list({raid(0), raid(1)})},
                                           {"updateItems", Value::list({fragment.toValue()})},
                                           {"code", fragment.code}});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].items, std::vector{prize});
    EXPECT_EQ(results[1].items, (std::vector{prize, fragment}));
}

} // namespace
} // namespace sortie
