/*
 * Forwards notices and their listeners to the stage's notice board, and keeps no state of its own.
 */
#include "app/manager/core/Global.h"

#include "engine/scene/Stage.h"

namespace sortie::Global {

void UIPushNotice(std::string_view name, const Value& payload) {
    // Without a running stage the notice is dropped, so code that runs outside one may still post.
    if (Stage* running = Stage::current()) running->notices().post(name, payload);
}

Subscription addNotice(std::string_view name, Callback listener, Node& ownerNode) {
    return stage().notices().listenInScene(name, std::move(listener), ownerNode);
}

Subscription addNotice(std::string_view name, Callback listener, const Owner* owner) {
    return stage().notices().listen(name, std::move(listener), owner);
}

void removeNotice(Subscription listener) {
    listener.cancel();
}

} // namespace sortie::Global
