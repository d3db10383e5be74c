#include "sandbox/core/Feature.h"

#include <algorithm>

// Besieging the enemies that campaign fights flush out.
namespace sortie::sandbox {
namespace {

constexpr Int dailyAttacks = 10;

void startDay(Call& call) {
    call.player.merge({{"besiegeEnemyTimes", std::max(call.player["besiegeEnemyTimes"].toInt(), dailyAttacks)},
                       {"todayTotalBesiegeEnemyScore", 0},
                       {"besiegeHonorRewards", Value::map()}});
}

const Feature feature{"Besiege", {}, {.newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
