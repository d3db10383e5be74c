/*
 * Renders small scenes and compares single pixels with the expected colours. Tests add nodes to
 * the stage's scene, shoot() takes the picture and at() reads from it, so a change to the scene
 * shows only after another shoot(). Pictures are files written to the writable folder, which SetUp
 * puts on the search path. Other tests count draw calls or file reads, or look for diagnostics,
 * because a right pixel alone would not prove them.
 */
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

struct RenderTest : testing::Test {
    Stage stage{{200, 200}};
    // Refers into stage, so it has to be declared after it.
    Node& scene = stage.scene();
    Bitmap shot;

    void SetUp() override {
        Files::addSearchPath(Files::writableFolder());
        forgetPictures();
        // Red above blue.
        Bitmap{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}.savePng(Files::writableFolder() + "flag.png");
    }
    static void write(const std::string& name, std::string_view content) {
        Files::writeAtomically(Files::writableFolder() + name, content);
    }
    void shoot() { shot = host::screenshot(stage); }
    std::string at(int x, int y) const {
        // Scene heights count from the bottom but the rows of the bitmap from the top: in a shot
        // 200 high, y = 0 reads row 199. A pixel takes four bytes, and the alpha is left out of
        // the result.
        const std::uint8_t* pixel = &shot.pixels[((shot.height - 1 - y) * shot.width + x) * 4];
        return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }
};

TEST_F(RenderTest, CameraThenGlobalThenLocalOrderDecides) {
    const auto strip = [&](Color color, int width) -> Node& { return scene.add<ColorLayer>(color, Size{width, 200}); };
    scene.add<Camera>(CameraFlag::User1, 1);
    // A global order of -5 would put this strip at the bottom, but its camera draws after the
    // default one and so it ends on top.
    strip(Color::white(), 20).setCameraMask(CameraFlag::User1).setGlobalOrder(-5);
    strip(red, 40).setGlobalOrder(0.1f);
    strip(green, 60).setLocalOrder(5);
    strip(blue, 200);
    shoot();
    // Each strip is wider than those above it, so each shows a band: white up to 19, red from 20,
    // green from 40 and blue from 60. Blue was added last and still lies lowest.
    EXPECT_EQ(at(19, 9) + " " + at(20, 9) + " " + at(40, 9) + " " + at(60, 9), "ffffff ff0000 00ff00 0000ff");
}

TEST_F(RenderTest, ClipsNestAndInvert) {
    // Three clips are nested: a box 150 wide, an inverted node that hides what lies inside its
    // circle, and a polygon with a notch cut from the top down to (100, 150).
    auto& hole = scene.add().setSize({150, 200}).setClipsChildren(true).add<ClipNode>(true);
    hole.shape().fillCircle({100, 100}, 20, {});
    auto& notched = hole.add<ClipNode>();
    notched.shape().fillPolygon({{0, 0}, {0, 200}, {100, 150}, {200, 200}, {200, 0}}, {});
    // The global order takes the layer out of its place in the tree, yet the clips of its
    // ancestors must still apply.
    notched.add<ColorLayer>(red).setGlobalOrder(1);
    scene.add<ColorLayer>(green, Size{200, 10}).setGlobalOrder(2);
    shoot();
    EXPECT_EQ(at(50, 100), "ff0000");
    EXPECT_EQ(at(100, 100), "000000") << "in the hole";
    EXPECT_EQ(at(100, 180), "000000") << "in the notch";
    EXPECT_EQ(at(160, 100), "000000") << "outside the box";
    EXPECT_EQ(at(190, 5), "00ff00") << "not clipped";
}

TEST_F(RenderTest, PicturesStandUprightAndTakeOnOpacityAndGrey) {
    const auto flag = [](Node& parent, int x) {
        parent.add<Sprite>("flag.png").setAnchor({}).setSize({50, 200}).setX(x);
    };
    flag(scene, 0);
    flag(scene.add().setOpacity(128), 50);
    flag(scene.add().setGrey(true), 100);
    shoot();
    // Red at opacity 128 over black gives 128, which is 80 in hex. Grey weighs red by 0.299: 255 *
    // 0.299 is about 76, or 4c.
    EXPECT_EQ(at(25, 190) + " " + at(25, 10) + " " + at(75, 190) + " " + at(125, 190), "ff0000 0000ff 800000 4c4c4c");
}

