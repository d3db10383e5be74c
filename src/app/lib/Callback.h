#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Value.h"

#include <concepts>
#include <functional>

namespace sortie {

/// A function that is given a `Value` and may leave it out of its parameters. Calling an empty one does nothing.
class Callback {
public:
    Callback() = default;
    template <class Function>
    requires(!std::same_as<Function, Callback>) && std::invocable<Function&, const Value&> Callback(Function function)
        : _function(std::move(function)) {}
    template <std::invocable Function>
    requires(!std::same_as<Function, Callback>) &&
        (!std::invocable<Function&, const Value&>)Callback(Function function) {
        if (std::function<void()> plain = std::move(function)) _function = [plain](const Value&) { plain(); };
    }

    /// A copy that falls silent once the owner is gone.
    Callback tiedTo(Life owner) const {
        Callback tied = *this;
        tied._owner = std::move(owner);
        return tied;
    }

    explicit operator bool() const { return _function && _owner.alive(); }

    void operator()(const Value& value = Value::none()) const {
        // A copy runs, because the function may replace the callback that holds it.
        if (const auto function = _function; *this) function(value);
    }

private:
    std::function<void(const Value&)> _function;
    Life _owner;
};

} // namespace sortie
