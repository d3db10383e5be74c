#include "app/data/Codes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Purchase.h"

// The cross-server arena.
namespace sortie::sandbox {
namespace {

void create(Call& call) {
    call.player.set("arenaWorldWarCoin", 0);
}

void buy(Call& call) {
    sellFromStore(call, STORE_TYPE::SJZB);
    call.reply.set("arenaWorldWarCoin", call.player["arenaWorldWarCoin"]);
}

const Feature feature{"ArenaWorldWar", {{"ArenaWorldWar_buy", buy}}, {.create = create}};

} // namespace
} // namespace sortie::sandbox