TEST_F(RenderTest, BatchesAndSkipsWhatIsCovered) {
    scene.add<ColorLayer>(red);
    scene.add<Sprite>("flag.png").setAnchor({}).setSize({200, 200});
    for (int i = 0; i < 100; ++i) scene.add<Sprite>("flag.png").setPosition(i, i);
    shoot();
    // The large opaque sprite covers the red layer, which therefore needs no call, and the 101
    // sprites share one picture and go out together.
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

TEST_F(RenderTest, SheetFramesPlayInNumberOrder) {
    // Both the listing and plain text order put fire10 before fire9, so only a comparison by
    // number plays them correctly.
    write("fire.plist", R"({"image": "flag.png", "frames": {"fire10": [0, 1, 1, 1], "fire9": [0, 0, 1, 1]}})");
    auto& sprite = scene.add<Sprite>();
    sprite.run(animate(loadSpriteSheet("fire.plist"), 10));
    stage.tick();
    EXPECT_EQ(sprite.picture().region, Picture::load("fire9").region);
    stage.advance(1);
    EXPECT_EQ(sprite.picture().region, Picture::load("fire10").region);
}

TEST_F(RenderTest, PicturesNothingShowsStayDecodedWhileTheyAreTheLatestFewMegabytes) {
    // Two pictures of 16 MB on the GPU, one drawn after the other; a few megabytes of the latest stay.
    const Bitmap plain{2048, 2048, std::vector<std::uint8_t>(std::size_t{4} * 2048 * 2048, 200)};
    for (const char* name : {"older.png", "newer.png"}) plain.savePng(Files::writableFolder() + name);
    const auto drawAlone = [&](const char* name) {
        scene.removeAllChildren();
        scene.add<Sprite>(name).setAnchor({}).setSize({200, 200});
        shoot();
    };
    drawAlone("older.png");
    drawAlone("newer.png");
    scene.removeAllChildren();
    stage.tick();
    Texture::releaseUnused();
    const std::size_t read = Texture::filesRead();
    // The newer picture is drawn first, because loading the older one again could push it out.
    drawAlone("newer.png");
    EXPECT_EQ(Texture::filesRead(), read) << "the latest is kept";
    drawAlone("older.png");
    EXPECT_EQ(Texture::filesRead(), read + 1) << "the one before it did not fit";
}

TEST_F(RenderTest, PicturesDrawnSmallAverageTheirPixels) {
    // Upright stripes of red and blue one pixel wide, on an odd number of rows: drawn at an eighth of their size, a
    // pixel shows their mean, whether the picture was small from its first frame or shown whole first.
    Bitmap stripes{64, 63, {}};
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x)
            stripes.pixels.insert(stripes.pixels.end(),
                                  {std::uint8_t(x % 2 ? 0 : 255), 0, std::uint8_t(x % 2 ? 255 : 0), 255});
    for (const char* name : {"small.png", "whole.png"}) stripes.savePng(Files::writableFolder() + name);
    scene.add<Sprite>("whole.png").setAnchor({}).setSize({64, 63});
    shoot();
    // At full size the columns are still distinct: 10 is even and red, 11 is odd and blue.
    ASSERT_EQ(at(10, 10) + " " + at(11, 10), "ff0000 0000ff");
    scene.removeAllChildren();
    scene.add<Sprite>("small.png").setAnchor({}).setSize({8, 8});
    scene.add<Sprite>("whole.png").setAnchor({}).setSize({8, 8}).setX(100);
    shoot();
    // Each pixel now covers eight columns, four red and four blue, so both channels should be near
    // 128. Taking a single column would give 0 or 255, far outside the tolerance.
    for (const int x : {2, 5, 102, 105}) {
        const std::string pixel = at(x, 4);
        const int red = std::stoi(pixel.substr(0, 2), nullptr, 16), blue = std::stoi(pixel.substr(4, 2), nullptr, 16);
        EXPECT_NEAR(red, 128, 24) << pixel << " at " << x;
        EXPECT_NEAR(blue, 128, 24) << pixel << " at " << x;
    }
}

TEST_F(RenderTest, BadPicturesAreNamedAndDrawNothing) {
    write("junk.png", "not a picture");
    // The 45 bytes hold the PNG signature (8) and the header chunk (25), so the picture states its
    // size but breaks off soon after.
    write("cut.png", Files::read("flag.png")->substr(0, 45));
    write("junk.plist", R"({"frames": {"a": "b"}})");
    const CapturedLog log;
    // The last two names lead to a picture that exists, but a path with ".." and an absolute path
    // must be refused all the same.
    const std::string names[] = {"absent.png", "junk.png", "cut.png", "a/../flag.png",
                                 Files::writableFolder() + "flag.png"};
    // Large enough to cover the pixel checked below, so anything drawn would show there.
    for (const std::string& name : names) scene.add<Sprite>(name).setSize({400, 400});
    EXPECT_TRUE(loadSpriteSheet("junk.plist").empty());
    shoot();
    EXPECT_EQ(at(100, 100), "000000");
    for (const std::string& name : names) EXPECT_TRUE(log.hasDiagnostic(name)) << name;
    EXPECT_TRUE(log.hasDiagnostic("junk.plist"));
}

TEST_F(RenderTest, APictureOfAnUpdateThatIsCutDropsTheUpdate) {
    const std::string update = Files::writableFolder() + "update/";
    Files::writeAtomically(update + "flag.png", Files::read("flag.png")->substr(0, 45));
    // The update folder is searched ahead of the writable folder, so its cut copy hides the whole
    // flag.png.
    Files::addSearchPath(update, true);
    std::vector<std::string> dropped;
    Files::onUnreadable([&](const std::string& path) { dropped.push_back(path); });
    const CapturedLog log;
    scene.add<Sprite>("flag.png").setSize({400, 400});
    shoot();
    EXPECT_EQ(dropped, std::vector{update + "flag.png"});
    EXPECT_TRUE(log.hasDiagnostic("flag.png"));
    // The handler refers to the local list, so it is removed before the list goes out of scope.
    Files::onUnreadable({});
}

} // namespace
} // namespace sortie
