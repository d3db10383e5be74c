#include "app/controller/ExpeditionRules.h"

#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie::ExpeditionRules {
namespace {

constexpr Int STORE_SPOTS[] = {4, 10, 16};
constexpr Int LONGEST_MOVE = 6;

} // namespace

Int getRefreshCost(Int n) {
    Int cost = 0;
    for (const Row bracket : SQL::getExpeditionRefreshCost()) {
        cost = bracket["diamondCost"].toInt();
        if (bracket["timesMin"].toInt() <= n && n <= bracket["timesMax"].toInt()) break;
    }
    return cost;
}

bool isStoreSpot(Int spot) {
    return std::ranges::count(STORE_SPOTS, spot) > 0;
}

Int spotAfter(Int spot, Int steps) {
    constexpr Int ring = ExpeditionState::SPOT_COUNT;
    const Int offset = (spot % ring + steps % ring) % ring;
    return offset > 0 ? offset : offset + ring;
}

std::vector<Int> walkTo(Int target, Int steps) {
    std::vector<Int> spots;
    for (Int left = std::clamp<Int>(steps, 0, LONGEST_MOVE); left >= 0; --left)
        spots.push_back(spotAfter(target, -left));
    return spots;
}

} // namespace sortie::ExpeditionRules
