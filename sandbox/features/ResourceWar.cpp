#include "app/data/ResourceWarData.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"

namespace sortie::sandbox {
namespace {

constexpr Int veteranDifficulty = 4;

Value& recordOfKind(Call& call, Row stage) {
    return call.player.edit("resourceWars").edit(stage["type"].toText());
}

void resetDailyCounts(Call& call) {
    for (const Row stage : SQL::getResourceWar().getArrDataByField("degreeLv", 1)) {
        Value& record = recordOfKind(call, stage);
        record = {{"times", 0},
                  {"reset", 0},
                  {"free", ResourceWarState::FREE_TIMES},
                  {"highestId", record["highestId"].toInt()}};
    }
}

void create(Call& call) {
    call.player.set("resourceWars", Value::map());
    resetDailyCounts(call);
}

void makeVeteran(Call& call) {
    for (const Row stage : SQL::getResourceWar().getArrDataByField("degreeLv", veteranDifficulty))
        recordOfKind(call, stage).set("highestId", stage.id());
}

const Feature feature{"ResourceWar", {}, {.create = create, .veteran = makeVeteran, .newDay = resetDailyCounts}};

} // namespace
} // namespace sortie::sandbox
