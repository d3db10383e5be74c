/*
 * Sends the client replies that claim success but hold values of the wrong kind, and expects that
 * handling them logs no diagnostics. A row of the table pairs protocol name prefixes with field
 * names; for a row and a wrong value, one content is built with that value in all the row's
 * fields, and it goes straight to the router under the ids of the matching names. One logged-in
 * client serves the whole run, so whatever a reply leaves in its state is there when the next
 * arrives.
 */
#include "app/manager/Protocols.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// Features, and the fields that their replies are read for.
constexpr std::pair<std::string_view, std::string_view> fieldsByFeature[] = {
    {"Union Charts", "guildId askForGuildId guildList name managerName members requests log guildLv guildSignRewards "
                     "guildInstructs guildBossInfo boss guildCoin guildResearch guildResearchInfo "
                     "guildResearchInfoList guildScience science rankList"},
    {"Friends Mail", "friends askFriends requestFriends chatBlackList chatBlackListDetail deleteFid mails deleteId"},
    {"Chat Marquee Notice RedPoint",
     "content contentClub contentSecret fromId toId state marquees eventCode rangeType params type param"},
    {"Mining MiningWar", "miningData miningWar miningWarData default enemy enemyList revengeList fightBuff "
                         "miningWarRewardList"},
    {"MilitaryBase", "militaryBase militaryBaseCode militaryBaseItem militaryBasePatrol isSelf friends fid "
                     "militaryBaseTarmac militaryBaseTarmacPlanes"},
    {"Munition Battlefield ResourcePoint", "munitionFighters munitionInfo munitionRewardList battlefieldEnemies "
                                           "rankList battlefieldShop battlefieldShopItem position pointId "
                                           "resourcePoints resourcePointAllInfo"},
};

TEST(MalformedReplies, OfTheSocialFeaturesAndWorldModesThrowNothing) {
    SandboxedClient client;
    client.logIn("900");
    const Value ids = Files::readJson("protocols.json");
    const Value wrongKinds = Value::list(
        {"text", -1, 1, true, Value::list({Value::list(), "x", 3}), Value{{"999", Value::list({"x"})}, {"y", false}}});
    for (const auto& [features, fields] : fieldsByFeature) {
        for (const Value& wrong : wrongKinds) {
            // Content and envelope both report success, since a refusal could end the handling
            // before the fields are read.
            Value content{{"feedback", FEEDBACK_OK}};
            for (const std::string& field : Strings::split(fields, " ")) content.set(field, wrong);
            const Value envelope{{"feedback", FEEDBACK_OK}, {"content", content}};
            for (const std::string& feature : Strings::split(features, " ")) {
                for (const auto& [name, id] : ids.entries()) {
                    // The underscore closes the prefix: Mining matches Mining_ names but not
                    // MiningWar_ ones, which have their own entry.
                    if (!name.text().starts_with(feature + "_") || !name.text().ends_with("_Callback")) continue;
                    // One log per message, so a diagnostic is reported against the message that
                    // caused it.
                    const CapturedLog log;
                    Protocols::routerS2C(id.toInt(), envelope);
                    EXPECT_EQ(log.diagnostics(), std::vector<std::string>{}) << name.text();
                }
            }
        }
    }
}

} // namespace
} // namespace sortie
