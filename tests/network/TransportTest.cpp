/*
 * Tests how commands leave the client and how replies, failures and socket frames come back. The
 * HTTP tests use a sandboxed client whose in-process network records requests and can alter or
 * silence replies. The socket tests put a scripted stream in place of the network, so the bytes of
 * both directions are plain strings. AppData, Config and the registered callbacks are shared
 * state, so tests set the values they rely on before sending. Timeouts are reached by advancing
 * the stage, not by waiting.
 */
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/lib/extend/Clock.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/include/MessageIds.h"
#include "app/network/HttpClient.h"
#include "app/network/Reports.h"
#include "app/network/SocketClient.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/Scramble.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace std::string_literals;
using Fault = sandbox::InProcessNet::Fault;

// The loading overlay is itself an alert, so finding it means that a command still blocks the
// screen.
bool waiting() {
    return Alerts::find(Alerts::loading) != nullptr;
}

TEST(Scramble, MatchesBytesWorkedOutByHand) {
    // Fourteen letters cancel in pairs, leaving 'A' ^ 'B' = 3. So "{}" is masked to "x~", which is encoded "x%7E".
    Deployment::overlay({{"requestKey", "ABccddeeffgghhii"}});
    // Base64 comes last: the four bytes "x%7E" become these eight characters, two of them padding.
    EXPECT_EQ(Scramble::encodeParams(Value::map()), "eCU3RQ==");
    // A tab is masked to a line feed, which leaves as "%0D%0A".
    EXPECT_EQ(Scramble::encodeParams("\t"), "JTBEJTBB");
    // Decoding has to join the carriage return and line feed into one line feed before unmasking:
    // 10 ^ 3 = 9, the tab. A carriage return left in would come out as a further character.
    EXPECT_EQ(Scramble::decodeParams("JTBEJTBB"), "\t");
    // A number is neither a map nor a text; it yields this marker in place of an encoded text.
    EXPECT_EQ(Scramble::encodeParams(5), "unset type:number");
}

TEST(HttpClient, SendsTheQueryAndBodyThatTheServerExpects) {
    SandboxedClient client;
    client.net->recording = true;
    AppData.gameUid = "900";
    Config.RAN_KEY = "55501";
    const CapturedLog log;
    client.ask("User_GetRandomName", {{"camp", 1}});
    HttpClient::doPost(AppData.gameLoginUrl, {{"openId", "secret-account"}}, {}, false);

    // The command was sent first and the login post last, so front and back pick them out.
    const HttpRequest& command = client.net->requests.front();
    const std::string prefix = "http://127.0.0.1:6002/hr?p=";
    ASSERT_TRUE(command.url.starts_with(prefix));
    EXPECT_EQ(Scramble::decodeParams(command.url.substr(prefix.size())), "uid=900&ran=55501&resver=1&sid=1&session=0");
    EXPECT_EQ(Scramble::decodeParams(*command.body),
              fmt::format(R"({{"content":{{"camp":1}},"messageId":{}}})", *MessageIds::idOf("User_GetRandomName")));
    EXPECT_EQ(command.acceptEncoding, "gzip,deflate");
    const std::string posted = *client.net->requests.back().body;
    EXPECT_TRUE(posted.starts_with("p="));
    // The encoded login body, the account and the key set above must all stay out of the log.
    for (const std::string& secret : {posted.substr(2), "secret-account"s, "55501"s})
        EXPECT_FALSE(log.mentions(secret));
}

TEST(HttpClient, EveryBadReplyReleasesTheOverlayAndTellsTheSender) {
    // Every case must release the overlay and give the sender an absent reply; alerts tells
    // whether a generic alert must be open as well.
    const struct {
        HttpResponse response;
        bool alerts;
    } cases[] = {
        {{502, "<html>Bad gateway</html>"}, true},
        {{207, "{}"}, true},
        {{0, "", "connection reset"}, true},
        {{200, R"({"responseCode":301})"}, true},
        {{200, R"({"responseCode":801})"}, true},
        {{200, R"({"responseCode":803,"result":"Back+at+six","messageId":14008})"}, true},
        {{200, R"({"feedback":1000})"}, false},
        // What cannot be read offers the resend, as a broken transfer does.
        {{200, "not JSON"}, true},
        {{200, "<html><body>Service unavailable</body></html>"}, true},
        {{200, ""}, true},
        {{204, ""}, true},
        {{200, "\"a text\""}, true},
        {{200, std::string(150, '[') + std::string(150, ']')}, true},
    };
    for (const auto& [response, alerts] : cases) {
        SCOPED_TRACE(response.body);
        SandboxedClient client;
        AppData.gameUid = "900";
        client.net->faults = [&](const HttpRequest&) {
            // The sandbox answers as usual and its reply is then replaced whole, so each case
            // reaches the client by the normal path.
            return Fault{.mangle = [&](HttpResponse& r) { r = response; }};
        };
        EXPECT_TRUE(client.ask("User_GetRandomName").isAbsent());
        EXPECT_FALSE(waiting());
        EXPECT_EQ(Alerts::newestGeneric() != nullptr, alerts);
    }
}

