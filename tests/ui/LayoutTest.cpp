/*
 * Loads small layouts written as XML and compares the resulting boxes, texts and diagnostics with
 * expected values. show puts the XML on the stage, and the checks then look widgets up by name or
 * path. Boxes are x, y, width and height, with y growing upwards from the lower left. Several
 * tests change a text, a placement or the screen size and read the boxes again at once, without a
 * tick. The last test turns HTML into plain text and uses no stage.
 */
#include "engine/core/Strings.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageText.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/UiFixture.h"

#include <filesystem>

namespace sortie {
namespace {

using LayoutTest = UiTest;

// A hidden panel gives up its room unless keep holds it, and a floating one takes none, so in that
// row a begins at 20, right after the kept panel.
TEST_F(LayoutTest, SizesAndPlaces) {
    // The layout is 400 by 300. With size 100, margin 10 and y=-5 at the top right, x is 400 - 10
    // - 100 = 290 and y is 300 - 10 - 100 - 5 = 185. The around row has 392 inside its padding;
    // four tens and three gaps of 8 leave 328, or 82 a panel, half of it on either side, so a
    // starts at 4 + 41 = 45.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<panel name="a" size="100 50"/>)", {150, 125, 100, 50}},
        {R"(<panel name="a" size="100" at="top-right" margin="10" y="-5"/>)", {290, 185, 100, 100}},
        {R"(<panel name="a" w="50%-20" h="fill" margin="10 0" at="left"/>)", {0, 10, 180, 280}},
        {R"(<panel name="a" size="20" at="25% 100"/>)", {90, 90, 20, 20}},
        {R"(<panel name="a" pad="10"><panel size="fill"/><panel size="40 20"/></panel>)", {170, 130, 60, 40}},
        {R"(<panel name="a" size="900" max-w="100%-40" max-h="100"/>)", {20, 100, 360, 100}},
        {R"(<row size="fill" gap="10"><panel w="80"/><panel w="fill"/><panel name="a" w="fill*2" h="10" at="top"/></row>)",
         {200, 290, 200, 10}},
        {R"(<column size="fill" align="left" justify="end"><panel name="a" size="10"/><panel size="30"/></column>)",
         {0, 30, 10, 10}},
        {R"(<row w="fill" justify="between"><panel size="10"/><panel name="a" size="10"/><panel size="10"/></row>)",
         {195, 145, 10, 10}},
        {R"(<row w="fill" justify="around" gap="8" pad="0 4"><panel name="a" size="10"/><panel repeat="3" size="10"/></row>)",
         {45, 145, 10, 10}},
        {R"(<row at="left"><panel size="10" visible="false"/><panel size="20" visible="false" keep="true"/>
              <panel size="99" float="true"/><panel name="a" size="20"/></row>)",
         {20, 140, 20, 20}},
        {R"(<grid size="fill" columns="2" gap="20" justify="center"><panel repeat="2" size="50"/>
              <panel name="a" w="fill" h="50"/></grid>)",
         {105, 180, 190, 50}},
    };
    for (const auto& [xml, box] : cases)
        EXPECT_EQ(show("<layout size='400 300'>" + xml + "</layout>").widget("a").screenBox(), box) << xml;
}

TEST_F(LayoutTest, FillsHandOnWhatTheirLimitsKeepThemFromTaking) {
    // A fill held to a limit drops out and the rest is shared again by weight. In the third case
    // the first panel would get 160 of 400 but stops at 100, and the remaining 300 is split 1 to
    // 2, giving a 200. In the last, 360 is left after the gaps; the minimum of 250 leaves 110, so
    // the others get 55 each and neither maximum comes into play.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<column size="fill"><panel w="10" h="fill" max-h="50"/><panel name="a" w="10" h="fill"/></column>)",
         {195, 0, 10, 250}},
        {R"(<row size="fill"><panel w="fill" min-w="300" h="10"/><panel name="a" w="fill" h="10"/></row>)",
         {300, 145, 100, 10}},
        {R"(<row size="fill"><panel w="fill*2" max-w="100" h="10"/><panel w="fill" h="10"/>
              <panel name="a" w="fill*2" h="10"/></row>)",
         {200, 145, 200, 10}},
        {R"(<row size="fill" gap="20"><panel w="fill" max-w="50%" h="10"/><panel name="a" w="fill" max-w="100" h="10"/>
              <panel w="fill" min-w="250" h="10"/></row>)",
         {75, 145, 55, 10}},
    };
    for (const auto& [xml, box] : cases)
        EXPECT_EQ(show("<layout size='400 300'>" + xml + "</layout>").widget("a").screenBox(), box) << xml;
}

