/*
 * Checks that PicturesAhead keeps the picture files a layout names in memory until cleared, within
 * a byte budget. The tests compare its byte count with the picture sizes. They also watch textures
 * through weak pointers: what it holds survives Texture::releaseUnused, and what nothing holds
 * expires there.
 */
#include "engine/ui/PicturesAhead.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "tests/ui/UiFixture.h"

namespace sortie {
namespace {

/// A square picture file of that side, which takes side * side * 4 bytes.
void writePicture(const std::string& name, int side) {
    const Bitmap plain{side, side, std::vector<std::uint8_t>(std::size_t{4} * side * side, 200)};
    plain.savePng(Files::writableFolder() + name);
    Files::purgeCache();
}

// Loads the picture if need be but hands back no share in it, so the test itself keeps nothing
// alive.
std::weak_ptr<Texture> cached(std::string_view name) {
    return Texture::load(name);
}

class PicturesAheadTest : public UiTest {
protected:
    PicturesAheadTest() { forgetPictures(); }
};

TEST_F(PicturesAheadTest, HoldsWhatALayoutNamesThroughItsPartsAndStylesUntilCleared) {
    for (const char* name : {"page.png", "frame.png", "pressed.png", "glyph.png"}) writePicture(name, 16);
    write("parts/card", R"(<panel name="card" bg="frame.png"><param icon=""/><image src="$icon"/></panel>)");
    write("page", R"(<layout><style name="pressed" src="pressed.png"/>
        <image src="page.png"/><card icon="glyph.png"/><image style="pressed"/>
        <image src="https://example.com/not-a-picture.png"/><image src="code-sets-this-one.png"/></layout>)");
    // What is no picture file is left for the screen, without a diagnostic.
    PicturesAhead ahead;
    ahead.addLayout("page");
    // Four pictures of 16 * 16 * 4 = 1024 bytes, one of them named through the part's parameter
    // and one through a style; the web address and the missing file add nothing.
    EXPECT_EQ(ahead.bytes(), 4u * 16 * 16 * 4);

    const std::weak_ptr<Texture> page = cached("page.png"), glyph = cached("glyph.png");
    Texture::releaseUnused();
    EXPECT_FALSE(page.expired() || glyph.expired()) << "held through a release";
    ahead.clear();
    EXPECT_EQ(ahead.bytes(), 0u);
    Texture::releaseUnused();
    EXPECT_TRUE(page.expired()) << "let go once cleared";
}

TEST_F(PicturesAheadTest, LeavesWhatWouldPassItsBudgetAndHoldsEachPictureOnce) {
    writePicture("large.png", 64);
    writePicture("small.png", 8);
    write("page", R"(<layout><image src="small.png"/><image src="large.png"/><image src="small.png"/></layout>)");
    // The budget is 16383 bytes, one short of large.png. small.png is asked for three times but
    // counts its 256 bytes once.
    PicturesAhead ahead(64 * 64 * 4 - 1);
    ahead.addLayout("page");
    ahead.addPicture("small.png");
    EXPECT_EQ(ahead.bytes(), 8u * 8 * 4);
    const std::weak_ptr<Texture> large = cached("large.png"), small = cached("small.png");
    Texture::releaseUnused();
    EXPECT_TRUE(large.expired());
    EXPECT_FALSE(small.expired());
}

} // namespace
} // namespace sortie
