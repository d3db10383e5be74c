#pragma once

#include "engine/core/Int.h"

#include <optional>
#include <string_view>
#include <vector>

/// The free oil at meal times. `node` is an "OilAct" of the activity tree.
namespace sortie::BuyOilController {

/// A meal time at which free oil can be taken.
struct MealWindow {
    Int number;
    int opensAt; ///< Local hours.
    int closesAt;
    std::string_view field; ///< Of the node's `actData`; 0 until the oil is taken.
};
inline constexpr MealWindow MEAL_WINDOWS[] = {{1, 12, 14, "sendOilFirstTime"}, {2, 18, 20, "sendOilSecondTime"}};

/// A window is open and its field has this value. With 0: its oil can be taken now.
bool isCanGetOil(Int state, std::optional<Int> node);
/// The numbers of today's windows that were missed and can be made up, the latest first.
std::vector<Int> getOvertimeList(std::optional<Int> node);

} // namespace sortie::BuyOilController
