/*
 * Marks or checks a shared entry through a weak pointer, without keeping it alive.
 */
#include "engine/scene/Subscription.h"

namespace sortie {

void Subscription::cancel() {
    if (const auto entry = _entry.lock()) entry->ended = true;
}

bool Subscription::active() const {
    const auto entry = _entry.lock();
    return entry && entry->active();
}

} // namespace sortie