// A 204 that carries a body is read like a 200, whereas the empty 204 of the test before counts as
// a failure.
TEST(HttpClient, ReadsA204AndBadBytesInATextLeniently) {
    for (const int status : {200, 204}) {
        SandboxedClient client;
        AppData.gameUid = "900";
        client.net->faults = [&](const HttpRequest&) {
            return Fault{.mangle = [&](HttpResponse& r) {
                r.status = status;
                // The text holds two bytes that are not valid UTF-8, and each becomes one U+FFFD.
                // The literal is split before the b because b is a hex digit and would otherwise
                // extend the \xfe escape.
                r.body = Strings::replaceFirst(r.body, R"("content":{)",
                                               "\"content\":{\"stray\":\"a\xff\xfe"
                                               "b\",");
            }};
        };
        const Value reply = client.ask("User_GetRandomName");
        EXPECT_EQ(reply["stray"], "a\uFFFD\uFFFDb");
        EXPECT_FALSE(Alerts::newestGeneric());
    }
}

TEST(HttpClient, EachCommandHasItsOwnCountdown) {
    SandboxedClient client;
    AppData.gameUid = "900";
    client.net->faults = [](const HttpRequest&) { return Fault{.silent = true}; };
    bool failed = false;
    Requests::send("User_RefreshData", {}, Callback(), [&] { failed = true; });
    // The first command has already met its fault and stays unanswered; only the commands after
    // this line get replies.
    client.net->faults = {};
    client.ask("User_GetRandomName");

    // The overlay is still up after 28 seconds and gone after 31. So the answer to the second
    // command neither lifted the overlay nor ended the countdown of the first.
    client.advance(28);
    EXPECT_TRUE(waiting());
    client.advance(3);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Alerts::newestGeneric());
}

TEST(HttpClient, ARetryGoesToTheServerKnownWhenItIsTapped) {
    SandboxedClient client;
    AppData.gameUid = "900";
    const std::string known = AppData.gameServerUrl;
    // Without an address the first attempt fails and opens the alert that offers the retry.
    AppData.gameServerUrl.clear();
    bool answered = false;
    Requests::send("User_GetRandomName", {}, [&] { answered = true; });
    client.advance(1);
    ASSERT_TRUE(Alerts::newestGeneric());

    // The address is restored only after the failure, so the retry succeeds only if it looks the
    // address up again and does not reuse the one of the first attempt.
    AppData.gameServerUrl = known;
    const Node* retry = client.stage.scene().find("btn_yes_green");
    ASSERT_TRUE(retry);
    client.stage.input().touchDown(retry->screenBox().center());
    client.stage.input().touchUp(retry->screenBox().center());
    client.advance(1);
    EXPECT_TRUE(answered);
}

TEST(Requests, CallbacksWaitForSuccessAndEndWithTheirOwnerOrTheLogin) {
    const SandboxedClient client;
    std::string calls;
    // A callback is used up by one success. The first successful delivery below adds "first " and
    // registers anew, the second adds "again ", and the third finds nothing to call.
    Requests::registerCallback("User_LvUp", [&] {
        calls += "first ";
        Requests::registerCallback("User_LvUp", [&] { calls += "again "; });
    });
    // A failed reply must not use up the callback, which the next delivery still needs.
    deliver("User_LvUp", {{"feedback", -1}});
    EXPECT_EQ(calls, "");
    deliver("User_LvUp", {{"feedback", -1}}, FEEDBACK_OK); // the envelope alone lets it through
    deliver("User_LvUp", {});
    deliver("User_LvUp", {});
    EXPECT_EQ(calls, "first again ");

    Owner screen;
    Requests::registerCallback(
        "User_LvUp", [] { ADD_FAILURE() << "outlived its owner"; }, screen);
    screen.endLife();
    deliver("User_LvUp", {});
    Requests::registerCallback("User_LvUp", [] { ADD_FAILURE() << "outlived the login"; });
    // This registration has no owner, so the reset of the player's state is what has to drop it.
    StateRegistry::resetPlayer();
    deliver("User_LvUp", {});
}

