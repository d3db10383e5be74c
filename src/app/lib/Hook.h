#pragma once

#include <map>
#include <vector>

namespace sortie {

/// A point at which a shared routine lets features take part without knowing them. The routine's header names the
/// hook (`using DayChangeHook = Hook<struct DayChange>;`), and a feature joins by defining one at file scope
/// (`const DayChangeHook hook{dropEndedActivities};`). Functions of one hook must not depend on each other's order.
template <class Tag, class... Args>
class Hook {
public:
    using Function = void (*)(Args...);

    explicit Hook(Function function) { functions().push_back(function); }

    static void run(Args... args) {
        for (const Function function : functions()) function(args...);
    }

private:
    static std::vector<Function>& functions() {
        static std::vector<Function> registered;
        return registered;
    }
};

/// A hook whose functions are filed under a key, and run either for one key or all in the order of their keys.
template <class Tag, class Key, class... Args>
class KeyedHook {
public:
    using Function = void (*)(Args...);

    KeyedHook(Key key, Function function) { functions().emplace(key, function); }

    static void run(Key key, Args... args) {
        const auto [first, last] = functions().equal_range(key);
        for (auto entry = first; entry != last; ++entry) entry->second(args...);
    }

    static void runAll(Args... args) {
        for (const auto& [key, function] : functions()) function(args...);
    }

    static bool has(Key key) { return functions().contains(key); }

private:
    static std::multimap<Key, Function>& functions() {
        static std::multimap<Key, Function> registered;
        return registered;
    }
};

} // namespace sortie
