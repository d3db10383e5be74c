#pragma once

#include "engine/scene/Subscription.h"

#include <functional>
#include <string_view>

namespace sortie {

class Node;
class Owner;
class Value;

/// The notices that the engine itself posts.
namespace EngineNotice {
inline constexpr std::string_view background = "engine.background", foreground = "engine.foreground",
                                  resized = "engine.resized";
}

/// Named broadcasts. Listeners run before `post` returns, oldest first, and may post, listen and cancel freely: one
/// that ends during a post is not called any more, and one that is added does not hear that post.
class Notices {
public:
    using Listener = std::function<void(const Value& payload)>;

    Notices();
    ~Notices();

    void post(std::string_view name);
    void post(std::string_view name, const Value& payload);
    /// Listens until cancelled or until the owner, if any, is gone.
    Subscription listen(std::string_view name, Listener listener, const Owner* owner = nullptr);
    /// The same, but deaf while the node is out of the scene.
    Subscription listenInScene(std::string_view name, Listener listener, const Node& node);

private:
    struct Lists;
    std::unique_ptr<Lists> _lists;
};

} // namespace sortie
