/*
 * Exercises the 3D formation helpers on a real stage: casting a touch into the scene, finding the
 * slot a plane overlaps, and creating planes, pads and trails under a root node. The fixture gives
 * each test its own client and root, so child counts start from nothing.
 */
#include "app/view/Formation/Formation3D.h"

#include "app/db/SQL.h"
#include "engine/model/Model.h"
#include "engine/scene/Camera.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::Formation3D {
namespace {

class FormationStage : public testing::Test {
protected:
    // Must stay declared before the root, whose initialiser already uses this client's stage.
    SandboxedClient client;
    Node& root = client.stage.root().add<Node>();
};

TEST_F(FormationStage, ATouchAtTheCentreLooksAlongTheCameraAndMeetsTheSlots) {
    constexpr float nearPlane = 100;
    const Vec2 centre{designSize.width / 2, designSize.height / 2};
    Camera& camera = client.stage.defaultCamera().setPerspective(60, nearPlane, 4000);
    camera.setPosition3D({0, 660, 800});
    camera.lookAt({0, 60, 0});

    const Ray ray = calculateRayByLocationInView(centre, camera);
    // From (0, 660, 800) to (0, 60, 0) the offset is (0, -600, -800) with length 1000, so the
    // direction's y is -600 / 1000 = -0.6.
    EXPECT_NEAR(ray.direction.y, -0.6, 0.01);
    EXPECT_LT((ray.origin - camera.position3D()).length(), nearPlane);
    EXPECT_LT((getPositionInsectWithPlane(centre).value() - Vec3{0, 60, 0}).length(), 2);
    EXPECT_GT(getPositionInsectWithPlane(centre + Vec2{0, 200}).value().z, 0) << "lower on the screen is nearer";
}

TEST_F(FormationStage, APlaneOverlapsTheLowestSlotThatIsNotSkipped) {
    const SlotBoxes slots = createOBB(root, {1000, 100, 100});
    EXPECT_NEAR(slots.boxes[0].extents.x, 400, 0.5);
    // At x 399 the plane overlaps slots 1 and 2 at once: skipping none gives 1, skipping 1 gives
    // 2. A result of 0 means no overlap, as when the plane is lifted to y 2000.
    Model& plane = createPlane(SQL::getPlane(101025105), {399, 60, -346}, root);
    EXPECT_EQ(isIntersectBetweenOBBs(slots.boxes, plane, 0), 1);
    EXPECT_EQ(isIntersectBetweenOBBs(slots.boxes, plane, 1), 2);
    plane.setPosition3D({0, 2000, 0});
    EXPECT_EQ(isIntersectBetweenOBBs(slots.boxes, plane, 0), 0);
}

TEST_F(FormationStage, ACodeHasOneModelWhichSurvivesTheTrimmingOfTheCache) {
    const Handle<Model> first = &createPlane(SQL::getPlane(101014101), {}, root);
    for (const Int code : {101014101, 101014102, 101014103, 101014104, 101014105, 101015101, 101015102})
        EXPECT_TRUE(createPlane(SQL::getPlane(code), {}, root).loaded());
    // The loop creates the first code again, which replaces the earlier model and empties its
    // handle; seven different codes therefore leave seven children.
    EXPECT_FALSE(first);
    EXPECT_EQ(root.childCount(), 7);
}

TEST_F(FormationStage, APadKeepsItsNumberAndTheTrailRepeatsUntilStopped) {
    EXPECT_EQ(createBackgroundModels(root).name(), "Plane_frame");
    Model& pad = createImagePlus(root, {}, {}, 3);
    // Asking again for number 3 returns the same pad, even with another third argument.
    EXPECT_EQ(&createImagePlus(root, {}, 4, 3), &pad);
    EXPECT_TRUE(pad.child("img_num"));
    EXPECT_FALSE(createImagePlus(root, {}, lockedPad, 4).child("img_num"));

    Node& sky = root.add<Node>();
    const int trail = createParabola(sky, {0, 0}, {400, 0}, 60, 100);
    client.advance(2);
    EXPECT_EQ(sky.childCount(), 1);
    sky.stopAction(trail);
    client.advance(2);
    EXPECT_EQ(sky.childCount(), 0);
}

} // namespace
} // namespace sortie::Formation3D