TEST_F(LayoutTest, FollowsTextsAndTheScreenAtOnce) {
    Layout& root = show(R"(<layout><column name="box" at="top" w="300">
        <label name="text" w="fill" wrap="true"/><label name="tight" w="60"/><panel name="last" size="10"/></column></layout>)");
    const float before = root.widget("last").screenBox().y, line = root.label("text").height();
    root.label("text").setText("one two three four five six seven eight nine ten eleven twelve");
    EXPECT_GT(root.label("text").height(), 2 * line);
    // The column hangs from the top, so the panel below sinks by exactly what the text gained.
    EXPECT_FLOAT_EQ(root.widget("last").screenBox().y, before - (root.label("text").height() - line));
    EXPECT_LT(root.label("tight").setText("far too long for it").textScale(), 0.5f);
    for (const float height : {1000.f, 1700.f}) {
        stage.setVisibleSize({750, height});
        EXPECT_EQ(root.widget("box").screenBox().top(), height);
    }
}

TEST_F(LayoutTest, WhatCodeSetsSurvivesArrangement) {
    Layout& root = show(R"(<layout><panel name="a" at="top" size="fill 10"/><panel name="b" at="top" size="10"/>
        <panel name="host" size="200"/></layout>)");
    Widget &a = root.widget("a"), &b = root.widget("b");
    a.setWidth(100).setX(7);
    b.reparentInPlace(root.widget("host"));
    const Vec2 inHost = b.position();
    Widget& made = root.add<Widget>(Size{5, 5});
    stage.setVisibleSize({750, 1600});
    // x is the middle of the panel: 7 - 50 = -43. Its y still follows the screen, 1600 - 10 =
    // 1590.
    EXPECT_EQ(a.boundingBox(), Rect(-43, 1590, 100, 10)) << "x and width are code's, y still the layout's";
    EXPECT_EQ(b.position(), inHost);
    EXPECT_EQ(made.position(), Vec2());
    a.resetPlacement();
    EXPECT_EQ(a.boundingBox(), Rect(0, 1590, 750, 10));
}

TEST_F(LayoutTest, PartsTakeParametersSlotsAndStyles) {
    write("parts/frame", R"(<column name="frame"><param title="" w="50"/><style name="big" font-size="40"/>
        <label if="$title" name="title" style="big" text="${title}s $$5"/><panel name="body" w="$w"><slot/></panel>
        <row name="foot"><slot name="foot"><label name="fallback"/></slot></row></column>)");
    // The name given here replaces frame. $title and $w take these values over the param defaults,
    // and $$ stands for one dollar sign. Children without a slot go into the unnamed one, the
    // buttons into foot, with $i counting from 1.
    Layout& root = show(R"(<layout><frame name="one" title="Item" w="80"><label name="inner"/>
        <button repeat="2" name="btn$i" slot="foot" tap="btnGet_baseButton_$i"/></frame><frame name="two"/></layout>)");
    EXPECT_EQ(root.label("one/title").text(), "Items $5");
    EXPECT_EQ(root.label("one/title").fontSize(), 40);
    EXPECT_EQ(root.widget("one/body").width(), 80);
    EXPECT_EQ(root.label("inner").parent()->name(), "body");
    EXPECT_EQ(root.button("one/foot/btn2").callbackName(), "btnGet_baseButton_2");
    EXPECT_EQ(root.button("btn2").callbackType(), "Touch");
    // A filled slot drops its fallback, and an empty title fails the if, so that label is not made
    // at all.
    EXPECT_FALSE(findPath(root, "one/fallback") || findPath(root, "two/title"));
    EXPECT_TRUE(findPath(root, "two/fallback"));
}

