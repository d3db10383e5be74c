/*
 * Fills the BagData buckets by hand and checks the rows that getTabRows derives from them for a
 * tab. The rows then serve two further steps: isReady tells whether a gift can be opened, and
 * removeExpired deletes the entries behind the rows it is given.
 */
#include "app/controller/BagRows.h"

#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using BagController::getTabRows;

TEST(BagRows, PartMaterialsShareALineAndFittedPartsAreLeftOut) {
    constexpr Int part = 11116401, material = 11118301, weapon = 11111101;
    BagData.equipments = {{1, {.id = 1, .code = part}},
                          {2, {.id = 2, .code = part, .lv = 5}},
                          {3, {.id = 3, .code = part, .place = 1}},
                          {4, {.id = 4, .code = material, .num = 3}},
                          {5, {.id = 5, .code = material, .num = 4}},
                          {6, {.id = 6, .code = weapon}}};
    std::vector<std::pair<Int, Int>> lines;
    for (const BagRow& row : getTabRows(TOOL_TYPE::EQUIP)) lines.emplace_back(row.id, row.num);
    // The part of level 5 leads, the fitted part 3 and the weapon are left out, and the two
    // material stacks merge under the first id: 3 + 4 = 7.
    EXPECT_EQ(lines, (std::vector<std::pair<Int, Int>>{{2, 1}, {1, 1}, {4, 7}}));
}

TEST(BagRows, OnlyAGiftThatIsWorthOpeningIsReady) {
    constexpr Int goldPouch = 170013, levelSixGift = 170031;
    for (const Int code : {goldPouch, levelSixGift, BAG_CODE::SEA, BAG_CODE::OIL})
        BagData.tools[code] = {.id = code, .code = code, .type = TOOL_TYPE::GIFT, .num = 1};
    std::map<Int, bool> ready;
    for (const BagRow& row : getTabRows(TOOL_TYPE::GIFT)) ready[row.code] = row.isReady();
    // The SEA entry gets no row at all, while OIL is listed but never ready. The level gift needs
    // level 6, so the player's level must still be lower here.
    EXPECT_EQ(ready, (std::map<Int, bool>{{goldPouch, true}, {levelSixGift, false}, {BAG_CODE::OIL, false}}));
}

TEST(BagRows, AnItemExpiresOnlyOnItsOwnTab) {
    BagData.tools = {{1, {.id = 1, .code = 280001, .type = TOOL_TYPE::LTDJ, .num = 1, .endTime = 5000}},
                     {2, {.id = 2, .code = 280001, .type = TOOL_TYPE::LTDJ, .num = 1, .endTime = 5001}}};
    PlayerData.KAV_SERVER_TIME = 5000;
    // The entry is not shown on this tab, so expiry passes it by and reports that nothing was
    // removed.
    EXPECT_FALSE(BagController::removeExpired(getTabRows(TOOL_TYPE::COST)));
    EXPECT_TRUE(BagController::removeExpired(getTabRows(TOOL_TYPE::GIFT)));
    // An end time equal to the clock has expired already; one unit later, 5001, has not.
    EXPECT_FALSE(BagData.tools.contains(1));
    EXPECT_TRUE(BagData.tools.contains(2));

    // Star-up materials, fragments and spare parts leave their own buckets.
    constexpr Int starMaterial = 120041, part = 11116401;
    const Int fragment = SQL::getPlaneFragment().begin()->id();
    BagData.materials = {{3, {.id = 3, .code = starMaterial, .type = TOOL_TYPE::CL, .num = 1, .endTime = 4000}}};
    BagData.planes = {{4, {.id = 4, .code = fragment, .type = TOOL_TYPE::ZJSP, .num = 1, .endTime = 4000}}};
    // Part 6 has no end time and must survive the removal of its neighbour.
    BagData.equipments = {{5, {.id = 5, .code = part, .endTime = 4000}}, {6, {.id = 6, .code = part}}};
    for (const Int tab : {TOOL_TYPE::CL, TOOL_TYPE::ZJSP, TOOL_TYPE::EQUIP})
        EXPECT_TRUE(BagController::removeExpired(getTabRows(tab))) << tab;
    EXPECT_TRUE(BagData.materials.empty());
    EXPECT_TRUE(BagData.planes.empty());
    EXPECT_EQ(BagData.equipments.size(), 1u);
    EXPECT_TRUE(BagData.equipments.contains(6));
}

} // namespace
} // namespace sortie
