/*
 * Tests views that move in three dimensions, and some that build on them: cameras, planes on a
 * path, the showcase panel, the airport, timed effects and a line-up of planes. The fixture
 * supplies a client and its stage, and most tests add a node to the scene, let time pass and
 * compare positions or child counts. Time moves only when a test advances it, so the expected
 * values can be worked out from seconds or frames. A test that needs the player's planes logs in
 * by itself.
 */
#include "app/data/PlaneData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/sdk/DeviceProp.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/common/Airport.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/PlaneEffects.h"
#include "app/view/common/PlaneLotteryCamera.h"
#include "app/view/common/ResolutionCamera.h"
#include "app/view/common/SkyBoxPool.h"
#include "app/view/common/WinController.h"
#include "engine/ui/Layout.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int jet = 101025105, prototype = 101016101;

class Views : public testing::Test {
protected:
    // The device's frame rate is global and one test lowers it, so it is put back after each test.
    ~Views() override { DeviceProp::setDeviceFrameRate(60); }

    /// Keyframe n, counted from 1, lies at (n, 0, 0).
    static std::vector<KeyPath::Keyframe> line(int length) {
        std::vector<KeyPath::Keyframe> keyframes(length);
        for (int index = 0; index < length; ++index) keyframes[index].translation = {index + 1, 0, 0};
        return keyframes;
    }

    // The whole drag happens without a frame in between; what the camera does after the lift shows
    // when the stage advances.
    void drag(Vec2 movement) {
        constexpr Vec2 start{375, 667};
        stage.input().touchDown(start);
        stage.input().touchMove(start + movement);
        stage.input().touchUp(start + movement);
    }

    // Declared before the two references below, which are bound through it.
    SandboxedClient client;
    Stage& stage = client.stage;
    Node& scene = stage.scene();
};

// Measures around the origin, so it suits only cameras that look at it. One at (0, 0, 100) reads
// 90.
float yawOf(const Camera3D& camera) {
    return toDegrees(std::atan2(camera.getPosition().z, camera.getPosition().x));
}

TEST_F(Views, ADragTurnsAndTiltsTheOrbitWithinItsLimitsAndGlidesOn) {
    auto& camera = scene.add<Camera3D>(30, CameraFlag::User5, Vec3{0, 0, 100}, Vec3{}, 1000, true);
    camera.registerTouch();
    camera.setAutoShow(true, 1);

    // Going from 90 to 120 takes 60.23 across, about half a degree for each unit. The upward pull
    // lifts the camera to 12 degrees, a height of about 20.8.
    drag({60.23, -200});
    EXPECT_NEAR(yawOf(camera), 120, .05);
    EXPECT_NEAR(camera.getPosition().y, 100 * std::sin(toRadians(12)), .05);
    stage.advance(2);
    // The glide adds 4.65 degrees after the lift and then ends; circling would have carried the
    // camera on.
    EXPECT_NEAR(yawOf(camera), 124.65, .05) << "the drag has stopped the circling";

    // The downward drag ends at the level of the centre and not below it.
    drag({0, 300});
    EXPECT_NEAR(camera.getPosition().y, 0, .01);
}

TEST_F(Views, ScriptedMovesEndWhereTheyWereAimed) {
    auto& camera = scene.add<Camera3D>(30, CameraFlag::User5, Vec3{0, 0, 100}, Vec3{}, 1000);
    // A quarter turn back from 90 brings the camera to 0 in about a second.
    camera.rotateByXZ(-90);
    stage.advance(1.1);
    EXPECT_NEAR(yawOf(camera), 0, .05);
    camera.setRotationX(300, 2);
    stage.advance(2);
    // A target of 300 degrees reads as -60, because atan2 gives angles between -180 and 180.
    EXPECT_NEAR(yawOf(camera), -60, 2.1) << "within one step";

    int arrivals = 0;
    camera.reset();
    camera.repos({5, 6, 7}, {1, 2, 3}, 1, [&] { ++arrivals; });
    stage.advance(1.1);
    EXPECT_EQ(camera.getPosition(), Vec3(5, 6, 7));
    // The callback must come exactly once, although the stage runs on past the end of the move.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Views, ARevealFlightOnASlowDeviceStillRunsEveryEventAndEndsOnTheLastKeyframe) {
    DeviceProp::setDeviceFrameRate(20);
    auto& camera = scene.add<Camera>(CameraFlag::User5);
    std::vector<float> seenAt;
    const auto note = [&] { seenAt.push_back(camera.x()); };
    PlaneLotteryCamera::moveCameraAction(
        camera,
        {.path = line(104), .events = {{1, note}, {40, note}, {41, note}, {-1, note}, {104, note}, {105, note}}});
    stage.advance(2);
    // Each value is the keyframe at which the camera stood when an event ran. The odd numbers 41
    // and 43 show steps of two, so the event at 40, which is stepped over, runs on the next
    // keyframe reached. The end is 104 even though the steps would miss it.
    EXPECT_EQ(seenAt, (std::vector<float>{1, 41, 43, 103, 104}));
}

