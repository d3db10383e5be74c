#include "app/controller/ArenaController.h"
#include "engine/core/Json.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <set>

namespace sortie {
namespace {

// Whatever the nonce, the turned card and the two others show three different rewards.
TEST(RewardCards, TheThreeCardsDiffer) {
    SandboxedClient client;
    client.logIn("900");
    for (Int nonce = 1; nonce <= 40; ++nonce) {
        client.account().hidden.set("cardNonce", nonce);
        const Value reply =
            client.ask("Arena_GetCardOrbitReward", {{"cardResult", ArenaController::cardResult(nonce)}});
        std::set<std::pair<Int, Int>> shown;
        for (const char* cards : {"subItems", "otherItems"})
            for (const Value& card : reply[cards]) shown.insert({card["code"].toInt(), card["num"].toInt()});
        EXPECT_EQ(shown.size(), 3U) << nonce << " " << Json::encode(reply);
    }
}

} // namespace
} // namespace sortie
