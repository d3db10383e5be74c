#include "sandbox/core/Feature.h"

// The supply war.
namespace sortie::sandbox {
namespace {

constexpr Int dailyFights = 10;
constexpr Int dailyRefreshes = 3;

void create(Call& call) {
    call.player.merge({{"munitionCamp", 0}, {"munitionCoin", 0}});
}

void joinOwnNation(Call& call) {
    call.player.set("munitionCamp", call.player["camp"]);
}

void startDay(Call& call) {
    call.player.merge({{"munitionFightTimes", dailyFights},
                       {"munitionRefreshTimes", dailyRefreshes},
                       {"munitionRewardList", Value::map()}});
}

const Feature feature{
    "Munition", {}, {.create = create, .veteran = joinOwnNation, .rival = joinOwnNation, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
