/*
 * Floods the client with nonsense replies of the war, raid, expedition, oil field and resource war
 * features, then runs the rules that read the resulting state. A failure may therefore come from a
 * handler or from a rule that meets what a handler stored.
 */
#include "app/controller/OilfieldRules.h"
#include "app/controller/WarController.h"
#include "app/data/OilfieldData.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

bool isReplyOfTheseModes(const std::string& message) {
    for (const char* feature : {"War_", "Raider_", "Expedition_", "OilField_", "ResourceWar_"}) {
        if (message.starts_with(feature)) return !message.ends_with("_Callback");
    }
    return false;
}

TEST(WarMessages, NeitherTheRepliesNorTheRulesAfterThemTripOverNonsense) {
    SandboxedClient client;
    client.logIn("5");
    const auto fields = Strings::split(
        "battleTactics highestInstanceCode highestDungeonCode whiteAllStars besiegeEnemy code resetTimes type percent "
        "instancePassGifts arenaFightRecords fighter1 expeditionIdx expeditionPoint currentFloor buyTowerResetTimes "
        "resourceWar resourceWars",
        " ");
    int replies = 0;
    // Nothing, text, a negative, a number too large for 32 bits, and a mixed list.
    for (const Value& nonsense : {Value(), Value("x"), Value(-7), Value(Int(1) << 50), Value::list({1, "a"})}) {
        Value content = Value::map();
        for (const std::string& field : fields) content.set(field, nonsense);
        for (const auto& [message, id] : Files::readJson("protocols.json").entries()) {
            if (!isReplyOfTheseModes(message.toText())) continue;
            deliver(message.toText(), content);
            ++replies;
        }
        WarController::checkChapterRewardAllHint();
        WarController::getHighestListNormalData();
        WarController::isSecOpenElite(1);
        WarController::formatResourceWarData();
        OilfieldRules::getResetPrice();
        // Whatever floor the replies left, its list must still end in a real stage.
        EXPECT_TRUE(OilfieldRules::getCurTollgateList(OilfieldData.currentFloor).back());
    }
    // Five kinds of nonsense times 31 messages. The exact count shows that the name filter still
    // matches, and it changes with the protocol list.
    EXPECT_EQ(replies, 5 * 31);
}

} // namespace
} // namespace sortie
