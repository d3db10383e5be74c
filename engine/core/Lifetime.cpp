/*
 * Gives each owner a flag of its own on the heap, shared with its lives, which can thus still read
 * it after the owner is gone.
 */
#include "engine/core/Lifetime.h"

namespace sortie {

Life::Life(const Owner& owner) : _alive(owner._alive) {}
Life::Life(const Owner* owner) : _alive(owner ? owner->_alive : nullptr) {}

Owner::Owner() : _alive(std::make_shared<bool>(true)) {}
Owner::Owner(const Owner&) : Owner() {}

Owner& Owner::operator=(const Owner&) {
    renewLife();
    return *this;
}

Owner::~Owner() {
    endLife();
}

void Owner::endLife() {
    *_alive = false;
}

// Lives handed out earlier keep the old flag, which stays false; only later ones see the new.
void Owner::renewLife() {
    endLife();
    _alive = std::make_shared<bool>(true);
}

} // namespace sortie
