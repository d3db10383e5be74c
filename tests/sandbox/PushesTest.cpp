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
                                           if (&to == &client.account())
                                               heard.push_back({std::string(message), content});
                                       });
    }
    Int answer(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content)["feedback"].toInt();
    }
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
    for (Int step = 0; step < hours * 12; ++step) {
        later(5 * Time::msPerMinute);
        ASSERT_EQ(answer("Union_GetMyInfo"), 1000);
    }
    EXPECT_GE(count("Marquee_RecvHandle"), std::size_t(2 * hours - 1));
    EXPECT_LE(count("Marquee_RecvHandle"), std::size_t(2 * hours));
    for (const auto& [message, content] : heard) EXPECT_EQ(content["marquees"].size(), 1u);

    heard.clear();
    later(3 * Time::msPerDay);
    answer("Union_GetMyInfo");
    answer("Union_GetMyInfo");
    EXPECT_EQ(count("Marquee_RecvHandle"), 1u);
}

TEST_F(Pushes, FoundingIsAnnouncedAndApplicationsAndMailCallTheFounder) {
    client.account().player.merge({{"lv", 30}, {"diamond", 500}});
    ASSERT_EQ(answer("Union_Create", {{"name", "Wildcats"}, {"image", "Ubadge_1"}}), 1000);
    ASSERT_EQ(count("Marquee_RecvHandle"), 1u);
    const auto marquee =
        std::ranges::find(heard, std::string("Marquee_RecvHandle"), &std::pair<std::string, Value>::first);
    EXPECT_EQ(marquee->second["marquees"].at(0)["code"], 701);
    EXPECT_EQ(marquee->second["marquees"].at(0)["params"].at(1), "Wildcats");

    // At half past, somebody applies; the guild's dot rises, and no further application piles up within the hour.
    const Int guildId = client.account().player["guildId"].toInt();
    const auto waiting = [&] { return client.server().world()["guilds"][guildId]["requests"].size(); };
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
    for (const auto& [message, content] : heard) {
        if (message == "Notice_RecvHandle") {
            EXPECT_EQ(content["eventCode"], 101);
        }
        if (message == "RedPoint_RecvHandle") {
            EXPECT_EQ(content["type"], 1);
        }
    }
}

} // namespace
} // namespace sortie::sandbox
