// A page with every widget, whose status line says what was last done to one.
#include "engine/ui/Theme.h"
#include "engine/ui/WebView.h"
#include "engine/ui/Widgets.h"
#include "tools/drive/Command.h"

namespace sortie::drive {
namespace {

// Handlers keep their own copy of `say`, since the caller's `std::function` is a temporary that
// ends with the call. They hold `page` by reference, so they must not outlive it.
void wireControls(Layout& page, const std::function<void(std::string)>& say) {
    page.get<RichText>("rich").addRun("Rich ").addRun("amber 琥珀", Theme::color("amber"), 1.2f).addRun(" text");
    // Visits the whole tree, so a button added to the layout reports its name without further
    // code. The cast gives null for other nodes, which are skipped.
    page.forEachInTree([&](Node& node) {
        if (auto* button = dynamic_cast<Button*>(&node)) button->onClick([=] { say(button->name()); });
    });
    // The popup becomes a child of the scene, not of the page. Capturing it by reference is valid
    // after this handler returns, because the reference names the node itself. A tap on `btn_ok`
    // or on the popup removes it.
    page.button("btn_popup").onClick([] {
        Layout& popup = stage().scene().addChild(Layout::load("test/widgets_popup"));
        popup.button("btn_ok").onClick([&popup] { popup.removeFromParent(); });
        popup.onClick([&popup] { popup.removeFromParent(); });
    });
    // Plays the timeline of the page's own layout file and reports when its last frame is reached.
    page.button("btn_icon").onClick([&page, say] {
        page.run(Timeline::load("test/widgets").play({.onLastFrame = [say] { say("spun"); }}));
    });
    page.get<CheckBox>("check").onChanged([say](bool checked) { say(checked ? "ticked" : "cleared"); });
    // One slider drives both bars, so the straight and the radial one can be compared at the same
    // percentage.
    page.get<Slider>("slider").onChanged([&page](double percent) {
        page.bar("bar").setPercent(percent);
        page.bar("radial").setPercent(percent);
    });
    page.get<EditBox>("edit").onChanged([say](const std::string& text) { say("typed " + text); }).onReturn([say] {
        say("entered");
    });
}

void wireLists(Layout& page, const std::function<void(std::string)>& say) {
    auto& table = page.get<RecyclingTable>("table");
    // Cells are reused for other rows, so the filler must set everything that depends on the row,
    // the click handler included. Otherwise a cell would still answer for its former row. Indices
    // start at 0 and texts at 1: index 0 reads "Pilot 1" and reports "go 1".
    table.setItems(10'000, [say](Widget& cell, int index) {
        cell.label("lbl_name").setText(fmt::format("Pilot {}", index + 1));
        cell.button("btn_go").onClick([=] { say(fmt::format("go {}", index + 1)); });
    });
    // Touching the row reports "row", while its button reports "go", which tells the two apart in
    // the status line.
    table.onCellTouched([say](Widget&, int index) { say(fmt::format("row {}", index + 1)); });
    auto& tiles = page.get<RecyclingGrid>("tiles");
    // Index 0 shows 1 and index 49 shows 50.
    tiles.setItems(50, [](Widget& cell, int index) { cell.label("lbl_name").setText(index + 1); });
    tiles.onCellTouched([say](Widget&, int index) { say(fmt::format("tile {}", index + 1)); });
    page.get<PageView>("pages").onPageSettled([say](int index) { say(fmt::format("page {}", index + 1)); });
    page.get<WebView>("web").load("unreachable:terms of service");
}

const Command widgets{"widgets", "", "shows a page with every widget", [](Journey& journey, const Words&) {
                          Layout& page = stage().scene().addChild(Layout::load("test/widgets"));
                          // Refers to the page, which the scene holds after this command has
                          // returned.
                          const auto say = [&page](const std::string& text) { page.label("lbl_status").setText(text); };
                          wireControls(page, say);
                          wireLists(page, say);
                          // Settles last, once the page is filled and wired.
                          journey.settle();
                      }};

} // namespace
} // namespace sortie::drive
