#pragma once

#include "engine/core/Lifetime.h"

#include <memory>

namespace sortie {

/// The means to end a timer or a listener before its owner ends. Dropping it ends nothing; an empty one is harmless.
class Subscription {
public:
    /// What a list of timers or listeners keeps for each of them.
    struct Entry {
        Life owner;
        bool ended = false;

        bool active() const { return !ended && owner.alive(); }
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}

    void cancel();
    bool active() const;

private:
    std::weak_ptr<Entry> _entry;
};

} // namespace sortie
