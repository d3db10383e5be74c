#include "sandbox/core/Feature.h"

// The mining war.
namespace sortie::sandbox {
namespace {

void startDay(Call& call) {
    call.player.merge(
        {{"miningWarRewardList", Value::map()}, {"miningWarFightTimes", 0}, {"miningWarFightWinTimes", 0}});
}

const Feature feature{"MiningWar", {}, {.newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
