/*
 * Keeps a listener list for each notice name; listening creates the list when needed, and posting
 * calls the one it finds.
 */
#include "engine/scene/Notices.h"

#include "engine/core/Value.h"
#include "engine/scene/ListenerList.h"
#include "engine/scene/Node.h"

#include <map>

namespace sortie {

struct Notices::Lists {
    std::map<std::string, ListenerList<Listener>, std::less<>> byName;
};

Notices::Notices() : _lists(std::make_unique<Lists>()) {}
Notices::~Notices() = default;

void Notices::post(std::string_view name) {
    post(name, Value::none());
}

void Notices::post(std::string_view name, const Value& payload) {
    // Searches without inserting, so posting a name that nobody has listened to leaves no entry
    // behind.
    const auto found = _lists->byName.find(name);
    // The payload is copied because a listener may replace the state that it is a part of.
    if (found != _lists->byName.end()) found->second.call(Value(payload));
}

Subscription Notices::listen(std::string_view name, Listener listener, const Owner* owner) {
    return _lists->byName[std::string(name)].add(std::move(listener), owner);
}

Subscription Notices::listenInScene(std::string_view name, Listener listener, const Node& node) {
    const auto whileInScene = [&node, listener = std::move(listener)](const Value& payload) {
        if (node.inScene()) listener(payload);
    };
    // The node is passed as owner because the wrapper holds a bare reference to it: the listener
    // has to end with the node.
    return listen(name, whileInScene, &node);
}

} // namespace sortie
