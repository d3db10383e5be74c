/*
 * Routes replies into the client and checks which of two feedbacks, the envelope's or the
 * content's, decides the outcome. The first test sends a request, hands a frame of its own making
 * to the router and counts which of the request's two callbacks ran. The second delivers refusals
 * and listens for the notice that a waiting screen needs. Each test runs its whole table on one
 * client, so state changed by one case has to be put back before the next.
 */
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/include/MessageIds.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

struct Routed {
    const char* what;
    Value envelopeFeedback; ///< absent leaves it out
    Value contentFeedback;  ///< likewise
    // True expects one success callback and the new name and diamond in PlayerData; false expects
    // one failure callback and neither value taken over.
    bool reachesSender;
};

// The content's own feedback decides; only a content without one leaves it to the envelope.
const Routed cases[] = {
    {"both succeed", FEEDBACK_OK, FEEDBACK_OK, true},
    {"a failure inside a successful envelope", FEEDBACK_OK, -1, false},
    {"a success inside a socket frame whose word says otherwise", 1, FEEDBACK_OK, true},
    {"a success that the content writes as a text", FEEDBACK_OK, "1000", true},
    {"a failure that the content writes as a text", FEEDBACK_OK, "-1", false},
    {"a content without feedback in a successful envelope", FEEDBACK_OK, Value(), true},
    {"a content without feedback in a failed envelope", -1, Value(), false},
    {"nothing says success", Value(), Value(), false},
    {"both fail", -1, -1, false},
};

TEST(ReplyRouting, TheContentsOwnFeedbackDecidesWhetherTheSenderSucceeds) {
    SandboxedClient client;
    client.logIn("900");
    const auto id = MessageIds::idOf("Player_ChangeName_Callback");
    ASSERT_TRUE(id);
    for (const Routed& routed : cases) {
        const std::string before = PlayerData.name;
        int replies = 0, failures = 0;
        // The sandbox's own answer comes a frame later, when the reply below has been routed.
        Requests::send(
            "Player_ChangeName", Value(), [&] { ++replies; }, [&] { ++failures; });
        Protocols::routerS2C(*id, [&] {
            Value content{{"name", "Changed"}, {"diamond", 1}};
            // Set only when present, so that the cases without feedback send a content that lacks
            // the key altogether.
            if (!routed.contentFeedback.isAbsent()) content.set("feedback", routed.contentFeedback);
            Value envelope{{"content", content}};
            if (!routed.envelopeFeedback.isAbsent()) envelope.set("feedback", routed.envelopeFeedback);
            return envelope;
        }());
        EXPECT_EQ(replies, routed.reachesSender ? 1 : 0) << routed.what;
        EXPECT_EQ(failures, routed.reachesSender ? 0 : 1) << routed.what;
        EXPECT_EQ(PlayerData.name == "Changed", routed.reachesSender) << routed.what;
        EXPECT_EQ(PlayerData.diamond == 1, routed.reachesSender) << routed.what;
        // Must come before the frame runs: the callbacks hold references to this round's counters,
        // and the sandbox's own answer arrives in that frame.
        Requests::removeCallback("Player_ChangeName_Callback");
        client.advance(1);
        // Without this reset, a failing case after a successful one would still find the name
        // "Changed" and one diamond, and its last two checks would fail.
        PlayerData.name = before;
        PlayerData.diamond = 0;
    }
}

struct Waiting {
    const char* message;
    const char* notice; ///< what frees the screen that waits for an answer, whatever it is
};

const Waiting buttonsThatWaitForAnyAnswer[] = {
    {"Plane_Upgrade", "PLANE_RESET_BUTTON_STATE"},
    {"Plane_UpgradeTop", "PLANE_RESET_BUTTON_STATE"},
    {"Plane_Reform", "PLANE_RESET_BUTTON_STATE"},
    {"Plane_UAVReform", "PLANE_RESET_BUTTON_STATE"},
    {"BuyQuick_BuyOil", "BUY_OIL_RESET_BUTTON_STATE"},
    {"BuyQuick_BuyGold", "UPDATE_HOMECITY_INFO"},
    {"Arena_BuyChallengeTimes", "BUY_SPY_RESET_BUTTON_STATE"},
    {"Arena_Reward", "ARENA_REWARD_SUCCESS"},
    {"Raider_GetList", "RAIDER_PLAYERLIST_RESET_BUTTON_STATE"},
    {"Raider_Compose", "RAIDER_COMPOSE_RESET_BUTTON_STATE"},
    {"Bag_ExtBag", "BAG_EXT_SUCCESS"},
    {"Union_Upgrade", "UNION_UPGRADE_RESET_BUTTON_STATE"},
    {"PlaneLottery_DrawNew", "LOTTERY_RESET_BUTTON_STATE"},
};

TEST(ReplyRouting, ARefusalInsideASuccessfulEnvelopeStillFreesTheButtonsThatWaitForAnyAnswer) {
    SandboxedClient client;
    for (const Waiting& waiting : buttonsThatWaitForAnyAnswer) {
        HeardNotices heard{waiting.notice};
        // The notice must come exactly once for the refusal too, even where its name speaks of
        // success, as with ARENA_REWARD_SUCCESS.
        deliver(waiting.message, {{"feedback", -2007}}, FEEDBACK_OK);
        EXPECT_EQ(heard.take().size(), 1u) << waiting.message;
    }
}

} // namespace
} // namespace sortie
