/*
 * Checks that a plane's rebirth pays exactly what the client estimated, and that rune draws stop
 * at the limits of gold and board space. Each test works out or plants its starting amounts, sends
 * the request through the client and compares the client's models with them. Shortages are made by
 * writing gold or diamonds into the server's account, because the server decides from that record.
 */
#include "app/controller/BagController.h"
#include "app/controller/DecomposeController.h"
#include "app/controller/RuneController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int success = 1000, lackDiamonds = -2060, boardFull = -3259;

class Recycling : public testing::Test {
protected:
    Recycling() { client.logIn("900"); }

    const Plane& idlePlane() const {
        for (const auto& [id, unit] : PlaneData.planes) {
            if (!unit.isUAV() && unit.place == 0 && unit.hangerPlace == 0) return unit;
        }
        throw std::logic_error("the veteran has no idle plane");
    }

    SandboxedClient client;
};

TEST_F(Recycling, ARebirthGrantsExactlyTheEstimateForFiftyDiamonds) {
    // idlePlane returns a reference into PlaneData, and the rebirth removes that plane, so the
    // test keeps a copy.
    const Plane plane = idlePlane();
    DecomposeController::Estimate estimate = DecomposeController::catalogue(DecomposeController::G_TYPE_3);
    DecomposeController::addPlane(estimate, plane, true);
    const std::vector<Goods> expected = DecomposeController::obtained(estimate);
    ASSERT_FALSE(expected.empty());
    std::map<Int, Int> before;
    // The veteran may already own some of these goods, so the check is on the increase and not on
    // the total.
    for (const Goods& goods : expected) before[goods.code] = BagController::getItemNumInBagData(goods.code, goods.type);
    const Int diamonds = PlayerData.diamond;

    // A marker is planted so that the empty list expected below can only come from the reply.
    UnionData.warTeamList = Value::list({1});
    ASSERT_EQ(client.ask("Plane_Reborn", {{"planeId", plane.id}})["feedback"].toInt(), success);
    EXPECT_EQ(UnionData.warTeamList, Value::list()) << "the reply carries the guild-war teams";
    EXPECT_EQ(PlayerData.diamond, diamonds - DecomposeController::REBIRTH_PRICE);
    EXPECT_FALSE(PlaneData.find(plane.id));
    for (const Goods& goods : expected)
        EXPECT_EQ(BagController::getItemNumInBagData(goods.code, goods.type), before[goods.code] + goods.num)
            << goods.code;

    // One diamond below the price must be refused. idlePlane has to be called again, as the first
    // plane is gone.
    client.account().player.set("diamond", DecomposeController::REBIRTH_PRICE - 1);
    EXPECT_EQ(client.ask("Plane_Reborn", {{"planeId", idlePlane().id}})["feedback"].toInt(), lackDiamonds);
}

TEST_F(Recycling, AMultiDrawStopsWhereTheGoldEndsAndTheBoardRefusesWhenFull) {
    const Int cost = SQL::getBookDraw(1)["cost"].toInt();
    // This pays for three draws at the first tier with one gold left over, so a request for 20
    // yields between one and three.
    client.account().player.merge({{"gold", cost * 3 + 1}, {"currentBookDrawType", 1}});
    const Value reply = client.ask("Rune_Draw", {{"num", 20}});
    ASSERT_EQ(reply["feedback"].toInt(), success);
    // The tiers rise on the way, and a dearer tier leaves less to draw.
    EXPECT_GE(reply["bookList"].size(), 1u);
    EXPECT_LE(reply["bookList"].size(), 3u);
    EXPECT_EQ(reply["bookDrawTypeList"].size(), reply["bookList"].size());
    EXPECT_EQ(std::ssize(RuneController::getBoardRunes()), std::ssize(reply["bookList"]));

    // Gold is now plentiful, so the board sets the limit. With two runes on it, for example, a
    // request for 20 adds only 18, and the next single draw is refused.
    client.account().player.set("gold", cost * 100);
    ASSERT_EQ(client.ask("Rune_Draw", {{"num", 20}})["feedback"].toInt(), success);
    EXPECT_EQ(RuneController::getBoardRunes().size(), 20u);
    EXPECT_EQ(client.ask("Rune_Draw", {{"num", 1}})["feedback"].toInt(), boardFull);
}

} // namespace
} // namespace sortie