TEST_F(LayoutTest, CopiesOfATemplateArrangeByThemselves) {
    Layout& root = show(R"(<layout><list name="list" size="300 100"><template name="item" w="fill" h="40" flow="row">
        <label name="text"/><panel name="after" size="10"/></template></list></layout>)");
    EXPECT_FALSE(root.find("item"));
    auto& list = root.get<ListView>("list");
    Widget &first = list.pushItem(), &second = list.pushItem();
    Widget& middle = list.insertItem(root.instantiate("item"), 1);
    first.label("text").setText("Hello");
    EXPECT_EQ(first.widget("after").boundingBox().x, first.label("text").width());
    EXPECT_EQ(second.widget("after").boundingBox().x, 0);
    // Three items of 40 make 120, stacked from the top, so the inserted one lies at 40. The view
    // of 100 leaves a scroll range of 20.
    EXPECT_EQ(middle.boundingBox(), Rect(0, 40, 300, 40));
    EXPECT_EQ(list.scrollRange().y, 20);
    EXPECT_EQ(root.cloneWidget()->get<ListView>("list").items().size(), 3u);
}

TEST_F(LayoutTest, ARegisteredElementStandsInTheMiddleOfItsPanel) {
    registerElement("test-marker", [](const LayoutElement& element) {
        auto node = makeNode();
        node->setName(element.string("label"));
        return node;
    });
    Layout& root = show("<layout><test-marker name='place' label='made' size='40' at='bottom-left'/></layout>");
    // The panel around the element takes name, size and at, while the factory reads label, hence
    // the path place/made. The middle of a 40 square in the corner is 20, 20.
    EXPECT_EQ(root.get<Node>("place/made").worldPosition(), Vec2(20, 20));
}

TEST_F(LayoutTest, BadInputNamesTheFileAndNeverCrashes) {
    // Nesting 5000 deep, like a layout that includes itself nine times over, has to be cut short
    // with a diagnostic.
    std::string deep;
    for (int level = 0; level < 5000; ++level) deep = "<panel>" + deep + "</panel>";
    const std::pair<std::string, std::string> cases[] = {
        {"<layout>\n<panel></layout>", "under_test.xml:2"},
        {"", "under_test.xml"},
        {deep, "too deeply"},
        {"<layout><include repeat='9' layout='under_test'/></layout>", "too deeply"},
        {"<layout><include layout='../../secret'/></layout>", "there is no"},
        {"<layout>\n\n<lable/></layout>", "under_test.xml:3: <lable>"},
        {"<layout><label colour='red'/></layout>", "no attribute \"colour\""},
        {"<layout><label color='nope'/></layout>", "not a colour"},
        {"<layout><label style='nope'/></layout>", "style \"nope\""},
        {"<layout><style name='a' style='a'/><label style='a'/></layout>", "builds on itself"},
        {"<layout><panel w='wide' at='nowhere' pad='1 2 3'/></layout>", "not a number"},
        {"<layout><label text='$nope'/></layout>", "no parameter"},
        {"<layout><label text='\xff\xfe'/></layout>", "UTF-8"},
        {"<layout><image src='no/such.png'/></layout>", "no/such.png"},
        {"<layout><timeline><track node='x' y='5'/></timeline></layout>", "no node \"x\""},
    };
    for (const auto& [xml, expected] : cases) {
        // A fresh log for each case keeps an earlier diagnostic from satisfying this one.
        const CapturedLog log;
        show(xml).removeFromParent();
        EXPECT_TRUE(log.hasDiagnostic(expected)) << expected << ": " << Strings::join(log.diagnostics(), "; ");
    }
}

