/*
 * Listens to what the sandbox server pushes while it answers requests, and checks which news goes
 * out, how often and to whom. SetUp logs in before it connects the listener, so pushes from that
 * first login are not recorded. The tests move the server's clock with later and then send a
 * request, usually a plain guild query, to give timed news a chance to go out. What was heard
 * piles up over a test, so a test clears it before it counts a new phase.
 */
#include "sandbox/features/Pushes.h"
#include "engine/core/Time.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

class Pushes : public testing::Test {
protected:
    void SetUp() override {
        client.logIn("5001");
        client.server().pushed.connect(listening,
                                       [this](const Account& to, std::string_view message, const Value& content) {
                                           // Accounts are compared by address, so heard keeps only
                                           // what was sent to this client's account. News for
                                           // other players needs a listener of its own, as in the
                                           // last test.
                                           if (&to == &client.account())
                                               heard.push_back({std::string(message), content});
                                       });
    }
    Int answer(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content)["feedback"].toInt();
    }
    // This only moves the clock; the tests send a request afterwards before they look for pushes.
    void later(Int ms) { client.server().setNow(client.server().now() + ms); }
    std::size_t count(std::string_view message) const {
        return std::ranges::count_if(heard, [&](const auto& push) { return push.first == message; });
    }

    SandboxedClient client;
    const Owner listening;
    std::vector<std::pair<std::string, Value>> heard;
};

TEST_F(Pushes, TheServerAnnouncesAFewThingsAnHourAndNeverFloods) {
    constexpr Int hours = 3;
    // Three hours in steps of five minutes make 36 requests. Two marquees an hour give six, and
    // five also passes, as the span need not line up with the server's schedule.
    for (Int step = 0; step < hours * 12; ++step) {
        later(5 * Time::msPerMinute);
        ASSERT_EQ(answer("Union_GetMyInfo"), 1000);
    }
    EXPECT_GE(count("Marquee_RecvHandle"), std::size_t(2 * hours - 1));
    EXPECT_LE(count("Marquee_RecvHandle"), std::size_t(2 * hours));
    // This runs over everything heard, so a push of another kind without marquees would fail here
    // too.
    for (const auto& [message, content] : heard) EXPECT_EQ(content["marquees"].size(), 1u);

    heard.clear();
    // At two an hour, three days would owe 144 marquees. The first request brings a single one and
    // the second adds none.
    later(3 * Time::msPerDay);
    answer("Union_GetMyInfo");
    answer("Union_GetMyInfo");
    EXPECT_EQ(count("Marquee_RecvHandle"), 1u);
}

TEST_F(Pushes, FoundingIsAnnouncedAndApplicationsAndMailCallTheFounder) {
    client.account().player.merge({{"lv", 30}, {"diamond", 500}});
    ASSERT_EQ(answer("Union_Create", {{"name", "Wildcats"}, {"image", "Ubadge_1"}}), 1000);
    ASSERT_EQ(count("Marquee_RecvHandle"), 1u);
    // The count asserted just above guarantees a match, so the iterator can be dereferenced.
    const auto marquee =
        std::ranges::find(heard, std::string("Marquee_RecvHandle"), &std::pair<std::string, Value>::first);
    EXPECT_EQ(marquee->second["marquees"].at(0)["code"], 701);
    EXPECT_EQ(marquee->second["marquees"].at(0)["params"].at(1), "Wildcats");

    // At half past, somebody applies; the guild's dot rises, and no further application piles up within the hour.
    const Int guildId = client.account().player["guildId"].toInt();
    // The requests are read from the server's world and not from a push, so the application and
    // the red dot are checked independently.
    const auto waiting = [&] { return client.server().world()["guilds"][guildId]["requests"].size(); };
    // Twelve steps of five minutes cover a full hour, so the half hour falls within them wherever
    // the clock starts. The loop stops at the first application.
    for (Int step = 0; step < 12 && waiting() == 0; ++step) {
        later(5 * Time::msPerMinute);
        answer("Union_GetMyInfo");
    }
    EXPECT_EQ(waiting(), 1u);
    EXPECT_EQ(count("RedPoint_RecvHandle"), 1u);
    later(10 * Time::msPerMinute);
    answer("Union_GetMyInfo");
    EXPECT_EQ(waiting(), 1u);

    heard.clear();
    ASSERT_EQ(answer("Union_SendMail", {{"title", "Briefing"}, {"content", "Boss%20at%2020"}}), 1000);
    ASSERT_EQ(count("Notice_RecvHandle"), 1u);
    ASSERT_EQ(count("RedPoint_RecvHandle"), 1u);
    // Other news may arrive in between, so each content check applies only to its own kind of
    // message.
    for (const auto& [message, content] : heard) {
        if (message == "Notice_RecvHandle") {
            EXPECT_EQ(content["eventCode"], 101);
        }
        if (message == "RedPoint_RecvHandle") {
            EXPECT_EQ(content["type"], 1);
        }
    }
}

