/*
 * Files the callbacks of senders under the reply key of their message and runs them when the
 * router reports back. A success takes the whole entry out; a refusal or loss uses up only the
 * failure handlers, so that the reply callback can still be served by a resend.
 */
#include "app/manager/Requests.h"

#include "app/manager/Protocols.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/include/MessageIds.h"
#include "app/network/Seams.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Log.h"

#include <map>
#include <utility>

namespace sortie {

bool succeeded(const Value& result) {
    return result["feedback"] == FEEDBACK_OK;
}

namespace Requests {
namespace {

/// Who waits for the next reply of one name. Every sender's failure handler is kept, since each may have locked a
/// button.
struct Waiting {
    Callback onReply;
    std::vector<Callback> onFailure;
};

std::map<std::string, Waiting, std::less<>> waitingByKey;
const StateEntry entry{"Requests", waitingByKey};

std::string keyOf(std::string_view name) {
    return std::string(name).append(MessageIds::replySuffix);
}

} // namespace

void send(std::string_view name, const Value& content, Life owner, Callback onReply, Callback onFailure) {
    // Filed before the message goes out, so that an answer finds them. The owner is copied here
    // and moved only in the next step.
    registerCallback(name, std::move(onReply), owner);
    if (onFailure) waitingByKey[keyOf(name)].onFailure.push_back(onFailure.tiedTo(std::move(owner)));
    Protocols::routerC2S(name, content);
}

void send(std::string_view name, const Value& content, Callback onReply, Callback onFailure) {
    send(name, content, Life(), std::move(onReply), std::move(onFailure));
}

void registerCallback(std::string_view name, Callback onReply, Life owner) {
    // An empty callback leaves the one already waiting in place.
    if (onReply) waitingByKey[keyOf(name)].onReply = onReply.tiedTo(std::move(owner));
}

void removeCallback(std::string_view key) {
    waitingByKey.erase(std::string(key));
}

// The failure handlers waiting under the key are dropped with the entry. Without an entry the
// screen is still refreshed, as for a message nobody asked for.
void executeCallback(std::string_view key, const Value& result, bool checkRedDots) {
    // Taken out before it runs, so that it can send the same message again.
    if (const auto waiting = waitingByKey.extract(std::string(key))) waiting.mapped().onReply(result);
    if (checkRedDots) Dialogs::checkUIRedPoint();
    Dialogs::refreshUIResource();
}

void fail(std::string_view name, const Value& refusal) {
    const auto waiting = waitingByKey.find(keyOf(name));
    if (waiting == waitingByKey.end()) return;
    // The list is emptied before the handlers run, so each runs once, and one that sends again
    // adds itself to a fresh list instead of the one being walked.
    for (const Callback& onFailure : std::exchange(waiting->second.onFailure, {})) guard([&] { onFailure(refusal); });
}

namespace {
const SeamEntry sending{Seams::send, [](std::string_view name, const Value& content) { send(name, content); }};
} // namespace

} // namespace Requests
} // namespace sortie
