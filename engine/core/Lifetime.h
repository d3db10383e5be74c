#pragma once

#include <memory>

namespace sortie {

class Owner;

/// Tells whether an owner is still there, without keeping it. A `Life` made from nothing never ends.
class Life {
public:
    Life() = default;
    Life(const Owner& owner);
    Life(const Owner* owner);

    bool alive() const { return !_alive || *_alive; }
    /// Whether both stand for the same owner.
    bool operator==(const Life&) const = default;

private:
    std::shared_ptr<const bool> _alive;
};

/// Something that listeners, timers, requests and handles can be tied to, so that they end with it.
/// A copy is another owner: nothing tied to the original carries over.
class Owner {
public:
    Owner();
    Owner(const Owner&);
    Owner& operator=(const Owner&);
    ~Owner();

    Life life() const { return Life(*this); }
    bool alive() const { return *_alive; }
    /// Ends all that is tied to this owner, ahead of its destruction.
    void endLife();
    /// Ends all that is tied to this owner so far, and lets new things be tied to it.
    void renewLife();

private:
    friend class Life;
    std::shared_ptr<bool> _alive;
};

/// A weak pointer to an `Owner`: it reads as null once the owner's life has ended.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _life(target) {}
    Handle(T& target) : Handle(&target) {}

    T* get() const { return _life.alive() ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    void reset() { *this = {}; }

private:
    T* _target = nullptr;
    Life _life;
};

} // namespace sortie
