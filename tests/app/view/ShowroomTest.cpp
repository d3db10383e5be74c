/*
 * Exercises the two screens that show a plane in the hall: the collection's showroom and the
 * reveal of a new plane. A shared fixture logs in, opens the showroom and measures the camera's
 * distance and angle from its position and look-at point. Drags and taps go through the stage's
 * input, and the angle read before and after tells whether the camera circles. Lights, the card
 * strip and sound effects are checked in the same way, on the open screen.
 */
#include "app/lib/Music.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Hangar.h"
#include "app/view/common/HangarShowcase.h"
#include "app/view/common/Plane3DNew.h"
#include "engine/io/Store.h"
#include "engine/model/Light.h"
#include "engine/ui/RecyclingView.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The fixture gives the uav type 40 and the other codes type 10.
constexpr Int jet = 101025105, prototype = 101016101, uav = 403001;

/// The collection's showroom and the reveal of a new plane, which share the hall and its orbit camera.
class Showroom : public testing::Test {
protected:
    Showroom() { client.logIn("900"); }

    // The showcase is found by its type among the direct children of the hall's panel. Since a
    // reference is returned, finding none throws, which fails the test.
    HangarShowcase& showcaseOf(Screen& screen) {
        for (Node* child : screen.widget("pnl_hall").children())
            if (auto* showcase = dynamic_cast<HangarShowcase*>(child)) return *showcase;
        throw std::runtime_error("no showcase");
    }

    /// Opened on the first of the codes, or on the one given.
    Screen& openShowroom(std::vector<Int> codes, std::size_t touched = 0, bool isCollected = true) {
        // The entry at touched is the one flagged, and it alone can count as owned; the others are
        // always passed as not owned. The index must lie within codes, or no entry is flagged.
        Value entries = Value::list();
        for (std::size_t index = 0; index < codes.size(); ++index)
            entries.push({{"code", codes[index]},
                          {"type", codes[index] == uav ? 40 : 10},
                          {"flag", index == touched},
                          {"isHasPlane", index == touched && isCollected}});
        Screen& screen = *Dialogs::showDialog("PokedexHangar", {.param = entries});
        // The screen needs this second to settle before its camera is measured.
        client.advance(1);
        return screen;
    }

    float distance(Screen& screen) {
        const Camera3D& camera = *showcaseOf(screen).camera3D();
        return (camera.getPosition() - camera.getLookAtPos()).length();
    }

    // The angle is taken in the horizontal plane around the look-at point: a camera straight out
    // along z reads 90, one along x reads 0.
    float yaw(Screen& screen) {
        const Vec3 arm = showcaseOf(screen).camera3D()->getPosition() - showcaseOf(screen).camera3D()->getLookAtPos();
        return toDegrees(std::atan2(arm.z, arm.x));
    }

    /// Circling during a second, in degrees.
    float turnDuringASecond(Screen& screen) {
        // Lets a second pass on the client, so the call changes the state it measures. The sign of
        // the result tells the direction.
        const float before = yaw(screen);
        client.advance(1);
        return yaw(screen) - before;
    }

    // Declared first because the input and the middle below are read from it when the fixture is
    // built.
    SandboxedClient client;
    Input& input = client.stage.input();
    const Vec2 middle = client.stage.visibleSize().center();
};

TEST_F(Showroom, ADragTurnsThePlaneStopsTheCirclingAndTheShowroomCirclesAgainWhenTheFingerLifts) {
    Screen& showroom = openShowroom({jet, prototype});
    const float pace = turnDuringASecond(showroom);
    // Without circling at the start, the later checks that it stops and resumes would mean
    // nothing.
    EXPECT_NE(pace, 0);

    const float before = yaw(showroom);
    input.touchDown(middle);
    input.touchMove(middle + Vec2{100, 0});
    EXPECT_GT(std::abs(yaw(showroom) - before), 30) << "the drag turns the plane";
    // The finger is still down during this second, so the camera must not move at all.
    EXPECT_EQ(turnDuringASecond(showroom), 0) << "and holds it";
    input.touchUp(middle + Vec2{100, 0});
    EXPECT_NEAR(turnDuringASecond(showroom), pace, Camera3D::showSpeed) << "at the same pace";
}

