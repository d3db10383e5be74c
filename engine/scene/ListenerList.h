#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Subscription.h"

#include <vector>

namespace sortie {

/// Listeners that can be cancelled one by one. The list may change, or go away, while it is being called.
template <class Listener>
class ListenerList {
public:
    struct Slot : Subscription::Entry {
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    Subscription add(Listener listener, Life owner) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->active(); });
        _slots.push_back(std::make_shared<Slot>(Slot{{std::move(owner)}, std::move(listener)}));
        return Subscription(_slots.back());
    }

    bool empty() const { return _slots.empty(); }
    Slots snapshot() const { return _slots; }

    template <class... Args>
    void call(const Args&... args) const {
        for (const auto& slot : snapshot())
            if (slot->active()) guard([&] { slot->listener(args...); });
    }

private:
    Slots _slots;
};

} // namespace sortie
