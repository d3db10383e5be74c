/*
 * Compares the local hour of the server time with the meal windows and reads from the activity
 * node what became of each window's oil.
 */
#include "app/controller/BuyOilController.h"

#include "app/controller/ActivityController.h"
#include "app/data/PlayerData.h"
#include "engine/core/Time.h"

namespace sortie::BuyOilController {
namespace {

int hourNow() {
    return Time::local(PlayerData.KAV_SERVER_TIME).hour;
}

bool hasState(std::optional<Int> node, const MealWindow& window, Int state) {
    return ActivityController::getActData(node)[window.field].optInt() == state;
}

} // namespace

// The closing hour is excluded: 13 falls in the first window, 14 in none.
bool isCanGetOil(Int state, std::optional<Int> node) {
    const int hour = hourNow();
    for (const MealWindow& window : MEAL_WINDOWS) {
        if (window.opensAt <= hour && hour < window.closesAt) return hasState(node, window, state);
    }
    return false;
}

std::vector<Int> getOvertimeList(std::optional<Int> node) {
    std::vector<Int> missed;
    for (const MealWindow& window : MEAL_WINDOWS) {
        // Inserting at the front puts later windows first: at 21, with both untaken, the result is
        // 2, 1.
        if (hourNow() >= window.closesAt && hasState(node, window, 0)) missed.insert(missed.begin(), window.number);
    }
    return missed;
}

} // namespace sortie::BuyOilController
