#include "app/controller/WheelLanding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sortie {
namespace {

struct Landing {
    float rotation;
    int position;
    float offset;
    float start, turn, rest;
    double speeding, slowing;
};

// An idle spin leaves the wheel anywhere from -360 to 360: the landing always starts from the same side of the turn,
// so that it takes eight whole turns and the way to the prize.
TEST(WheelLanding, turnsBackwardsEightTimesAndTheWayToThePrize) {
    const Landing cases[] = {
        {-30, 3, 0, 330, -3300, -3120, 0.480, 8.327},
        {330, 3, 0, 330, -3300, -3120, 0.480, 8.327},
        {0, 1, 0, 0, -2880, -2700, 0.516, 7.746},
        {-360, 1, 21.25f, 0, -2858.75f, -2678.75f, 0.518, 7.715},
        {719, 8, -21.25f, 359, -3575.25f, -3395.25f, 0.461, 8.686},
    };
    for (const Landing& landing : cases) {
        SCOPED_TRACE(testing::Message() << "from " << landing.rotation << " to " << landing.position);
        const WheelLanding::Plan plan = WheelLanding::plan(landing.rotation, landing.position, 8, landing.offset);
        EXPECT_NEAR(plan.start, landing.start, 1e-3);
        EXPECT_NEAR(plan.turn, landing.turn, 1e-3);
        EXPECT_NEAR(plan.rest, landing.rest, 1e-3);
        EXPECT_NEAR(plan.speedingSeconds, landing.speeding, 1e-3);
        EXPECT_NEAR(plan.slowingSeconds, landing.slowing, 1e-3);
        // The wheel comes to rest on the prize, whole turns aside.
        const float end = std::fmod(plan.start + plan.turn, 360.0f);
        const float aim = -360.0f * static_cast<float>(landing.position - 1) / 8 + landing.offset;
        EXPECT_NEAR(std::remainder(end - aim, 360.0f), 0, 1e-3);
    }
}

} // namespace
} // namespace sortie
