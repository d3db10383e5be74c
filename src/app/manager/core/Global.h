#pragma once

#include "app/lib/Callback.h"
#include "app/lib/Notices.h"
#include "engine/core/Value.h"
#include "engine/scene/Subscription.h"

#include <string_view>

namespace sortie {

class Node;

/// Notices: named broadcasts by which the parts of the client talk without knowing each other. The touch rules of this
/// module are in GlobalTouch.h.
namespace Global {

/// Every listener has run when this returns.
void UIPushNotice(std::string_view name, const Value& payload = Value::none());
/// Listens while the node is in the scene, hidden or not.
Subscription addNotice(std::string_view name, Callback listener, Node& ownerNode);
/// Listens for as long as the owner lives; without one, until removed.
Subscription addNotice(std::string_view name, Callback listener, const Owner* owner = nullptr);
void removeNotice(Subscription listener);

} // namespace Global

} // namespace sortie
