#pragma once

#include "app/controller/DropSources.h"
#include "app/lib/Hook.h"

#include <string_view>

namespace sortie {

/// Makes an operation the end of a go-to, at file scope of the screen that owns it:
/// `const GoToEntry toStore{"ShopsLead:btnStore", [](const Value& sought) { ... }};`
/// It runs whether or not the screen is open, and makes its own unlock checks. From the where-to-get guide, shops and
/// raids get {path: "DropGuide", code}; otherwise the argument is absent.
using GoToEntry = KeyedHook<struct GoToTarget, std::string_view, const Value&>;

/// The item that the where-to-get guide was opened for.
struct SoughtItem {
    Int code = 0;
    Int curNum = 0;
    Value needNum, from;
    bool isFitting = false;
};

/// Where the sources of items lead. The go buttons of missions and activities take the same roads.
namespace GoToTargets {

/// "Screen:operation", or only the screen for the go-tos that are worked out here. Empty for an unknown source.
std::string_view targetOf(Int source);
void go(const DropSource& source, const std::optional<SoughtItem>& item = {});
/// The activity hub is no place to come back to the guide from.
bool closesGuide(Int source);

} // namespace GoToTargets
} // namespace sortie
