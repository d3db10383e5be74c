/*
 * Puts the scene into words for listings and messages, and judges whether a player could see a
 * node. The listing walks the visible branches and writes a line for each node that has something
 * to tell. Listing and paths take their names from the same place, so a list's cell reads
 * `cell[2]` in both, which is also how a target is written.
 */
#include "tools/drive/Tree.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

#include <fmt/core.h>

namespace sortie::drive {

namespace {

// Cuts only the listing; textOf gives the whole text, so searches are not affected.
constexpr std::size_t longestText = 120;

// A cell sits two levels below its list, hence the grandparent. Index 1 becomes `cell[2]`, as
// targets count from 1; a node that is no cell keeps its own name.
std::string nameOf(const Node& node) {
    const Node* holder = node.parent() ? node.parent()->parent() : nullptr;
    if (const auto* list = dynamic_cast<const RecyclingView*>(holder))
        if (const auto index = list->indexOf(node)) return fmt::format("cell[{}]", *index + 1);
    return node.name();
}

std::string remarksOn(const Widget& widget) {
    std::string remarks;
    if (const auto* image = dynamic_cast<const Image*>(&widget)) remarks += " " + image->pictureName();
    if (const auto* layout = dynamic_cast<const Layout*>(&widget)) remarks += " " + layout->file();
    if (const auto* list = dynamic_cast<const RecyclingView*>(&widget))
        remarks += fmt::format(" {} cells", list->count());
    // A font size of 30 at a scale of 0.8 is reported as "shrunk to 24".
    if (const auto* label = dynamic_cast<const Label*>(&widget); label && label->textScale() < 1)
        remarks += fmt::format(" shrunk to {:.0f}", label->fontSize() * label->textScale());
    if (widget.touchEnabled() && widget.kind() != "button") remarks += " touch";
    if (!widget.enabled()) remarks += " disabled";
    if (!widget.bright()) remarks += " dim";
    if (widget.grey()) remarks += " grey";
    return remarks;
}

std::string describe(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const std::string name = nameOf(node), text = textOf(node);
    std::string line = fmt::format("{}{}<{}>", name, name.empty() ? "" : " ", widget ? widget->kind() : "node");
    // Line breaks are escaped so that each node keeps to one line, and after the cut, so that no
    // escape is split.
    if (!text.empty())
        line += fmt::format(" \"{}\"", Strings::replaceAll(Utf8::prefix(text, longestText), "\n", "\\n"));
    const Rect box = node.screenBox();
    line += fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f})", box.x, box.y, box.width, box.height);
    if (widget) line += remarksOn(*widget);
    return node.opacity() == 0 ? line + " transparent" : line;
}

void appendTree(const Node& node, int depth, std::string& lines) {
    if (!node.visible()) return;
    // A node with no name, text, touch or layout gets no line, but its children are still listed.
    const bool worthALine =
        !nameOf(node).empty() || !textOf(node).empty() || node.touchEnabled() || dynamic_cast<const Layout*>(&node);
    if (worthALine) lines += std::string(depth * 2, ' ') + describe(node) + "\n";
    // The bool adds 1 or 0, so the children of a node left out take its place at the same indent.
    for (const Node* child : node.children()) appendTree(*child, depth + worthALine, lines);
}

} // namespace

std::string describeTree(const Node& root) {
    std::string lines;
    appendTree(root, 0, lines);
    return lines;
}

std::string pathOf(const Node& node) {
    std::string path = nameOf(node).empty() ? describe(node) : nameOf(node);
    // Stops short of the root, which is not part of a path, and passes over unnamed ancestors.
    for (const Node* ancestor = node.parent(); ancestor && ancestor->parent(); ancestor = ancestor->parent())
        if (const std::string name = nameOf(*ancestor); !name.empty()) path = name + "/" + path;
    return path;
}

std::string textOf(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->shownText() : "";
}

std::vector<std::string> textsWithin(const Node& node) {
    std::vector<std::string> texts;
    if (std::string own = textOf(node); !own.empty()) texts.push_back(std::move(own));
    // Visibility is checked for the children only; the node asked about gives its own text even
    // when hidden.
    for (const Node* child : node.children())
        if (child->visible()) std::ranges::move(textsWithin(*child), std::back_inserter(texts));
    return texts;
}

bool canBeSeen(const Node& node) {
    if (!node.shown() || node.displayedColor().a == 0) return false;
    // Inside scroll views the box of the outermost one is judged instead of the node's, so a node
    // scrolled out of sight still counts.
    const Node* outermost = &node;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (dynamic_cast<const ScrollView*>(ancestor)) outermost = ancestor;
    const Rect box = outermost->screenBox();
    // An empty box cannot be placed on or off the screen, so it counts as seen.
    return box.empty() || box.intersects({{0, 0}, stage().visibleSize()});
}

} // namespace sortie::drive
