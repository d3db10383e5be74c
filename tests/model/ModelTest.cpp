/*
 * Runs the model, sky, box and key path code on a small stage and checks what comes out. Tests on
 * the shared fixture add nodes to its scene, advance the stage where time matters, then read
 * either node transforms or one pixel of a screenshot. Damaged input is judged by captured
 * diagnostics as well as by return values. The last two tests need no stage and check geometry and
 * keyframe parsing directly.
 */
#include "engine/model/Model.h"

#include "app/db/SQL.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/model/Billboard.h"
#include "engine/model/KeyPath.h"
#include "engine/model/Light.h"
#include "engine/model/ModelData.h"
#include "engine/model/SkyBox.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Stage.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sortie {
namespace {

struct ModelTest : testing::Test {
    Stage stage{{200, 200}};
    Node& scene = stage.scene();

    // Here y counts up from the bottom, while the bitmap's rows start at the top, so the row is
    // flipped. In a 200 by 200 shot, (100, 100) reads row 99, at byte (99 * 200 + 100) * 4 =
    // 79600. Alpha is dropped.
    Color colorAt(int x, int y) {
        const Bitmap shot = host::screenshot(stage);
        const std::uint8_t* pixel = &shot.pixels[((shot.height - 1 - y) * shot.width + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }
};

// Splits a cell at its commas. Empty text gives no names, so the loops over it check nothing;
// spaces are kept, and "a,,b" gives an empty name in the middle.
std::vector<std::string> namesIn(const Value& cell) {
    std::vector<std::string> names;
    std::istringstream stream(cell.toText());
    for (std::string name; std::getline(stream, name, ',');) names.push_back(name);
    return names;
}

TEST_F(ModelTest, EveryPuppetHasItsModelBonesAndStores) {
    for (const auto& puppet : SQL::getPuppet()) {
        SCOPED_TRACE(puppet.id());
        Model model("plane3D/" + puppet["model"].toText());
        for (const char* column : {"attachBone", "hurtBone", "penqiBone", "missileBone"}) {
            for (const std::string& bone : namesIn(puppet[column])) EXPECT_TRUE(model.attachNode(bone)) << bone;
        }
        for (const std::string& store : namesIn(puppet["missileEffect"])) {
            EXPECT_TRUE(store == "daodan" || Model::exists("plane3D/" + store)) << store;
        }
    }
    // By now each Model of the loop has been destroyed, so none of them still holds its data.
    Model::releaseUnused();
}

TEST_F(ModelTest, AttachmentsFollowTheAnimationAndKeepTheirOwnOffset) {
    auto& plane = scene.add<Model>("plane3D/F22");
    EXPECT_EQ(plane.attachNode("no such bone"), nullptr);
    Node& station = *plane.attachNode("Position_Daodan_01");
    EXPECT_EQ(plane.attachNode("Position_Daodan_01"), &station);
    const Vec3 rest = station.toWorld3D({});
    EXPECT_GT(rest.x, 10);

    plane.run(playFrames("543,600"));
    // 0.7 s moves the animation from frame 543 to about 564, which is 30 frames a second. The
    // remaining 36 frames take 1.2 s, so the later advance of 2 s runs past the end and must stop
    // at 600.
    stage.advance(.7);
    EXPECT_NEAR(plane.frame(), 564, 1);
    EXPECT_LT(station.worldTransform().direction({0, 1, 0}).y, -.9) << "halfway through the roll";
    // The offset is set in mid-roll, yet must end as exactly 5 up from the rest position once the
    // plane is level again: the animation moves the bone without overwriting the node's own
    // position.
    station.setY(5);
    stage.advance(2);
    EXPECT_EQ(plane.frame(), 600);
    EXPECT_NEAR((station.toWorld3D({}) - rest - Vec3{0, 5, 0}).length(), 0, .01);
}

TEST_F(ModelTest, DamagedFilesAreDiagnosticsNeverCrashes) {
    const std::string whole = Files::read("home_city/solder3.glb").value();
    const CapturedLog log;
    // Each length is shorter than the whole file, so every parse here must fail, the empty one
    // included.
    for (std::size_t length = 0; length < whole.size(); length += 997) {
        EXPECT_FALSE(ModelData::parse("home_city/cut.glb", whole.substr(0, length)));
    }
    EXPECT_TRUE(log.hasDiagnostic("home_city/cut.glb"));
    // Changing a digit leaves the JSON readable, but its indices, counts and offsets wrong.
    const std::size_t jsonEnd = whole.find("BIN");
    // The JSON of a GLB file starts at byte 20, after a 12-byte header and an 8-byte chunk header.
    // 9 is left out of the search so that each replacement really changes the file.
    for (std::size_t at = 20; (at = whole.find_first_of("012345678", at)) < jsonEnd; at += 11) {
        std::string damaged = whole;
        damaged[at] = '9';
        // Either outcome of the parse is accepted; what counts is that posing whatever was parsed
        // doesn't crash.
        if (const auto data = ModelData::parse("home_city/damaged.glb", damaged)) data->poseAt(1);
    }

    auto& missing = scene.add<Model>("plane3D/none");
    missing.run(playFrames(0, 10));
    stage.advance(1);
    EXPECT_FALSE(missing.loaded() || missing.attachNode("Bone001"));
    EXPECT_TRUE(log.hasDiagnostic("plane3D/none.glb"));
}

TEST_F(ModelTest, IsLitOnlyByTheLightsOfItsCameraAndTakesItsTurnAmong2DNodes) {
    scene.add<ColorLayer>(Color{255, 0, 0}, Size{200, 200});
    auto& plane = scene.add<Model>("plane3D/F22");
    plane.setPosition(100, 100).setRotation3D({90, 0, 0}).setScale(.8f);
    EXPECT_EQ(colorAt(100, 100), (Color{255, 0, 0})) << "3D comes before 2D";

    // From here the plane is drawn in its turn among the 2D nodes: over the red layer added before
    // it, under the blue one added later.
    plane.setIn2DQueue(true);
    scene.add<AmbientLight>(Color::black());
    const Color dark = colorAt(100, 100);
    auto& light = scene.add<DirectionalLight>(Vec3{0, 0, -1}, Color{0, 255, 0});
    EXPECT_GT(colorAt(100, 100).g, dark.g + 30);
    // The plane keeps its own mask, so a light moved to User1 must no longer reach it, and the
    // pixel returns exactly to its earlier value.
    light.setCameraMask(CameraFlag::User1);
    EXPECT_EQ(colorAt(100, 100), dark);

    scene.add<ColorLayer>(Color{0, 0, 255}, Size{200, 200});
    EXPECT_EQ(colorAt(100, 100), (Color{0, 0, 255}));
}

TEST_F(ModelTest, SkyShowsTheFaceThatTheCameraLooksAtAndBillboardsTurnWithIt) {
    Files::addSearchPath(Files::writableFolder());
    std::array<std::string, 6> faces;
    for (std::uint8_t face = 0; face < 6; ++face) {
        faces[face] = fmt::format("face{}.png", face);
        // Each face is a single pixel whose red value is its index, so the red read from the
        // screen names the face in view.
        Bitmap{1, 1, {face, 0, 0, 255}}.savePng(Files::writableFolder() + faces[face]);
    }
    auto& camera = scene.add<Camera>(CameraFlag::User1, -1).setPerspective(90, 1, 26680384);
    scene.add<SkyBox>(std::make_shared<CubeTexture>(faces)).setCameraMask(CameraFlag::User1);
    // The parent is turned on all three axes, so the billboard has to cancel that turn to face the
    // camera.
    Node& board = scene.add().setRotation3D({20, 30, 40}).add<Billboard>().setCameraMask(CameraFlag::User1);
    EXPECT_EQ(colorAt(100, 100).r, 5);

    camera.lookAt(camera.position3D() + Vec3{1, 0, 0});
    stage.tick();
    EXPECT_EQ(colorAt(100, 100).r, 0);
    // The camera looks along +x, so the board's z axis must point back along -x.
    EXPECT_NEAR(board.worldTransform().direction({0, 0, 1}).x, -1, 1e-4);
}

TEST_F(ModelTest, ABrokenSkyFaceOfAnUpdateGivesWayToTheShippedOne) {
    const std::string update = Files::writableFolder() + "update/";
    Files::addSearchPath(Files::writableFolder());
    Files::addSearchPath(update, true);
    std::array<std::string, 6> faces;
    for (std::uint8_t face = 0; face < 6; ++face) {
        faces[face] = fmt::format("face{}.png", face);
        Bitmap{1, 1, {face, 0, 0, 255}}.savePng(Files::writableFolder() + faces[face]);
    }
    // This text carries a picture's name but can't be decoded. Face 5 is the one in view at the
    // start, so the pixel shows whether the good copy in the writable folder was used instead.
    Files::writeAtomically(update + "face5.png", "<html><body>Bad gateway");
    std::vector<std::string> dropped;
    Files::onUnreadable([&](const std::string& path) { dropped.push_back(path); });
    const CapturedLog log;
    scene.add<Camera>(CameraFlag::User1, -1).setPerspective(90, 1, 26680384);
    scene.add<SkyBox>(std::make_shared<CubeTexture>(faces)).setCameraMask(CameraFlag::User1);
    EXPECT_EQ(colorAt(100, 100).r, 5);
    EXPECT_EQ(dropped, std::vector{update + "face5.png"});
    EXPECT_EQ(log.diagnostics().size(), 1u);
    // The callback holds a reference to the local list, so it must be removed before the test
    // returns.
    Files::onUnreadable({});
}

TEST(OrientedBox, OverlapsAndRaysRespectItsTurn) {
    const OrientedBox cube = OrientedBox::between({-1, -1, -1}, {1, 1, 1});
    EXPECT_EQ(cube.corners()[1], (Vec3{-1, -1, 1}));
    const auto diamondAt = [&](Vec3 place) {
        // The box is turned first and moved second. Its half diagonal is 1.414, so at x = 2.3 its
        // edge reaches 0.886, inside the cube; without the turn it would stop at 1.3 and miss.
        return cube.transformed(Mat4::translation(place) * Mat4::rotation({0, 0, 45}));
    };
    EXPECT_TRUE(cube.intersects(diamondAt({2.3, 0, 0})));
    // Along the diagonal the centres are 2.83 apart, but the cube reaches 1.41 and the turned box
    // only 1. The upright box around it starts at 0.59 on both axes and so does overlap.
    EXPECT_FALSE(cube.intersects(diamondAt({2, 2, 0})));
    EXPECT_TRUE(cube.intersects(diamondAt({2, 2, 0}).upright()));

    EXPECT_NEAR(diamondAt({5, 0, 0}).distanceAlong({{}, {1, 0, 0}}).value(), 5 - std::sqrt(2), 1e-4);
    EXPECT_FALSE(diamondAt({5, 0, 0}).distanceAlong({{}, {-1, 0, 0}}));
    EXPECT_EQ(intersectPlane({{0, 2, 0}, {1, -1, 0}}, {}, {0, 1, 0}), (Vec3{2, 0, 0}));
    // A ray parallel to the plane has no meeting point.
    EXPECT_FALSE(intersectPlane({{0, 2, 0}, {1, 0, 0}}, {}, {0, 1, 0}));
}

TEST(KeyPath, KeyframesCarryOnWhatTheyLeaveOut) {
    Files::addSearchPath(Files::writableFolder());
    Files::writeAtomically(Files::writableFolder() + "path.json",
                           R"({"animations": [{"bones": [{"boneId": "a", "keyframes":
        [{"translation": [1, 2, 3], "rotation": [0, 1, 0, 0]}, {"keytime": 0.5}]}]}]})");
    const KeyPath path = KeyPath::load("path");
    EXPECT_EQ(path.find("b"), nullptr);
    const KeyPath::Keyframe& second = path.find("a")->keyframes.at(1);
    EXPECT_EQ(second.translation, (Vec3{1, 2, 3}));
    // The rotation is read as x, y, z, w: a half turn about y, which sends +x to -x. The second
    // keyframe gives only a time, so both values come from the first.
    EXPECT_EQ(second.rotation.matrix().direction({1, 0, 0}), (Vec3{-1, 0, 0}));
}

} // namespace
} // namespace sortie
