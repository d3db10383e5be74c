/*
 * Feeds bag records to BagController and checks where they end up in the shared BagData buckets.
 * Records enter either straight through updateGoodsOfCurrentBag or inside a whole reply passed to
 * deliver, and later calls consume, fit, delete or count what was stored. Expected values that
 * belong to the game tables are mostly read through SQL, so the tests follow changes in those
 * tables.
 */
#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/Goods.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/scene/Stage.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace BagController;

Value item(Int id, Int code, Int type, Int num) {
    return {{"id", id}, {"code", code}, {"type", type}, {"num", num}};
}

class Bag : public testing::Test {
    Stage _stage;
};

TEST_F(Bag, RoutesRecordsByTypeAndReplacesCounts) {
    HeardNotices notices{"UPDATE_GOODS_OF_CURRENT_BAG"};
    const Int tactic = SQL::getPlayerSkill().maxId();
    // The second record for id 1 replaces the count, so 3 remains and not 8. Type 41 is filed with
    // type 14, the unknown 99 is dropped, and the presence of planeId makes record 5 an equipment
    // despite its type 12.
    updateGoodsOfCurrentBag(
        Value::list({item(1, 120007, 12, 5), item(1, 120007, 12, 3), item(2, 131001, 13, 4), item(3, 77, 41, 6),
                     item(4, 1, 99, 1), item(5, 88, 12, 1).set("planeId", 0), item(tactic, tactic, 20, 2)}));
    // Seven records cause a single notice, sent for the batch.
    EXPECT_EQ(notices.take().size(), 1u);
    EXPECT_EQ(BagData.tools.size(), 1u);
    EXPECT_EQ(getItemNumInBagData(120007, 12), 3);
    EXPECT_EQ(getItemNumInBagData(131001, 13), 4);
    EXPECT_EQ(getItemNumInBagData(77, 14), 6);
    EXPECT_EQ(getItemNumInBagData(88, 116), 1);
    EXPECT_EQ(getEquipById(5)->lv, 1);
    EXPECT_EQ(BagData.tactics.at(tactic).grade, SQL::getPlayerSkill(tactic)["grade"].toInt());

    PlayerData.diamond = 42;
    // Diamonds are no bag entry: their code is answered from PlayerData, whatever type is asked
    // for.
    EXPECT_EQ(getItemNumInBagData(ATTR_CODE::DIAMOND, 12), 42);
}

TEST_F(Bag, ConsumingNeverLeavesANegativeCount) {
    updateGoodsOfCurrentBag(Value::list({item(1, 120007, 12, 5), item(2, 9, 15, 2), item(3, 9, 11, 2)}));
    consumeAnItemOfCurrentBag(1, 2, 12);
    // No entry has id 9, so this call must change nothing.
    consumeAnItemOfCurrentBag(9, 2, 12);
    EXPECT_EQ(BagData.tools.size(), 1u);
    EXPECT_EQ(getToolNumBuyCode(120007), 3);
    // Asks for 4 when 3 are left; the entry goes away instead of dropping to -1. The bucket may be
    // given by name as well as by type number.
    consumeAnItemOfCurrentBag(1, 4, "tools");
    consumeAnItemOfCurrentBag(2, 2, "equipFragments");
    // Repeated ids are harmless: the first deletes the entry and the others find none.
    deleteEquipById({3, 3, 3});
    EXPECT_TRUE(BagData.tools.empty() && BagData.fragments.empty() && BagData.equipments.empty());
}

TEST_F(Bag, OnlyAnEmptyListUnfitsAPlane) {
    updateGoodsOfCurrentBag(Value::list({item(1, 9, 11, 1), item(2, 9, 11, 1), item(3, 9, 11, 3)}));
    updateEquipIsPutOn(7, {1, 404});
    // A second list adds to the plane and does not take off what an earlier one fitted; the
    // unknown 404 was skipped.
    updateEquipIsPutOn(7, {2});
    EXPECT_EQ(getEquipById(1)->planeId, 7);
    // Counts unfitted entries of a code, leaving out the id in the first argument. Here only entry
    // 3 is free, and it counts once despite its num of 3. After the empty list all three are free,
    // and leaving out id 1 gives 2.
    EXPECT_EQ(getEquip1LevelNumBuyCode(0, 9), 1);
    updateEquipIsPutOn(7, {});
    EXPECT_EQ(getEquip1LevelNumBuyCode(1, 9), 2);
}

