#include "sandbox/core/Feature.h"

// The battlefield.
namespace sortie::sandbox {
namespace {

void create(Call& call) {
    call.player.set("battlefieldCoin", 0);
}

const Feature feature{"Battlefield", {}, {.create = create}};

} // namespace
} // namespace sortie::sandbox