TEST(Reports, KeepTheirFormsAndAreSentOnce) {
    SandboxedClient client;
    client.net->recording = true;
    AppData.gameGameReportUrl = client.server().rootUrl() + "gameReport";
    G_TRACKBACK("a&b 100%+", "trace");
    const std::string body = *client.net->requests.at(0).body;
    // The trace is sent as JSON without form encoding, so the three characters that a form would
    // misread must be escaped inside the JSON. The raw body has none of them, yet decoding gives
    // them back.
    EXPECT_EQ(body.find_first_of("&%+"), body.npos);
    EXPECT_EQ(Json::decode(body.substr(5))["log"], "ERROR: a&b 100%+\ntrace");

    // Must neither be sent nor count as sent, or the same report would be held back once the
    // platform is Android.
    G_SDK_REPORT(1001); // not on the desktop
    g_targetPlatform = Platform::android;
    // Each report is made twice but sent once, which with the trace makes three requests.
    for (int time = 0; time < 2; ++time) {
        G_SDK_REPORT(1001);
        G_PIVOTAL_REPORT(2, "充值");
    }
    ASSERT_EQ(client.net->requests.size(), 3);
    EXPECT_EQ(Json::decode(Codec::urlDecode(client.net->requests[2].body->substr(5)))["msg"], "2\t充值");

    // A reply whose handling fails is reported as such.
    const CapturedLog log;
    Reports::installErrorHandler();
    AppData.gameUid = "900";
    Requests::send("User_GetRandomName", Value::map(), [] { throw std::runtime_error("no such camp"); });
    client.advance(1);
    setErrorHandler({});
    // The three from before, then the command at index 3 and the report of its failure at index 4.
    ASSERT_EQ(client.net->requests.size(), 5);
    EXPECT_TRUE(Json::decode(client.net->requests[4].body->substr(5))["log"].text().starts_with(
        "ERROR: Command send  error no such camp\n"));
    // Drops those two, so that the last check again compares with three.
    client.net->requests.resize(3);

    Config.LOG_URL.clear();
    G_TRACKBACK("too early");
    EXPECT_EQ(client.net->requests.size(), 3);
}

/// A socket whose far end is the test.
class ScriptedSocket : public testing::Test {
protected:
    // Stands in for the network and plays the server. Every stream it hands out shares these
    // buffers and this state, so a test can script the far end without knowing which connection is
    // current.
    struct Wire final : NetBackend {
        struct End final : Stream {
            explicit End(Wire& owner) : wire(owner) {}
            State poll(std::string& received) override {
                // The bytes are taken out as they are read, so a later poll does not deliver them
                // again.
                received += std::exchange(wire.incoming, {});
                return wire.state;
            }
            void send(std::string_view bytes) override { wire.sent += bytes; }
            // A reference, so the wire must outlive its streams; the fixture holds it until after
            // the socket is closed.
            Wire& wire;
        };
        std::unique_ptr<Transfer> start(HttpRequest) override { return nullptr; }
        std::unique_ptr<Stream> connect(const std::string&, int) override {
            ++connections;
            return std::make_unique<End>(*this);
        }
        std::string incoming, sent;
        Stream::State state = Stream::State::open;
        int connections = 0;
    };

    ScriptedSocket() {
        Net::setBackend(wire);
        SocketClient::start();
        // Lets the socket connect and send its login, which is why wire->sent is not empty when a
        // test begins.
        stage.advance(0.1);
        listen();
    }
    ~ScriptedSocket() override {
        SocketClient::close();
        Net::setBackend(nullptr);
    }

