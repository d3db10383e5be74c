/*
 * Keeps listeners by message name and calls them directly from dispatch, in the order they
 * registered. Listeners are shared objects, so a delivery can work on its own copy of the list
 * while the functions it calls register or drop others. Dropping first empties a listener's
 * function and then removes it, and both steps matter to a delivery under way.
 */
#include "app/lib/event/MsgDispatcher.h"

#include "app/sdk/StateRegistry.h"
#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <vector>

namespace sortie::MsgDispatcher {
namespace {

/// A function that hears a message, for the owner that registered it.
struct Listener {
    OwnerKey owner;
    Callback function;
    const Owner* core;

    // An empty key addresses everyone, but a listener without an owner hears nothing that is
    // addressed to a particular one.
    bool isAddressed(const OwnerKey& key) const { return key == OwnerKey{} || key == owner; }
};
using Listeners = std::vector<std::shared_ptr<Listener>>;

// Holds listeners, not waiting messages.
std::map<std::string, Listeners, std::less<>> queue;
const StateEntry entry{"MsgDispatcher", StateScope::run, dispose};

// Emptying the function keeps a delivery that is under way from calling it.
template <class Test>
void drop(Listeners& listeners, Test matches) {
    for (const auto& listener : listeners)
        if (matches(*listener)) listener->function = {};
    // A callback also tests as empty once its tied owner is gone, so this clears out listeners
    // with a dead core even if the test did not match them.
    std::erase_if(listeners, [](const auto& listener) { return !listener->function; });
}

template <class Test>
void dropEverywhere(Test matches) {
    for (auto& [name, listeners] : queue) drop(listeners, matches);
    std::erase_if(queue, [](const auto& named) { return named.second.empty(); });
}

Listeners* listenersOf(std::string_view name) {
    if (const auto found = queue.find(name); found != queue.end()) return &found->second;
    if (name.empty())
        diagnostic("[WARNING]: MsgEvent's param is wrong!");
    else
        Log::debug("[WARNING]: no events {}", name);
    return nullptr;
}

} // namespace

void registerListener(std::string_view name, Callback listener, OwnerKey owner, const Owner* core) {
    if (name.empty() || !listener) return diagnostic("[ERROR]: MsgListener's param is wrong!");
    if (core) listener = listener.tiedTo(core);
    queue[std::string(name)].push_back(std::make_shared<Listener>(Listener{std::move(owner), listener, core}));
}

void dispatch(std::string_view name, const Value& data, const OwnerKey& owner) {
    const Listeners* listeners = listenersOf(name);
    if (!listeners) return;
    // A copy, because the caller's key may be destroyed by one of the functions called below.
    const OwnerKey addressee = owner;
    // Runs over a copy of the list: a listener added meanwhile waits for the next message, and one
    // dropped meanwhile is still visited, but its emptied function does nothing.
    for (const auto& listener : Listeners(*listeners))
        if (listener->isAddressed(addressee)) guard([&] { listener->function(data); });
}

void unregister(const OwnerKey& owner) {
    // Compares keys exactly, so an empty owner drops only listeners registered without one,
    // whereas in remove it matches all.
    dropEverywhere([&](const Listener& listener) { return listener.owner == owner; });
}

void unregisterByCore(const Owner& core) {
    dropEverywhere([&](const Listener& listener) { return listener.core == &core; });
}

void remove(std::string_view name, const OwnerKey& owner) {
    if (Listeners* listeners = listenersOf(name))
        drop(*listeners, [&](const Listener& listener) { return listener.isAddressed(owner); });
}

void dispose() {
    dropEverywhere([](const Listener&) { return true; });
}

} // namespace sortie::MsgDispatcher
