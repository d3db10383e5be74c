#include "sandbox/core/Feature.h"

namespace sortie::sandbox {
namespace {

// The veteran stands below its best height, so that it can fight, reset and start an idle sweep.
constexpr Int veteranFloor = 23;
constexpr Int veteranTopFloor = 41;

void resetDailyCounts(Call& call) {
    call.player.merge({{"freeTowerResetTimes", 1}, {"buyTowerResetTimes", 0}});
}

void create(Call& call) {
    call.player.merge({{"currentFloor", 1},
                       {"topFloor", 1},
                       {"towerGuajiStartTime", 0},
                       {"towerGuajiEndedTime", 0},
                       {"guideOilFieldWin", 0}});
    resetDailyCounts(call);
}

void makeVeteran(Call& call) {
    call.player.merge({{"currentFloor", veteranFloor}, {"topFloor", veteranTopFloor}, {"guideOilFieldWin", 1}});
}

void makeRival(Call& call) {
    call.player.set("topFloor", 1 + call.player["lv"].toInt() / 2);
}

const Feature feature{
    "Oilfield", {}, {.create = create, .veteran = makeVeteran, .rival = makeRival, .newDay = resetDailyCounts}};

} // namespace
} // namespace sortie::sandbox
