#include "app/network/HttpClient.h"

#include "app/lib/Text.h"
#include "app/lib/extend/Clock.h"
#include "app/network/Reports.h"
#include "app/network/Seams.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/Scramble.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Net.h"

#include <map>
#include <stdexcept>

namespace sortie::HttpClient {
namespace {

constexpr int timeoutTicks = 30;
/// A plain post that has no whole reply by then has failed.
constexpr double postDeadlineSeconds = 30;
constexpr int lastSuccessStatus = 206;
constexpr Int updateRequired = 801;
constexpr Int serverStopped = 803;
/// The offer after a lost reply of a command that may have changed something.
constexpr Int mayHaveGoneThrough = 91005, checkTitle = 91006;

/// All that is needed to send a command, and to send it again.
struct Command {
    /// Where it goes, asked at each sending: a command sent again goes to the server known by then.
    std::function<std::string()> url;
    std::string body;
    /// False when the reply was not routed.
    bool (*onData)(const Value& reply);
    std::function<void()> onFailure;
    AfterLoss afterLoss = AfterLoss::resend;
};

/// A command in flight. Its request and its countdown end with it.
struct Flight : Owner {
    Command command;
    int ticksLeft = timeoutTicks;
};

// Logging out drops them, so that no reply for one account reaches the state of the next.
std::map<Int, Flight> flights;
const StateEntry entry{"HttpClient", flights};

std::string countdownKey(Int flightId) {
    return fmt::format("Http_SendTime{}", flightId);
}

bool route(const Value& reply) {
    if (!reply.has("messageId")) {
        Log::info("ERROR: No messageId!");
        return false;
    }
    Seams::routerS2C(reply["messageId"].toInt(), reply);
    return true;
}

bool routeUnlessServerState(const Value& reply) {
    switch (reply["responseCode"].toInt()) {
    case loginExpired: Seams::showTryToLogin(); return false;
    case serverStopped: Seams::showStopServerMsg(reply); return false;
    case updateRequired: Seams::showHotUpdateMsg(); return false;
    default: return route(reply);
    }
}

enum class Outcome { routed, dropped, unreadable };

/// A body that is no JSON record is unreadable, as a broken transfer is. A reply that is read but not routed has been
/// dealt with already.
Outcome handleReply(const Command& command, const std::string& body) {
    std::string error;
    const auto reply = Json::parse(body, &error);
    if (!reply.has_value() || !reply->isMap()) {
        Log::info("unreadable reply: {}", reply.has_value() ? "no record" : error);
        return Outcome::unreadable;
    }
    bool routed = false;
    guard([&] {
        try {
            routed = command.onData(*reply);
        } catch (...) {
            // The error log tells a failure in handling a reply from the others by this prefix.
            throw std::runtime_error("Command send  error " + describeCurrentException());
        }
    });
    return routed ? Outcome::routed : Outcome::dropped;
}

void doSend(const Command& command);

/// A command that may have spent or granted is never sent blindly again: the server may have done it already.
void offerResend(const Command& command) {
    const bool mayHaveChanged = command.afterLoss == AfterLoss::check;
    Seams::showToast(L(91004));
    Seams::ask({.title = L(101412),
                .text = L(mayHaveChanged ? mayHaveGoneThrough : 101413),
                .yes = L(mayHaveChanged ? checkTitle : 101414),
                .no = L(101415),
                .onYes = [command, mayHaveChanged] { mayHaveChanged ? Seams::checkLostCommand() : doSend(command); },
                .onNo = [] { Seams::showLogin(); }});
}

void complete(Int flightId, const HttpResponse& response) {
    const Command command = flights.at(flightId).command;
    flights.erase(flightId);
    Clock::removeTimeFun(countdownKey(flightId));
    Seams::closeLoading();

    const bool arrived = response.ok() && response.status <= lastSuccessStatus;
    const Outcome outcome = arrived ? handleReply(command, response.body) : Outcome::unreadable;
    if (outcome == Outcome::routed) return;
    if (outcome == Outcome::unreadable) {
        Log::debug("command failed: status {} {}", response.status, response.error);
        offerResend(command);
    }
    if (command.onFailure) command.onFailure();
}

void doSend(const Command& command) {
    static Int lastFlightId = 0;
    const Int id = ++lastFlightId;
    Flight& flight = flights[id];
    flight.command = command;
    Net::send({.url = command.url(), .body = command.body, .acceptEncoding = "gzip,deflate"}, flight,
              [id](const HttpResponse& response) { complete(id, response); });
    Seams::showLoading();
    Clock::addTimeFun(
        countdownKey(id),
        [id, &flight] {
            if (--flight.ticksLeft == 0) complete(id, {.error = "timed out"});
        },
        flight);
}

} // namespace

std::string getRequestParams(const Value& params) {
    return "p=" + Scramble::encodeParams(params);
}

std::string serverUrl(std::string_view root, std::string_view uid, std::string_view ran, std::string_view resver,
                      std::string_view sid) {
    return std::string(root) +
           getRequestParams(fmt::format("uid={}&ran={}&resver={}&sid={}&session=0", uid, ran, resver, sid));
}

void doSendUserCommand(const Value& params, std::function<void()> onFailure, AfterLoss afterLoss) {
    const auto url = [] {
        return serverUrl(AppData.gameServerUrl, AppData.gameUid, Config.RAN_KEY, AppData.gameResVersion,
                         AppData.gameLastLoginSid);
    };
    doSend({url, Scramble::encodeParams(params), routeUnlessServerState, std::move(onFailure), afterLoss});
}

void doLoginCommand(const std::string& url, const Value& params, std::function<void()> onFailure) {
    doSend({[url] { return url; }, Scramble::encodeParams(params), route, std::move(onFailure)});
}

void doPost(const std::string& url, const Value& params, std::function<void(const Value&)> callback, bool showLoading,
            std::function<void()> onFailure) {
    Log::debug("post request, url={}", url); // never the body: it holds the channel account and the login key
    if (showLoading) Seams::showLoading();
    // The request and its deadline end with it, whichever comes first.
    struct Post : Owner {
        double secondsLeft = postDeadlineSeconds;
    };
    const auto post = std::make_shared<Post>();
    const auto finish = [post, callback, showLoading, onFailure](const HttpResponse& response) {
        post->endLife();
        const Value reply = Json::decode(response.body);
        if (reply && callback) guard([&] { callback(reply); });
        if (showLoading) Seams::closeLoading();
        if (!reply && onFailure) guard(onFailure);
    };
    Net::send({url, getRequestParams(params)}, *post, finish);
    Net::onPoll(*post, [post, finish, url](double seconds) {
        if ((post->secondsLeft -= seconds) > 0) return;
        Log::info("no answer from {} within {} seconds", url, postDeadlineSeconds);
        finish({.error = "timed out"});
    });
}

} // namespace sortie::HttpClient
