#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

namespace sortie::sandbox {
namespace {

void layGoods(Call& call) {
    Value board = Value::map();
    for (const Row spot : SQL::getExpeditionByType(ExpeditionState::SPOT_REWARD)) {
        for (const Goods& goods : rollDrops(call, spot["randomReward"])) board.set(spot.id(), goods.toValue());
    }
    call.player.set("expeditionPoint", board);
}

// The daily refresh does not bring the client these counts, so a new day leaves them alone.
void create(Call& call) {
    call.player.merge({{"expeditionStore", Value::map()}, {"expeditionRefreshTimes", 0}});
    layGoods(call);
}

const Feature feature{"Expedition", {}, {.create = create}};

} // namespace
} // namespace sortie::sandbox
