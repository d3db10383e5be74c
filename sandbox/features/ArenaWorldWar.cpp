#include "sandbox/core/Feature.h"

// The cross-server arena.
namespace sortie::sandbox {
namespace {

void create(Call& call) {
    call.player.set("arenaWorldWarCoin", 0);
}

const Feature feature{"ArenaWorldWar", {}, {.create = create}};

} // namespace
} // namespace sortie::sandbox
