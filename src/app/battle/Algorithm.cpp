/*
 * Turns the battle grid's numbered places into points in the actor layer, and works out headings
 * and points on curves. Places are computed afresh from HEIGHT and the screen's ratio on each
 * call, so HEIGHT must be set first.
 */
#include "app/battle/Algorithm.h"

#include "app/battleX/Battle.h"
#include "engine/scene/Stage.h"

#include <vector>

namespace sortie {

float consts::HEIGHT = 0;

float consts::getRatio() {
    constexpr Size design{750, 1334};
    const Size visible = stage().visibleSize();
    // A 750 by 1334 screen gives 1, and 750 by 1667.5 gives 1.25.
    return visible.height / (visible.width / design.width * design.height);
}

std::array<std::array<Vec2, 5>, 3> consts::getPlace(Int camp) {
    constexpr float columnWidth = 130, playerMargin = 120, enemyMargin = 50;
    const float rowHeight = HEIGHT / 8, ratio = getRatio();
    std::array<std::array<Vec2, 5>, 3> points;
    for (int row = 0; row < Battle::PLACE_ROW; ++row) {
        // Row 0 is the front: with a HEIGHT of 1600 the three rows lie 500, 300 and 100 from the
        // camp's edge, before the margin.
        const float fromEdge = rowHeight * (Battle::PLACE_ROW - row - 0.5f);
        const float y =
            camp == Battle::CAMP_PLAYER ? fromEdge + playerMargin * ratio : HEIGHT - enemyMargin * ratio - fromEdge;
        for (int column = 0; column < Battle::PLACE_COL; ++column)
            points[row][column] = {columnWidth * (column + 0.5f), y};
    }
    return points;
}

namespace Algorithm {

bool isPlace(Int place) {
    return place >= 1 && place <= Battle::FORMATION_NUM;
}

Vec2 convert2Pos(Int place, Int camp) {
    const int number = static_cast<int>(place);
    return consts::getPlace(camp).at(Battle::rowOf(number) - 1).at(Battle::colOf(number) - 1);
}

float forwardOf(Int camp) {
    return camp == Battle::CAMP_PLAYER ? 1 : -1;
}

float headingOf(Vec2 from, Vec2 to) {
    // The sign is flipped, so a target straight above gives -90.
    return -toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

Vec2 bezieerat(std::span<const Vec2> controls, double t) {
    const auto share = static_cast<float>(t);
    std::vector<Vec2> points(controls.begin(), controls.end());
    // Each pass blends neighbours in place and drops the last: 0, 10, 20 at 0.5 become 5, 15, then
    // 10.
    for (; points.size() > 1; points.pop_back())
        for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = points[i] * (1 - share) + points[i + 1] * share;
    return points.empty() ? Vec2{} : points.front();
}

} // namespace Algorithm
} // namespace sortie
