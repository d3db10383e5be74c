#pragma once

#include <memory>

namespace sortie {

/// The means to end a timer or a listener before its owner ends. Dropping it ends nothing; an empty one is harmless.
class Subscription {
public:
    /// What a list of timers or listeners keeps for each of them.
    struct Entry {
        bool ended = false;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}

    void cancel();
    bool active() const;

private:
    std::weak_ptr<Entry> _entry;
};

} // namespace sortie
