#pragma once

#include "app/lib/Callback.h"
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

/// Notices of the military base and the main city.
namespace UIEvent {
inline constexpr std::string_view EVENT_MILITARY_BASE_ITEM_DATA_CHANGE = "militaryBaseDataChange";
inline constexpr std::string_view GET_MILITARY_BASE_REWARDS_FINISH = "GET_MILITARY_BASE_REWARDS_FINISH";
inline constexpr std::string_view MILITARY_BASE_FIGHT_FINISH = "MILITARY_BASE_FIGHT_FINISH";
inline constexpr std::string_view MILITARY_BASE_PLANE_BATTLE = "MILITARY_BASE_PLANE_BATTLE";
inline constexpr std::string_view UPDATE_HOMECITY_INFO = "UPDATE_HOMECITY_INFO";
inline constexpr std::string_view VISIT_FRIEND_MILITARY_BASE = "VISIT_FRIEND_MILITARY_BASE";
} // namespace UIEvent
} // namespace sortie
