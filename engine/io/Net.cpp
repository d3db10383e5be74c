#include "engine/io/Net.h"

#include "engine/core/Signal.h"
#include "engine/io/SystemNet.h"

#include <utility>

namespace sortie::Net {
namespace {

/// A request on its way, and whom its reply is for.
struct Exchange {
    std::unique_ptr<NetBackend::Transfer> transfer;
    Life owner;
    std::function<void(const HttpResponse&)> onDone;
};

/// A callback held back until the next frame, so that no reply arrives in the frame that asked.
struct Deferred {
    Life owner;
    std::function<void()> callback;
};

// The backend comes first, so that it outlives its transfers.
std::shared_ptr<NetBackend> currentBackend;
std::vector<std::shared_ptr<Exchange>> exchanges;
std::vector<Deferred> deferred;

Signal<double>& pollListeners() {
    static Signal<double> listeners;
    return listeners;
}

void advance(Exchange& exchange) {
    if (!exchange.owner.alive()) exchange.transfer.reset();
    const auto response = exchange.transfer ? exchange.transfer->poll() : std::nullopt;
    if (!response) return;
    exchange.transfer.reset();
    if (exchange.onDone) exchange.onDone(*response);
}

} // namespace

void send(HttpRequest request, Life owner, std::function<void(const HttpResponse&)> onDone) {
    exchanges.push_back(
        std::make_shared<Exchange>(Exchange{backend().start(std::move(request)), std::move(owner), std::move(onDone)}));
}

void defer(Life owner, std::function<void()> callback) {
    deferred.push_back({std::move(owner), std::move(callback)});
}

void poll(double seconds) {
    // Callbacks send further requests; those wait for the next poll.
    const auto started = exchanges;
    for (const Deferred& entry : std::exchange(deferred, {}))
        if (entry.owner.alive()) guard(entry.callback);
    for (const auto& exchange : started) guard([&] { advance(*exchange); });
    std::erase_if(exchanges, [](const auto& exchange) { return !exchange->transfer; });
    pollListeners().emit(seconds);
}

void onPoll(Life owner, std::function<void(double)> listener) {
    pollListeners().connect(std::move(owner), std::move(listener));
}

bool busy() {
    return !exchanges.empty() || !deferred.empty();
}

NetBackend& backend() {
    if (!currentBackend) currentBackend = makeSystemNet();
    return *currentBackend;
}

void setBackend(std::shared_ptr<NetBackend> replacement) {
    for (const auto& exchange : std::exchange(exchanges, {})) exchange->transfer.reset();
    deferred.clear();
    currentBackend = std::move(replacement);
}

} // namespace sortie::Net
