/*
 * Plays the host on the desktop: facts come from `AppData`, and requests are answered without
 * asking anybody. Only copying has an outside effect, on the clipboard.
 */
#include "app/sdk/HostBridge.h"

#include "app/sdk/AppData.h"
#include "engine/host/Host.h"
#include "engine/io/Net.h"

namespace sortie {
namespace {

// A key that is not in the table gives an empty text.
std::string ownFact(std::span<const AppState::Fact> facts, std::string_view key) {
    for (const auto& fact : facts)
        if (fact.key == key) return AppData.*fact.field;
    return {};
}

// Deferred, so that the caller's own code finishes before its callback runs. An empty callback is
// not queued.
void answerLater(HostCallback callback) {
    if (callback) Net::defer({}, [callback = std::move(callback)] { callback({}); });
}

} // namespace

std::string DevBridge::getDeviceInfo(std::string_view key) {
    return ownFact(AppState::deviceFacts(), key);
}

std::string DevBridge::getSDKInfo(std::string_view key) {
    return ownFact(AppState::sdkFacts(), key);
}

void DevBridge::copy(const std::string& text, HostCallback onCopied) {
    host::setClipboard(text);
    answerLater(std::move(onCopied));
}

void DevBridge::checkAppPermission(HostCallback onAnswered) {
    answerLater(std::move(onAnswered));
}

// The record is ignored and no question is shown; the exit counts as confirmed.
void DevBridge::callOpenSDKExit(const Value&, HostCallback onConfirmed) {
    answerLater(std::move(onConfirmed));
}

} // namespace sortie