TEST_F(Showroom, APlaneNeverOwnedStandsInTheHallsOwnLightAlone) {
    // Gives one entry for each light that shines for the hall's camera flag, true if the light has
    // a direction.
    const auto directions = [] {
        std::vector<bool> directional;
        for (const Light* light : Light::shiningFor(Hangar::CAMERA_FLAG_5))
            directional.push_back(light->worldDirection().has_value());
        return directional;
    };
    Screen& showroom = openShowroom({jet, prototype}, 0, false);
    EXPECT_EQ(directions(), std::vector{true});
    EXPECT_FALSE(showcaseOf(showroom).plane3D()->isLit());

    // The first showroom has to be gone before the second opens, or its light would be counted as
    // well.
    showroom.close();
    client.advance(1);
    openShowroom({jet, prototype}, 0, true);
    EXPECT_EQ(directions(), (std::vector{false, true, true})) << "the hall's warmth and the camera's two lights";
}

TEST_F(Showroom, TheTouchedCardComesFirstInTheStripAndAUavIsNotApproached) {
    // Enough cards to make the strip scroll: number 3 can be brought to the front, while number
    // 26, the last, is held back by the end of the strip.
    const std::vector<Int> many(27, jet);
    for (const std::size_t touched : {3, 26}) {
        Screen& showroom = openShowroom(many, touched);
        auto& strip = showroom.get<RecyclingTable>("scv_list_plane");
        const float toTouched = strip.cellBox(int(touched)).x - strip.cellBox(0).x;
        // The distance from the first card to the touched one is the scroll wanted, cut off at the
        // scroll range.
        EXPECT_EQ(strip.scrolled().x, std::min(toTouched, strip.scrollRange().x)) << touched;
        EXPECT_GT(strip.scrollRange().x, 0);
        EXPECT_NE(distance(showroom), Camera3D::hallDistance) << "a plane is approached";
        showroom.close();
        client.advance(1);
    }
    Screen& showroom = openShowroom({uav, jet});
    // The place from which the camera starts in the hall. For a uav it must still be as far from
    // the look-at point as this, a hundredth allowed.
    const Vec3 start{0, Camera3D::hallEyeHeight, Camera3D::hallDistance};
    EXPECT_NEAR(distance(showroom), (start - showcaseOf(showroom).camera3D()->getLookAtPos()).length(), .01);
}

TEST_F(Showroom, TheRevealStaysWhereTheDragLeftIt) {
    const Value gifts = Value::list().push({{"code", jet}, {"type", 10}, {"num", 1}});
    Screen& reveal = *Dialogs::showDialog("GetPlane", {.param = {{"giftList", gifts}}});
    client.advance(1);
    // The reveal circles before it is touched, so the standstill at the end is due to the drag.
    EXPECT_NE(turnDuringASecond(reveal), 0);

    const float before = yaw(reveal);
    input.touchDown(middle);
    input.touchMove(middle + Vec2{-100, 0});
    input.touchUp(middle + Vec2{-100, 0});
    EXPECT_GT(std::abs(yaw(reveal) - before), 30);
    // The finger has already lifted here. Unlike the showroom, the reveal does not start circling
    // again.
    EXPECT_EQ(turnDuringASecond(reveal), 0);
}

TEST_F(Showroom, TheRevealsNameBoardOpensTheDetailWithOneSound) {
    Store::set(Music::effectSwitch, 1);
    const Value gifts = Value::list().push({{"code", jet}, {"type", 10}, {"num", 1}});
    Screen& reveal = *Dialogs::showDialog("GetPlane", {.param = {{"giftList", gifts}}});
    client.advance(1);
    const auto tapBoard = [&] {
        const Vec2 board = reveal.widget("Panel_L").screenBox().center();
        input.touchDown(board);
        input.touchUp(board);
        client.advance(.5);
    };

    // Read after the reveal has opened, so that only sounds from the tap are counted.
    const std::size_t before = Music::effectsStarted();
    tapBoard();
    EXPECT_TRUE(Dialogs::isOpen("PlaneDetail"));
    // Stops the test if the count is off, since the latest effect would then not have to be the
    // tap's.
    ASSERT_EQ(Music::effectsStarted(), before + 1);
    EXPECT_EQ(Music::latestEffects(1), std::vector<std::string>{"windowOpen"});
}

} // namespace
} // namespace sortie
