/*
 * Keeps a queue of lines and writes it afresh into a fixed column of labels at each call. The
 * labels are made by the first call, and having none is what marks the console as not yet open.
 */
#include "tool/DebugConsole.h"

#include "app/sdk/StateRegistry.h"
#include "engine/host/Host.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

#include <deque>

namespace sortie::DebugConsole {
namespace {

constexpr float lineHeight = 25;
constexpr double fadeSeconds = 2;

/// The lines of the debug console and the labels that show them.
struct Console {
    std::deque<std::string> lines;
    /// Top row first; the last one stays empty.
    std::vector<Handle<Label>> rows;
};
Console console;
const StateEntry entry{"DebugConsole", console, StateScope::run};

void open() {
    Layout& panel = stage().pushScene(makeNode(), fadeSeconds).addChild(Layout::load("DebugConsole"));
    panel.button("btn_exit").onClick(host::quit);
    // At a height of 800 this is 31, and the loop makes 32 rows, 0 to 31.
    const int rowCount = static_cast<int>(stage().visibleSize().height / lineHeight - 1);
    for (int row = 0; row <= rowCount; ++row)
        console.rows.emplace_back(panel.widget("pnl_lines").addChild(panel.instantiate("line")).label("lbl_line"));
}

} // namespace

void say(const Value& text) {
    if (console.rows.empty()) open();
    console.lines.push_back(text.toText("nil"));
    // Keeps at most one line fewer than there are rows: with 32 rows, the 32nd line pushes out the
    // first.
    if (console.lines.size() >= console.rows.size()) console.lines.pop_front();
    for (std::size_t row = 0; row < console.lines.size(); ++row) console.rows[row]->setText(console.lines[row]);
}

} // namespace sortie::DebugConsole
