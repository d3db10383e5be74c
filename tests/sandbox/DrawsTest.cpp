/*
 * Checks drawing at two levels. The first two tests call DrawTerms directly, for prices and for
 * the choice of ticket, with tables and BagData but no login. The others log in and draw through
 * the sandbox, where the free tutorial draw and the guaranteed grades are decided. The fixture
 * gives each test a client of its own.
 */
#include "app/controller/DrawTerms.h"
#include "app/data/Codes.h"
#include "app/data/PlaneLotteryData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "sandbox/features/Activities.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

class Draws : public testing::Test {
protected:
    // A toolId of 0 means that no ticket is used.
    Value draw(Int pool, Int count, Int toolId = 0) {
        return client.ask("PlaneLottery_DrawNew", {{"type", pool}, {"num", count}, {"toolId", toolId}});
    }

    SandboxedClient client;
};

// Ticket and discount apply one after the other: ten draws at 2800 are halved to 1400 by ticket
// 120046, and 90 percent of that is 1260. Discounts are keyed by the number of draws, so one for
// ten leaves a single draw alone.
TEST_F(Draws, ATicketAndADiscountEachRoundThePriceUp) {
    const struct {
        Int pool, count, ticket;
        Value discount;
        Int price;
    } cases[] = {{2, 10, 0, {}, 2800},
                 {2, 10, 120057, {}, 2800},
                 {2, 1, 120057, {{"1", 85}}, 128},
                 {2, 10, 120046, {{"10", 90}}, 1260},
                 {2, 1, 120041, {}, 0},
                 {3, 1, 0, {{"10", 80}}, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawTerms::price(SQL::getPlaneDraw(c.pool), c.count, SQL::getPlaneDrawTool(c.ticket), c.discount),
                  c.price);
}

TEST_F(Draws, ExpiringTicketsComeFirstAndALostSelectionPassesToItsKin) {
    BagData.tools = {{1, {.id = 1, .code = 120057, .type = TOOL_TYPE::COST, .num = 1}},
                     {2, {.id = 2, .code = 280007, .type = TOOL_TYPE::LTDJ, .num = 1, .endTime = 900}},
                     {3, {.id = 3, .code = 280007, .type = TOOL_TYPE::LTDJ, .num = 1, .endTime = 500}},
                     {4, {.id = 4, .code = 120046, .type = TOOL_TYPE::COST, .num = 1}}};
    DrawTerms::Tickets tickets;
    tickets.refresh(2);
    EXPECT_EQ(tickets.curTicketId(), 0);
    // Picks the first ticket for single draws, which is id 3 because it ends soonest. A single
    // ticket does not allow ten draws.
    tickets.toggle(tickets.list(1).front());
    EXPECT_FALSE(tickets.allows(10));
    // Each round uses up the selected ticket and refreshes. The selection moves to the same code
    // with the later end, then to the tickets without an end, and to 0 once none is left.
    for (const Int expected : {3, 2, 1, 4, 0}) {
        EXPECT_EQ(tickets.curTicketId(), expected);
        BagData.tools.erase(expected);
        tickets.refresh(2);
    }
}

// The lesson on drawing is skipped at a login once the player record no longer holds the free draw.
TEST_F(Draws, TheTutorialPaysForOneSeniorDrawAndTheNextLoginKnows) {
    client.logIn("5");
    EXPECT_EQ(PlayerData.player["firstSeniorDraw"], 1);
    const Int diamonds = PlayerData.diamond;
    EXPECT_EQ(draw(2, 1)["planeList"].size(), 1u);
    EXPECT_EQ(PlayerData.diamond, diamonds);
    // A refused draw carries no planeList at all, so presence is tested and not size.
    EXPECT_FALSE(draw(2, 1)["planeList"].isPresent()) << "the second one is not free";
    client.logIn("5");
    EXPECT_EQ(PlayerData.player["firstSeniorDraw"], 0);
    EXPECT_EQ(PlayerData.player["firstUAVSPDraw"], 1);
}

TEST_F(Draws, TenSeniorDrawsHoldAnOrangePlaneAndAFullBarGivesTheChosenRedOne) {
    client.logIn("900");
    // Repeated because one lucky ten could hide a missing guarantee. Equality also means that no
    // red plane turns up before the bar is full.
    for (int round = 0; round < 5; ++round) {
        const Value planes = draw(2, 10)["planeList"];
        ASSERT_EQ(planes.size(), 10u);
        Int best = 0;
        for (const Value& plane : planes) best = std::max(best, SQL::getPlane(plane["code"])["grade"].toInt());
        EXPECT_EQ(best, ITEM_QUALITY::ORANGE);
    }

    client.ask("Activity_ActRedPlaneChoose", {{"nation", "3"}});
    // Fills the bar inside a server call instead of drawing until it is full; the nation has to be
    // chosen before the draw that follows.
    client.server().perform(client.account(), "Test", {}, [](sandbox::Call& call) {
        stateIn(call, *runningActivities(call, "DrawPlaneAct").at(0)).set("totalWeight", DrawTerms::fullWeight);
    });
    const Row red = SQL::getPlane(draw(2, 1)["planeList"][1]["code"]);
    EXPECT_EQ(red["grade"], ITEM_QUALITY::RED);
    EXPECT_EQ(red["nation"], 3);
}

} // namespace
} // namespace sortie
