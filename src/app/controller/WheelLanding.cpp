#include "app/controller/WheelLanding.h"

#include <cmath>

namespace sortie::WheelLanding {
namespace {

constexpr float wholeTurns = 8 * 360.0f;
constexpr float speedingTurn = 180;
/// Degrees a second, every second.
constexpr double deceleration = 90;

} // namespace

Plan plan(float rotation, int position, int positions, float offset) {
    Plan plan;
    const float target = -360.0f * static_cast<float>(position - 1) / static_cast<float>(positions) + offset;
    // The remainder of a turn is taken upwards, so that a wheel a little short of 0 starts near 360, not near 0.
    plan.start = std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f);
    plan.turn = target - plan.start - wholeTurns;
    plan.rest = plan.turn + speedingTurn;
    plan.slowingSeconds = std::sqrt(2 * std::abs(static_cast<double>(plan.rest)) / deceleration);
    plan.speedingSeconds = speedingTurn / std::abs(static_cast<double>(plan.rest)) * plan.slowingSeconds;
    return plan;
}

} // namespace sortie::WheelLanding