TEST_F(Pushes, TheArenasChampionLoggingInIsAnnouncedOnceInAWhile) {
    const auto announcements = [&] {
        return std::ranges::count_if(heard, [](const auto& push) {
            return push.first == "Marquee_RecvHandle" && push.second["marquees"].at(0)["code"] == 802;
        });
    };
    client.account().hidden.edit("arena").set("position", 1);
    later(2 * Time::msPerHour);
    client.logIn("5001");
    EXPECT_EQ(announcements(), 1);
    // Ten minutes after the announcement a login stays silent, and one 70 minutes after it is
    // announced again, so the pause between two announcements lies between those spans.
    later(10 * Time::msPerMinute);
    client.logIn("5001");
    EXPECT_EQ(announcements(), 1);
    later(Time::msPerHour);
    client.logIn("5001");
    EXPECT_EQ(announcements(), 2);
}

TEST_F(Pushes, NewsOfAMemberReachesThoseItConcernsInTheirRange) {
    Server& server = client.server();
    // Each fellow gets an account under the same server id and a role of its own, whose name the
    // expulsion notice later carries.
    const auto roleOf = [&](const std::string& uid) -> Account& {
        Account& account = server.account(uid, client.account().sid);
        server.perform(account, "role", {}, [](Call& call) { call.createRole({{"name", "Kite"}, {"camp", 1}}); });
        return account;
    };
    Account &mate = roleOf("6001"), &pal = roleOf("6002"), &stranger = roleOf("6003");
    std::map<const Account*, std::vector<Value>> notices;
    server.pushed.connect(listening, [&](const Account& to, std::string_view message, const Value& content) {
        if (message == "Notice_RecvHandle") notices[&to].push_back(content);
    });
    client.account().player.merge({{"lv", 30}, {"diamond", 500}});
    ASSERT_EQ(answer("Union_Create", {{"name", "Wildcats"}, {"image", "Ubadge_1"}}), 1000);
    const Int guildId = client.account().player["guildId"].toInt();
    // The member and the friend are written straight into the stored state, which skips applying
    // and accepting. Notices are cleared afterwards, so that only the news under test is counted.
    server.world().edit("guilds").edit(guildId).edit("members").set("6001", {{"role", 3}});
    client.account().player.edit("friends").set("6002", Value::map());
    notices.clear();

    // A rare plane is a friend's news to friends and a member's to the guild, and nothing to the player or others.
    server.perform(client.account(), "draw", {}, [](Call& call) { sandbox::Pushes::tellFellows(call, 201); });
    // The range tells why someone hears the news: 4 as a guild member, 2 as a friend and 1 as the
    // person it is about. Looking up an account that heard nothing yields an empty list.
    ASSERT_EQ(notices[&mate].size(), 1u);
    EXPECT_EQ(notices[&mate][0]["rangeType"], 4);
    EXPECT_EQ(notices[&mate][0]["fromId"], "5001");
    ASSERT_EQ(notices[&pal].size(), 1u);
    EXPECT_EQ(notices[&pal][0]["rangeType"], 2);
    EXPECT_TRUE(notices[&client.account()].empty());
    EXPECT_TRUE(notices[&stranger].empty());

    // Expelled, the member hears of it as their own news, and the chief as the guild's.
    notices.clear();
    ASSERT_EQ(answer("Union_Kick", {{"fid", "6001"}}), 1000);
    ASSERT_EQ(notices[&mate].size(), 1u);
    EXPECT_EQ(notices[&mate][0]["rangeType"], 1);
    EXPECT_EQ(notices[&mate][0]["eventCode"], 702);
    ASSERT_EQ(notices[&client.account()].size(), 1u);
    EXPECT_EQ(notices[&client.account()][0]["rangeType"], 4);
    // The chief made the request, but the notice names the expelled member as the one it is about.
    EXPECT_EQ(notices[&client.account()][0]["fromName"], mate.player["name"]);
    EXPECT_TRUE(notices[&pal].empty());
}

} // namespace
} // namespace sortie::sandbox
