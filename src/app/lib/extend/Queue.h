/*
 * Wraps a deque so that either end can be read, filled and emptied, with an empty optional
 * standing for an empty queue. Both pops copy the end element, remove it and hand the copy to one
 * shared helper.
 */
#pragma once

#include <deque>
#include <optional>

namespace sortie {

/// A double-ended queue. An element that has an `onPop` hears of it when it is taken out.
template <class T>
class Queue {
public:
    int length() const { return static_cast<int>(_data.size()); }
    std::optional<T> left() const { return _data.empty() ? std::nullopt : std::optional<T>(_data.front()); }
    std::optional<T> right() const { return _data.empty() ? std::nullopt : std::optional<T>(_data.back()); }

    void pushLeft(T value) { _data.push_front(std::move(value)); }
    void pushRight(T value) { _data.push_back(std::move(value)); }

    std::optional<T> popLeft() {
        std::optional<T> value = left();
        if (value) _data.pop_front();
        return popped(std::move(value));
    }

    std::optional<T> popRight() {
        std::optional<T> value = right();
        if (value) _data.pop_back();
        return popped(std::move(value));
    }

    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }

private:
    // The test runs at compile time, so element types without the hook work too. The element has
    // left the deque by now, and the hook runs on the copy.
    static std::optional<T> popped(std::optional<T> value) {
        if constexpr (requires { value->onPop(); })
            if (value) value->onPop();
        return value;
    }

    std::deque<T> _data;
};

} // namespace sortie
