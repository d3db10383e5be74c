/*
 * Checks who may do what in a guild and on what terms a guild takes in a player. The first test
 * walks the veteran down from chief to vice to member by editing the member entry in the server's
 * world, and tries requests at each post. The second logs in another account and applies to
 * generated guilds that each refuse or accept for a different reason. Requests go directly to the
 * server, and their feedback codes are compared.
 */
#include "app/data/UnionData.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

constexpr Int postForbids = -2048, guildFull = -2049, closedGuild = -3184, levelTooLow = -2004,
              chiefMustHandOver = -3186, nameTaken = -2002, ok = 1000;
// Generated guilds, and generated members of the veteran's guild.
constexpr Int lancers = 2001, polarNight = 2003, ghostRecon = 2005, loneStars = 2009;
const std::string vice = "7000169", member = "7000171", otherVice = "7000170";

class Guilds : public testing::Test {
protected:
    Int answer(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content)["feedback"].toInt();
    }
    /// The veteran's own post in the guild.
    void becomes(Int role) {
        const Int id = client.account().player["guildId"].toInt();
        client.server().world().edit("guilds").edit(id).edit("members").edit("900").set("role", role);
    }

    SandboxedClient client;
};

TEST_F(Guilds, EachPostMayDoOnlyItsOwn) {
    client.logIn("900");
    EXPECT_EQ(answer("Union_Quit"), chiefMustHandOver);
    // The name with the encoded space is refused and the one without it passes. Asking for the new
    // name again finds it taken, although the guild that has it is the veteran's own.
    EXPECT_EQ(answer("Union_ChangeName", {{"name", "Sky%20Lancers"}}), -2003);
    EXPECT_EQ(answer("Union_ChangeName", {{"name", "Sky"}}), ok);
    EXPECT_EQ(answer("Union_ChangeName", {{"name", "Sky"}}), nameTaken);

    becomes(UnionState::UNION_ROLE_VICE);
    EXPECT_EQ(answer("Union_Kick", {{"fid", otherVice}}), postForbids);
    EXPECT_EQ(answer("Union_AppointVice", {{"fid", member}}), postForbids);
    EXPECT_EQ(answer("Union_TransferUnion", {{"fid", member}}), postForbids);
    // The plain member is removed last, after serving as the target of the two refused requests
    // above. A vice may remove a member but not another vice.
    EXPECT_EQ(answer("Union_Kick", {{"fid", member}}), ok);

    becomes(UnionState::UNION_ROLE_MEMBER);
    const Value settings{{"image", "Ubadge_1"}, {"verify", 0}, {"lv", 30}};
    // One content with the fields of several messages is sent to all of them.
    for (const auto message : {"Union_Upgrade", "Union_RecruitFree", "Union_ChangeNotice", "Union_SendMail"})
        EXPECT_EQ(answer(message, {{"title", "a"}, {"content", "b"}, {"notice", "c"}}), postForbids) << message;
    EXPECT_EQ(answer("Union_Setting", settings), postForbids);
    EXPECT_EQ(answer("Union_Agree", {{"fid", "7000180"}}), postForbids);
    // Leaving comes at the end, since it clears the guildId through which becomes() finds the
    // guild.
    EXPECT_EQ(answer("Union_Quit"), ok);
    EXPECT_EQ(client.account().player["guildId"].toInt(), 0);
}

TEST_F(Guilds, ApplicationsMeetTheGuildsRules) {
    client.logIn("5001");
    client.account().player.set("lv", 30);
    EXPECT_EQ(answer("Union_Apply", {{"guildId", ghostRecon}}), closedGuild);
    // Level 30 is too low for this guild, but enough for the one that accepts below.
    EXPECT_EQ(answer("Union_Apply", {{"guildId", polarNight}}), levelTooLow);
    EXPECT_EQ(answer("Union_Apply", {{"guildId", loneStars}}), guildFull);
    EXPECT_EQ(answer("Union_Apply", {{"guildId", lancers}}), ok);
    EXPECT_EQ(client.account().player["guildId"].toInt(), lancers);
    // The accepted application made the player a member at once, and a member cannot found a
    // guild.
    EXPECT_EQ(answer("Union_Create", {{"name", "Mine"}, {"image", "Ubadge_1"}}), -2047);
}

} // namespace
} // namespace sortie::sandbox
