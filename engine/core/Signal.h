#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <vector>

namespace sortie {

/// A list of listeners, each tied to an owner. It may be changed, emitted again or destroyed while it is emitting:
/// a listener removed meanwhile is not called, and one added meanwhile waits for the next emit.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    void connect(Life owner, Listener listener) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->active(); });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(listener)}));
    }
    void connect(Listener listener) { connect(Life(), std::move(listener)); }

    void disconnect(const Life& owner) {
        for (const auto& slot : _slots)
            if (slot->owner == owner) slot->connected = false;
    }

    void clear() {
        for (const auto& slot : _slots) slot->connected = false;
        _slots.clear();
    }

    bool empty() const {
        for (const auto& slot : _slots)
            if (slot->active()) return false;
        return true;
    }

    void emit(Args... args) const {
        const auto snapshot = _slots;
        for (const auto& slot : snapshot)
            if (slot->active()) guard([&] { slot->listener(args...); });
    }

private:
    struct Slot {
        Life owner;
        Listener listener;
        bool connected = true;
        bool active() const { return connected && owner.alive(); }
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace sortie