TEST_F(Views, APlanePathIsMappedPausedAndResumed) {
    Node& plane = scene.add();
    bool done = false;
    // The path's x becomes the plane's z, and the offset is added: keyframe 10 lands on (1, 2, 3 +
    // 10).
    ResolutionCamera::movePlaneByFrame(plane, {.path = line(100), .offset = {1, 2, 3}, .onDone = [&] { done = true; }});
    stage.advance(9 * frameSeconds);
    ResolutionCamera::pauseMove(plane);
    // This second must not count: after nine frames the plane is on keyframe 10 and still stands
    // there when it resumes.
    stage.advance(1);
    ResolutionCamera::resumeMove(plane);
    EXPECT_EQ(plane.position3D(), Vec3(1, 2, 13));

    // 9 + 90 frames reach keyframe 100, the last one. The callback follows one frame later.
    stage.advance(90 * frameSeconds);
    EXPECT_FALSE(done);
    stage.tick();
    EXPECT_TRUE(done);
}

TEST_F(Views, TheSkyFollowsTheHour) {
    // Most pairs sit on the first hour of a kind. Hours 5 and 18 give the same one, since the
    // night runs over midnight.
    for (const auto& [hour, kind] : {std::pair{5, 5}, {6, 1}, {9, 2}, {14, 3}, {17, 4}, {18, 5}})
        EXPECT_EQ(SkyBoxPool::kindAtHour(hour), kind) << hour;
}

TEST_F(Views, ASecondShowcaseCallReplacesTheFirst) {
    Node& panel = scene.add();
    WinController::addPlaneModelToPanel(panel, jet, {.escorts = std::vector<Int>(6, jet)});
    stage.advance(1.1);
    // The leading 3 in each sum stands for the sky and its cameras, which stay when there is no
    // aircraft.
    EXPECT_EQ(panel.childCount(), 3u + 1 + 5 + 3);

    // No time passes between these two calls, so the first is replaced before its delayed
    // entrance. Nothing of it may turn up later, however long the stage runs.
    WinController::addPlaneModelToPanel(panel, jet, {.escorts = {jet, jet, jet}});
    WinController::addPlaneModelToPanel(panel, prototype, {.escorts = {jet}});
    stage.advance(200);
    EXPECT_EQ(panel.childCount(), 3u + 1 + 1 + 1);

    // Back to no aircraft: only the sky and its cameras stay, at once and after the entrance's delay.
    WinController::addPlaneModelToPanel(panel, 0);
    EXPECT_EQ(panel.childCount(), 3u);
    stage.advance(2);
    EXPECT_EQ(panel.childCount(), 3u);
}

TEST_F(Views, TheAirportFramesAgainOnlyForTheSamePlaneOrAQuiteDifferentSize) {
    Airport& airport = Airport::addTo(scene, "PlaneMain", prototype);
    // Ten seconds of circling take the camera away from its framed place. If x is between -24 and
    // -16 a second after the refresh, the plane was framed again.
    const auto reframes = [&](Int puppet) {
        stage.advance(10);
        airport.refresh3DPlane(puppet);
        stage.advance(1);
        // Framing brings the camera back from wherever it has circled to.
        return std::abs(airport.camera3D()->getPosition().x + 20) < 4;
    };
    EXPECT_TRUE(reframes(prototype));
    // Each call builds on the one before: the airport now holds another plane of similar size, and
    // the next is compared with that one.
    EXPECT_FALSE(reframes(101016201));
    EXPECT_TRUE(reframes(101022203));
    airport.dispose();
    EXPECT_EQ(Airport::current(), nullptr);
}

