/*
 * Checks how a window frame is fitted to a design 750 units wide, both in visible height and in
 * the pixel area used.
 */
#include "engine/host/Window.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Viewport, FillsTheWidthExceptForTwoPhonesAndExtremeShapes) {
    // A 1080 by 2340 frame gives 2340 * 750 / 1080 = 1625 units. Heights stop at 1000 and 1700:
    // 375 by 1000 would need 2000, so it uses 850 pixels with 75 left at each end.
    const struct {
        Size frame;
        float height;
        Rect pixels;
    } cases[] = {
        {{750, 1334}, 1334, {0, 0, 750, 1334}},     {{1080, 2340}, 1625, {0, 0, 1080, 2340}},
        {{1125, 2436}, 1334, {0, 217, 1125, 2001}}, {{828, 1792}, 1334, {0, 159, 828, 1473}},
        {{1920, 1080}, 1000, {555, 0, 810, 1080}},  {{375, 1000}, 1700, {0, 75, 375, 850}},
        {{547, 972}, 1332.724f, {0, 0, 547, 972}},
    };
    for (const auto& each : cases) {
        const Viewport viewport = Viewport::fit(each.frame);
        EXPECT_NEAR(viewport.visibleSize.height, each.height, 0.01) << each.frame.width;
        EXPECT_EQ(viewport.pixels, each.pixels) << each.frame.width;
        EXPECT_LT((viewport.toDesign(each.frame.center()) - viewport.visibleSize.center()).length(), 1);
    }
}

} // namespace
} // namespace sortie
