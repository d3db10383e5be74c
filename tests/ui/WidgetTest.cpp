/*
 * Drives buttons, tables, grids and edit boxes through simulated input and checks what their
 * callbacks hear and where their content ends up. Layouts come from show, touches from tap and
 * swipe, and stage.advance lets motion run on. Several handlers change or remove the very widget
 * that called them, so a callback has to survive until it returns. scrolled measures the distance
 * from the start of a list, while contentOffset is the place of the content's lower left corner.
 */
#include "tests/ui/UiFixture.h"

namespace sortie {
namespace {

using WidgetTest = UiTest;

constexpr std::string_view tableXml = R"(<layout><table name="list" size="300 400" at="bottom-left">
    <template name="cell" w="fill" h="100"><label name="text"/><button name="go" at="right" size="80"/></template>
    </table></layout>)";

TEST_F(WidgetTest, AButtonMayRemoveItsOwnScreen) {
    Layout& root = show("<layout><button name='close'/></layout>");
    const Handle<Layout> handle = root;
    const auto clicks = std::make_shared<int>();
    root.button("close").onClick([&root, clicks] {
        // Replaces the handler while it runs; clicks is still used afterwards, so the running
        // function must stay alive to its end.
        root.button("close").onClick({});
        root.removeFromParent();
        ++*clicks;
    });
    tap(root.button("close"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(WidgetTest, TouchPhasesAndClicks) {
    Layout& root = show("<layout><button name='a' scale='2'/></layout>");
    Button& button = root.button("a");
    std::string heard;
    button.onTouch([&](TouchPhase phase, const Touch&) { heard += "bmec"[static_cast<int>(phase)]; });
    button.onClick([&] { heard += '!'; });
    root.onClick([&] { heard += '_'; });
    const Vec2 point = button.screenBox().center();
    Input& input = stage.input();

    tap(button.setBright(false));
    EXPECT_EQ(std::exchange(heard, ""), "be!");
    input.touchDown(point);
    // Letting go at another point is heard as a move and then a cancel, with no click.
    input.touchUp({1, 1});
    EXPECT_EQ(std::exchange(heard, ""), "bmc") << "released elsewhere";
    input.touchDown(point, 0);
    input.touchDown(point, 1);
    input.touchUp(point, 1);
    input.touchUp(point, 0);
    EXPECT_EQ(std::exchange(heard, ""), "bbee!") << "only the first finger clicks";
    input.touchDown(point);
    // Disabling mid-touch still ends the touch but gives no click. The tap after it is heard by
    // neither the button nor the layout behind.
    button.setEnabled(false);
    input.touchUp(point);
    tap(button);
    EXPECT_EQ(std::exchange(heard, ""), "be") << "disabled while held, and then a shield";
    tap(button.setEnabled(true).setSwallowTouches(false));
    EXPECT_EQ(heard, "be!_");
    EXPECT_EQ(button.scale(), 2);
}

TEST_F(WidgetTest, TenThousandRowsBuildOnlyTheCellsInView) {
    auto& list = show(tableXml).get<RecyclingTable>("list");
    std::set<const Widget*> cells;
    int fills = 0;
    list.setItems(10'000, [&](Widget& cell, int index) {
        cells.insert(&cell);
        ++fills;
        cell.label("text").setText(index);
    });
    EXPECT_EQ(fills, 4);
    // 10'000 rows of 100 make 1'000'000. The list starts at its top, so the offset is the view's
    // 400 less that height.
    EXPECT_EQ(list.contentOffset(), Vec2(0, 400 - 1'000'000));
    list.setContentOffset({0, -50});
    EXPECT_FALSE(list.cellAt(0));
    EXPECT_EQ(list.cellAt(9999)->label("text").text(), "9999");
    EXPECT_EQ(list.cellAt(9999)->screenBox(), Rect(0, -50, 300, 100));
    // At -50 five rows show in part or whole, so one cell joins the four that are reused.
    EXPECT_EQ(cells.size(), 5u);
}

TEST_F(WidgetTest, AListMayBeReloadedOrRemovedFromItsOwnCell) {
    Layout& root = show(tableXml);
    auto& list = root.get<RecyclingTable>("list");
    std::vector<int> rows{1, 2, 3, 4, 5, 6};
    list.setSource([&] { return static_cast<int>(rows.size()); },
                   [&](Widget& cell, int index) {
                       cell.label("text").setText(rows.at(index));
                       cell.button("go").onClick([&, index] {
                           rows.erase(rows.begin() + index);
                           list.reload();
                       });
                   });
    list.scrollToEnd();
    // Row last is removed from inside its own cell's button, four times, leaving rows 0 and 1.
    for (int last = 5; last >= 2; --last) tap(list.cellAt(last)->button("go"));
    EXPECT_EQ(list.cellAt(0)->screenBox().top(), 400) << "a short list stands at the top";
    EXPECT_EQ(list.content().childCount(), 2u);
    const Handle<Layout> handle = root;
    list.onCellTouched([&](Widget&, int) {
        list.setItems(0, {});
        root.removeFromParent();
    });
    // The middle of the cell, at x 150, misses the button, which begins at 220, so the cell hears
    // the tap.
    tap(*list.cellAt(1));
    EXPECT_FALSE(handle);
}

TEST_F(WidgetTest, AFlingCoastsBouncesAndClicksNothing) {
    auto& list = show(tableXml).get<RecyclingTable>("list");
    std::string heard;
    list.setItems(100, [&](Widget& cell, int) { cell.button("go").onClick([&] { heard += '!'; }); });
    list.onCellPressed([&](Widget&, int) { heard += 'v'; }).onCellReleased([&](Widget&, int) { heard += '^'; });
    list.onCellTouched([&](Widget&, int) { heard += 't'; });
    swipe({260, 150}, {0, 100});
    const float released = list.scrolled().y;
    stage.advance(3);
    EXPECT_EQ(released, 100);
    EXPECT_GT(list.scrolled().y, 250);
    EXPECT_FALSE(list.moving());

    list.scrollToStart();
    swipe({50, 350}, {0, -200});
    EXPECT_LT(list.scrolled().y, 0);
    stage.advance(1);
    EXPECT_EQ(list.scrolled().y, 0);
    // Over both swipes one cell is pressed and released, but no cell touch and no button click is
    // heard.
    EXPECT_EQ(heard, "v^");

    list.setDragEnabled(false);
    swipe({50, 50}, {0, 200});
    EXPECT_EQ(list.scrolled().y, 0);
}

TEST_F(WidgetTest, TheScrollListenerHearsCodeAndMayScroll) {
    auto& list = show(tableXml).get<RecyclingTable>("list");
    list.setItems(100, {});
    int events = 0;
    list.onScroll([&] {
        ++events;
        if (list.scrolled().y > 500) list.scrollTo({0, 500});
    });
    list.reload();
    list.scrollToEnd();
    // reload moves nothing. scrollToEnd gives the first event at 9600, and the listener's own
    // scrollTo gives the second, where 500 is not above 500 and the nesting stops.
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(list.cellAt(5));
    list.setItems(200, {});
    EXPECT_EQ(list.scrolled().y, 500);
}

TEST_F(WidgetTest, GridsWrapAndPage) {
    Layout& root =
        show(R"(<layout><tiles name="grid" size="340 200" gap="10" at="top-left"><template size="100"/></tiles>
        <tiles name="pager" size="200" direction="horizontal" paged="true" at="bottom-left"><template size="fill"/></tiles>
        </layout>)");
    auto &grid = root.get<RecyclingGrid>("grid"), &pager = root.get<RecyclingGrid>("pager");
    grid.setItems(7, {});
    // Three tiles and two gaps take 320 of 340, leaving 10 at either side, so the second column
    // begins at 10 + 110 = 120. Seven tiles need three rows, 3 * 100 + 2 * 10 = 320.
    EXPECT_EQ(grid.cellAt(4)->screenBox(), Rect(120, 1334 - 210, 100, 100));
    EXPECT_EQ(grid.contentSize().height, 320);

    std::vector<int> settled;
    pager.setItems(3, {});
    pager.onPageSettled([&](int page) { settled.push_back(page); });
    pager.scrollToPage(1, false);
    for (int turn = 0; turn < 2; ++turn) {
        swipe({150, 100}, {-60, 0});
        stage.advance(1);
    }
    // The first swipe goes from page 1 to 2; the second pulls past the last page, falls back and
    // settles on 2 again.
    EXPECT_EQ(settled, (std::vector{2, 2}));
    EXPECT_EQ(pager.contentOffset().x, -400);
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndWaitsForTheInputMethod) {
    auto& box = show("<layout><edit-box name='box' max-length='4'/></layout>").get<EditBox>("box");
    std::vector<std::string> changes;
    box.setText("a").onChanged([&](const std::string& text) { changes.push_back(text); });
    tap(box);
    stage.input().compose("wang");
    stage.input().key({Key::Backspace, true});
    stage.input().type("王\n牌手");
    stage.input().type("x");
    stage.input().key({Key::Home, true});
    stage.input().key({Key::Delete, true});
    // Composing reports nothing, and Backspace meanwhile leaves the a alone. The newline becomes a
    // space, the fifth character is dropped, and x finds the box full, so one change is reported
    // before Delete takes the a.
    EXPECT_EQ(changes, (std::vector<std::string>{"a王 牌", "王 牌"}));
    stage.input().touchDown({1, 1});
    EXPECT_FALSE(box.focused());
}

} // namespace
} // namespace sortie