TEST_F(Views, TheHubTakenFromAHelpersGrowthShowsItsLeadOnTheAirfield) {
    client.logIn("900");
    // Lead and wingman are both in the formation and differ in their hangar slot, 1 and 3; a
    // helper is recognised by place -1.
    Int lead = 0, wingman = 0, helper = 0;
    for (const auto& [id, unit] : PlaneData.planes) {
        if (unit.place > 0 && unit.hangerPlace == 1) lead = id;
        if (unit.place > 0 && unit.hangerPlace == 3) wingman = id;
        if (unit.place == -1) helper = id;
    }
    Dialogs::showDialog("PlaneMain");
    // Turns the hub to the wingman first, so that finding the lead at the end cannot be a leftover
    // from the start.
    Global::UIPushNotice(Notice::PLANEMAIN_CHANGE_PLANE, {{"planeId", wingman}, {"page", 3}});
    Dialogs::showDialog("PlaneTrain", {.param = {{"planeId", helper}, {"type", 1}, {"isHelper", true}}});
    stage.advance(1);
    // The plane tab brings the hub back on its lead, and closes the growth screen.
    Footer::btnPlaneMain();
    stage.advance(1);
    EXPECT_EQ(Airport::current()->plane3D()->puppetCode(), SQL::getPlane(PlaneData.find(lead).code)["puppet"]);
}

TEST_F(Views, TheSecondNumberOfTheProgressBurstGrowsStepByStepFromHalfSize) {
    constexpr double frame = 1 / 24.0;
    Widget& panel = scene.addChild(Layout::load("PlaneUpgrade_4"));
    PlaneController::PlaneProgressAni(panel, PlaneController::ProgressKind::Upgrade, true);
    const Node& number = *panel.widget("pnl_ani").find("lbl_number2");
    double elapsed = 0;
    for (const auto& [atFrame, scale] : {std::pair{15, .5}, {20, .65}, {25, 1.3}, {30, 1.8}}) {
        // The pairs name frames counted from the start, so only the difference is advanced: 15
        // frames first, 0.625 seconds, and then 5 at a time.
        stage.advance(atFrame * frame - elapsed);
        elapsed = atFrame * frame;
        // Within a frame of the timeline.
        EXPECT_NEAR(number.scaleX(), scale, .1) << "frame " << atFrame;
    }
}

TEST_F(Views, EnginesRunUntilTwoSecondsAfterTheLastStart) {
    auto& plane = scene.add<Plane3DNew>(jet, CameraFlag::User5);
    plane.startShicheAni();
    stage.advance(1);
    // The second start comes at one second and moves the end from two seconds to three. The checks
    // at 2.9 and 3.1 lie on either side of it.
    plane.startShicheAni();
    stage.advance(1.9);
    EXPECT_TRUE(plane.isShiChe());
    stage.advance(.2);
    EXPECT_FALSE(plane.isShiChe());
    // No action may be left on the plane once the engines have stopped.
    EXPECT_EQ(plane.plane().actionCount(), 0u);
}

TEST(Plane6Cells, HangarSlotsComeFirstAndFormationPlanesFillTheGaps) {
    // Codes 13 and 11 take hangar slots 1 and 2. The formation planes 12 and 15 follow in the
    // order of the list, not of their place. 13 has a place too but appears once, while 14 has
    // neither and 16 names a slot beyond the six, so both drop out. Slots left over carry code 0.
    const Value planes = Value::list({Value{{"code", 11}, {"hangerPlace", 2}}, Value{{"code", 12}, {"place", 3}},
                                      Value{{"code", 13}, {"hangerPlace", 1}, {"place", 2}}, Value{{"code", 14}},
                                      Value{{"code", 15}, {"place", 1}}, Value{{"code", 16}, {"hangerPlace", 9}}});
    std::vector<Int> codes;
    for (const Plane& slot : Plane6Cells::lineUpOf(planes)) codes.push_back(slot.code);
    EXPECT_EQ(codes, (std::vector<Int>{13, 11, 12, 15, 0, 0}));
}

} // namespace
} // namespace sortie