TEST_F(LayoutTest, AMissGivesALastingStandIn) {
    Layout& root = show("<layout><image name='picture'/></layout>");
    const CapturedLog log;
    Label& missing = root.label("nope");
    stage.tick();
    EXPECT_FALSE(missing.setText("harmless").inScene());
    root.button("picture").setText("harmless");
    EXPECT_TRUE(log.hasDiagnostic("no widget \"nope\" in layouts/under_test.xml"));
    EXPECT_TRUE(log.hasDiagnostic("is a <image>"));
}

TEST_F(LayoutTest, TimelinesPlayRangesOnCopiesAndKeepTheLayoutsPlace) {
    Layout& root = show(R"(<layout><panel name="host" size="fill"><panel name="dot" size="10" at="top"/></panel>
        <timeline fps="40"><track node="dot" y="0:0 20:-100 40:0" opacity="0:0 10:255"/><event frame="20" name="low"/>
        </timeline></layout>)");
    Widget& copy = root.addChild(root.widget("host").cloneWidget());
    std::string heard;
    const Timeline timeline = Timeline::load("under_test");
    copy.run(timeline.play({.to = 20,
                            .speed = 2,
                            .onLastFrame = [&] { heard += "end "; },
                            .onEvent = [&](const std::string& name) { heard += name + " "; }}));
    // 20 frames at 40 a second and double speed take 0.25 s, so 0.3 s passes the end. The event on
    // the last frame is heard before the end callback.
    stage.advance(0.3);
    EXPECT_EQ(heard, "low end ");
    // The track is added to the layout's place: on a screen 1334 high the middle of dot is at
    // 1329, and frame 20 takes off 100. Playing on the copy leaves the original where it was.
    EXPECT_EQ(copy.widget("dot").y(), 1229);
    EXPECT_EQ(root.widget("host/dot").y(), 1329);

    timeline.showFrame(root.widget("host"), 10);
    stage.setVisibleSize({750, 1000});
    // 995 is the layout's new place at height 1000, and frame 10 is halfway to -100.
    EXPECT_EQ(root.widget("host/dot").y(), 945);

    // A round of frames 30 to 40 lasts 0.25 s, so two seconds would hold eight; removing the
    // layout inside the callback must end the loop after three.
    int rounds = 0;
    root.run(timeline.play({.from = 30, .loop = true, .onLastFrame = [&] {
                                if (++rounds == 3) root.removeFromParent();
                            }}));
    stage.advance(2);
    EXPECT_EQ(rounds, 3);
}

TEST_F(LayoutTest, EveryShippedLayoutLoadsWithoutADiagnostic) {
    const std::filesystem::path folder = Files::programFolder() + "res/layouts";
    int loaded = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // A part needs its parameters, and is loaded by the layouts that include it.
        if (file.path().extension() != ".xml" || file.path().parent_path().filename() == "parts") continue;
        stage.scene().addChild(Layout::load(file.path().lexically_relative(folder).string())).removeFromParent();
        stage.tick();
        ++loaded;
    }
    // Without this, a folder with nothing to load would pass.
    EXPECT_GT(loaded, 0);
}

// The title, comments, styles and scripts drop out, runs of white space become one space, and
// character references are decoded, while a lone ampersand stays. A < inside the script opens no
// tag, and the unfinished tag at the end is dropped.
TEST(PageText, KeepsWhatABrowserWouldShow) {
    EXPECT_EQ(pageText("<html><title>x</title><STYLE>p{}</STYLE><h1>Terms</h1><!-- <p>no --><p>A  &amp;\n B&#x4e2d; & C"
                       "<ul><li>one<li>two</ul><script>if (a<b) {}</script><unfinished"),
              "Terms\n\nA & B中 & C\n\n• one\n• two");
}

} // namespace
} // namespace sortie