TEST_F(Bag, CommonFieldsStoreBeforeTheyDelete) {
    // Several ids are stored and deleted by the same reply, so the buckets come out right only if
    // deletions run last. Ids may be text or numbers, and the later equipment list overrides the
    // single record, which gives level 4.
    deliver("CDkey_Get",
            {{"updateItems", {{"a", item(1, 131001, 13, 1)}, {"b", item(2, 131002, 13, 1)}}},
             {"updateTools", Value::list({item(1, 120003, 12, 3), item(2, 120004, 12, 1), item(3, 120007, 12, 1)})},
             {"updateTool", item(4, 120005, 12, 2)},
             {"updateEquip", item(5, 9, 11, 1)},
             {"updateEquipments", {{"5", item(5, 9, 11, 1).set("lv", 4)}}},
             {"deleteToolIds", Value::list({"2"})},
             {"deleteToolId", 3},
             {"deleteMaterialIds", Value::list({1})},
             {"deleteMaterialId", "2"}});
    // Tool 2 is already deleted, so its experience does not count.
    EXPECT_EQ(getAllExp(), 3 * 100 + 2 * SQL::getItem(120005)["extend"].toInt());
    EXPECT_EQ(BagData.tools.size(), 2u);
    EXPECT_TRUE(BagData.materials.empty());
    EXPECT_EQ(getEquipById(5)->lv, 4);
}

TEST_F(Bag, RedDotIgnoresRefillsVouchersAndBagsOfAHigherLevel) {
    updateGoodsOfCurrentBag(
        Value::list({item(1, BAG_CODE::OIL, 17, 1), item(2, 174101, 17, 1), item(3, 170031, 17, 1)}));
    EXPECT_FALSE(checkCityBagHint());
    PlayerData.lv = 6;
    EXPECT_TRUE(checkCityBagHint());
    // A reply that reports the last bag opened leaves its entry at 0.
    updateGoodsOfCurrentBag(Value::list({item(3, 170031, 17, 0)}));
    EXPECT_FALSE(checkCityBagHint());

    const Row fragment = *SQL::getPlaneFragment().begin();
    const Int needed = fragment["needNum"].toInt();
    // One fragment short of the need gives no hint; raising the same entry to the exact need does.
    updateGoodsOfCurrentBag(Value::list({item(4, fragment.id(), 14, needed - 1)}));
    EXPECT_FALSE(checkPlaneFragmentHint());
    updatePlaneFragmentData(4, needed);
    EXPECT_TRUE(checkPlaneFragmentHint());
    EXPECT_FALSE(checkUAVFragmentHint());
    // The stack that suffices for a plane comes first, although the other record has the higher
    // last field.
    EXPECT_EQ(getCurDataIdList({{1, fragment.id(), 1, 6}, {2, fragment.id(), needed, 2}}, 14),
              (std::vector<Int>{2, 1}));
}

TEST_F(Bag, FindsAnItemsTableWithOrWithoutItsType) {
    // Without a type the tables are searched by code alone. UAV fragments report the same goods
    // type as plane fragments.
    const std::pair<Int, std::string_view> cases[] = {{SQL::getPlane().maxId(), "plane"},
                                                      {SQL::getUAVFragment().maxId(), "planeFragment"},
                                                      {SQL::getBook().maxId(), "book"},
                                                      {131001, "materials"},
                                                      {120007, "item"}};
    for (const auto& [code, goodsType] : cases) {
        const ItemRecord record = getItemRecordFromAllTblByCodeType(code);
        EXPECT_EQ(record.row.id(), code);
        EXPECT_EQ(record.goodsType, goodsType);
    }
    // Once a type is given, only its table counts; the code is not looked up elsewhere.
    EXPECT_FALSE(getItemRecordFromAllTblByCodeType(120007, TOOL_TYPE::PLANE));
    EXPECT_EQ(getGoodsIconPathByType(7, "tactics", true), "Ability/Ability300_7.png");
    EXPECT_EQ(getGoodsIconPathByType(7, "other"), "item84/7.png");
    EXPECT_EQ(Goods::parseList("120007,12,50;100002,1,50000"),
              (std::vector<Goods>{{120007, 12, 50}, {100002, 1, 50000}}));
}

} // namespace
} // namespace sortie
