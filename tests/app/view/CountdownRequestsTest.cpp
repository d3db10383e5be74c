#include "app/data/PlayerData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/include/MessageIds.h"
#include "app/sdk/Scramble.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace sortie {
namespace {

/// The name of the game message that a request carries, or nothing for what is not one.
std::string messageOf(const HttpRequest& request) {
    if (!request.body) return {};
    const std::optional<std::string> plain = Scramble::decodeParams(*request.body);
    if (!plain) return {};
    const Value sent = Json::decode(*plain);
    if (!sent["messageId"].isNumber()) return {};
    return MessageIds::nameOf(sent["messageId"].toInt()).value_or("");
}

/// A screen whose countdown ends in a request: how it is reached, and how its replies keep saying that the end lies
/// where it was, a few seconds after the screen opened, as a server does that settles late or runs a little behind.
struct CountdownCase {
    std::string name;
    /// The request that the end of the countdown sends.
    std::string message;
    /// Goes to the screen as a player would, through its entry requests.
    std::function<void(SandboxedClient&)> open;
    /// Puts the end into the content of a reply to that message, or to the entry requests.
    std::function<void(const std::string& message, Value& content, Int end)> stayAt;
    /// How many requests may go out in a minute: one for a countdown that ends, more where the screen asks by the
    /// second.
    int allowed = 1;
};

void openHub(SandboxedClient& client) {
    client.ask("MilitaryBase_Welcome");
    client.ask("MilitaryBase_FriendInfo");
    Dialogs::showDialog("MilitaryBaseMain");
}

void patrolOnBaseOne(const std::string& message, Value& content, Int end) {
    if (message != "MilitaryBase_Welcome") return;
    content.edit("militaryBase").edit("1").merge({{"isCruising", 1}, {"cruiseType", 1}, {"cruiseEndTime", end}});
}

const CountdownCase cases[] = {
    {.name = "MilitaryBases", .message = "MilitaryBase_Welcome", .open = openHub, .stayAt = patrolOnBaseOne},
    {.name = "MilitaryBaseScreen",
     .message = "MilitaryBase_Welcome",
     .open =
         [](SandboxedClient& client) {
             openHub(client);
             client.advance(1);
             Dialogs::showDialog("MilitaryBase", {.param = 1});
         },
     .stayAt = patrolOnBaseOne,
     // The screen reloads the hub, and the map asks too; neither asks again.
     .allowed = 2},
};

void PrintTo(const CountdownCase& tested, std::ostream* out) {
    *out << tested.name;
}

class CountdownRequests : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownRequests, AnEndThatStaysInThePastIsAskedAboutOnce) {
    const CountdownCase& tested = GetParam();
    SandboxedClient client;
    client.logIn("900");
    // The end lies three seconds ahead of the first reply, and stays there.
    const Int end = PlayerData.KAV_SERVER_TIME + 3 * Time::msPerSecond;
    std::map<std::string, int> sent;
    bool counting = false;
    client.net->faults = [&](const HttpRequest& request) {
        const std::string message = messageOf(request);
        if (counting) ++sent[message];
        return sandbox::InProcessNet::Fault{.mangle = [&tested, message, end](HttpResponse& response) {
            Value reply = Json::decode(response.body);
            if (!reply["content"].isMap()) return;
            tested.stayAt(message, reply.edit("content"), end);
            response.body = Json::encode(reply);
        }};
    };
    tested.open(client);
    client.advance(1);
    counting = true;
    client.advance(60);
    EXPECT_LE(sent[tested.message], tested.allowed) << tested.message;
    EXPECT_GE(sent[tested.message], 1) << tested.message << " was never asked again";
}

INSTANTIATE_TEST_SUITE_P(Screens, CountdownRequests, testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace sortie
