#pragma once

#include "app/lib/Callback.h"

#include <string>
#include <string_view>
#include <variant>

/// The battle's own messages. Unlike a notice, one can be addressed to a single unit, and all listeners of a unit can
/// be dropped at once. Listeners may come and go while a message is delivered.
namespace sortie::MsgDispatcher {

/// Who listens: nobody in particular, a number, a unit key or an object.
using OwnerKey = std::variant<std::monostate, Int, std::string, const Owner*>;

/// A listener that names a core also ends with it.
void registerListener(std::string_view name, Callback listener, OwnerKey owner = {}, const Owner* core = nullptr);
/// With an owner, only that owner's listeners hear it.
void dispatch(std::string_view name, const Value& data = Value::none(), const OwnerKey& owner = {});

void unregister(const OwnerKey& owner);
void unregisterByCore(const Owner& core);
/// Removes the owner's listeners of one message, or without an owner all of them.
void remove(std::string_view name, const OwnerKey& owner = {});
void dispose();

} // namespace sortie::MsgDispatcher