    void listen() {
        // A callback serves one message, so the handler registers itself again to hear the next.
        Requests::registerCallback("Socket_Test", [this](const Value& envelope) {
            heard += Json::encode(envelope["content"]);
            listen();
        });
    }
    void receive(const std::string& bytes) {
        wire->incoming = bytes;
        stage.advance(0.1);
    }
    // Builds an incoming frame. The length excludes its own four bytes and counts three words of
    // four bytes, the text and the surplus: for "1" it is 13, with a text length of 1. Both
    // lengths are written as a single low byte, so the frame after its length must stay within 255
    // bytes.
    static std::string frame(const std::string& text, const std::string& surplus = {}) {
        std::string bytes = "\0\0\0"s + static_cast<char>(12 + text.size() + surplus.size());
        Codec::appendInt32(bytes, *MessageIds::idOf("Socket_Test_Callback"));
        return bytes + "\0\0\x03\xE8\0\0\0"s + static_cast<char>(text.size()) + text + surplus;
    }

    Stage stage;
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    std::string heard;
};

TEST_F(ScriptedSocket, SendsTheHeartbeatAsWorkedOutByHand) {
    wire->sent.clear();
    Requests::send("Role_HeartBeat", Value::map());
    // The length 14 covers the message number (4), the text length (4) and the six characters of
    // "%7B%7D". Outgoing frames have one word fewer than those built by frame().
    EXPECT_EQ(wire->sent, "\0\0\0\x0E\0\0\x2F\x49\0\0\0\x06%7B%7D"s);
}

TEST_F(ScriptedSocket, ReadsFramesSplitAtEveryByteAndSkipsBadOnes) {
    // The first and second frames carry surplus bytes after their text, which the reader must step
    // over to find the next frame. The second text is not JSON and is skipped without losing the
    // third.
    const std::string stream = frame("%7B%22serverTime%22%3A1767225600000%2C%22a%22%3A1%7D", "surplus") +
                               frame("no+JSON", "\xFF\xFF") + frame("%5B2%5D");
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        heard.clear();
        receive(stream.substr(0, cut));
        receive(stream.substr(cut));
        ASSERT_EQ(heard, R"({"a":1}[2])") << "cut at " << cut;
    }
    // The server time is taken out of the content before the callback sees it, hence the plain
    // {"a":1} above.
    EXPECT_EQ(PlayerData.KAV_SERVER_TIME, 1767225600000);
}

TEST_F(ScriptedSocket, ReconnectsAfterImpossibleLengths) {
    // As signed numbers the lengths are -16, the largest possible, and 11, one less than the three
    // header words. The last two frames have a valid length of 12 but text lengths of -1 and 1,
    // where no room is left for text.
    const std::string streams[] = {"\xFF\xFF\xFF\xF0"s, "\x7F\xFF\xFF\xFF"s, "\0\0\0\x0B"s,
                                   "\0\0\0\x0C\0\0\0\x01\0\0\0\x01\xFF\xFF\xFF\xFF"s,
                                   "\0\0\0\x0C\0\0\0\x01\0\0\0\x01\0\0\0\x01"s};
    for (const std::string& stream : streams) {
        // After an impossible length the next frame's start is unknown, so the connection is
        // dropped together with the good frame behind it. Only "2", sent after the reconnect, may
        // be heard.
        receive(stream + frame("1"));
        EXPECT_FALSE(SocketClient::connected());
        stage.advance(5.2);
        receive(frame("2"));
        EXPECT_EQ(std::exchange(heard, {}), "2");
    }
}

TEST_F(ScriptedSocket, RetriesUntilClosedAndLogsInAtEachConnection) {
    const std::string login = std::exchange(wire->sent, {});
    wire->state = NetBackend::Stream::State::broken;
    stage.advance(0.1);
    wire->state = NetBackend::Stream::State::connecting;
    // Five seconds of waiting, a second connection given up after three, five more of waiting, and
    // one second into the third. The first of the three was made by the fixture.
    stage.advance(5 + 3 + 5 + 1);
    EXPECT_EQ(wire->connections, 3);
    wire->state = NetBackend::Stream::State::open;
    stage.advance(0.1);
    EXPECT_EQ(wire->sent, login);

    // Closes the socket from inside a frame's handler while another frame is still buffered. The
    // 20 seconds that follow are longer than the wait for a reconnect, so the count would rise if
    // the retries went on.
    Requests::registerCallback("Socket_Test", SocketClient::close);
    receive(frame("1") + frame("2"));
    stage.advance(20);
    EXPECT_EQ(wire->connections, 3);
}

} // namespace
} // namespace sortie
