/*
 * Walks the player skill table and checks that each tactic's demonstration data leads back to that
 * tactic and uses only codes found in the plane table.
 */
#include "app/data/TacticShowData.h"

#include "app/db/SQL.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::TacticShowData {
namespace {

TEST(TacticShowData, EveryTacticHasADemonstrationWithRealPlanesAndOneMainPlane) {
    SandboxedClient client;
    for (const Row tactic : SQL::getPlayerSkill()) {
        const Int index = tactic["iconType"].toInt();
        SCOPED_TRACE(index);
        // Looks the first tactic's id up in the skill table again, so a demonstration of another
        // tactic fails.
        EXPECT_EQ(SQL::getPlayerSkill(getBattleTactics(index)[1]["id"])["iconType"], index);
        EXPECT_EQ(getBattlePlanes(index)[1]["hangerPlace"], 1);
        EXPECT_EQ(getMonsters(index)[1]["hangerPlace"], 2);
        for (const Value& side : {getBattlePlanes(index), getMonsters(index)}) {
            for (const Value& unit : side) EXPECT_TRUE(SQL::getPlane(unit["code"]));
        }
    }
    EXPECT_TRUE(getMonsters(16).empty());
}

} // namespace
} // namespace sortie::TacticShowData
