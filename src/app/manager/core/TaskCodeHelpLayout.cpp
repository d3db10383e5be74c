/*
 * Places nodes in rows and works out which part of a list is in view. The row routines add up
 * scaled widths and write x positions, and some resize the parent or frame to fit. The list
 * routines measure through `ListAxis`, which reduces a horizontal or vertical list to one
 * direction, and they take the cells to be equally long.
 */
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace sortie::TaskCodeHelp {
namespace {

float scaledWidth(const Node& node) {
    return node.width() * node.scaleX();
}

float roomOf(const Node& node) {
    return node.visible() ? scaledWidth(node) : 0;
}

void setWidth(Node& node, float width) {
    if (auto* widget = dynamic_cast<Widget*>(&node))
        widget->setWidth(width);
    else
        node.setSize({width, node.height()});
}

// A list measured along the way that it scrolls.
struct ListAxis {
    explicit ListAxis(const ScrollView& list)
        : vertical(list.direction() != ScrollDirection::Horizontal),
          content(vertical ? list.contentSize().height : list.contentSize().width),
          view(vertical ? list.height() : list.width()), scrolled(vertical ? list.scrolled().y : list.scrolled().x) {
        // Content is stretched to fill the view, but the cells are not.
        if (auto* cells = dynamic_cast<const RecyclingView*>(&list); cells && cells->count() > 0 && content <= view) {
            // In a vertical list y grows upwards, so the lower edge of the last cell tells how
            // much is unused. With a view of 400 and three cells of 100, that edge is at 100 and
            // `filled` is 300.
            const Rect last = cells->cellBox(cells->count() - 1);
            filled = vertical ? content - last.y : last.right();
        }
    }
    // Must be declared before the lengths, whose initialisers read it.
    bool vertical;
    float content, view, scrolled;
    float filled = content;
};

} // namespace

// Hidden nodes count here too. Widths 40 and 60 put the middles at 20 and 70 and make the parent
// 100 wide.
void handleCenter(const std::vector<Node*>& nodes) {
    float x = 0;
    for (Node* node : nodes) {
        node->setAnchor({0.5, 0.5}).setX(x + scaledWidth(*node) / 2);
        x += scaledWidth(*node);
    }
    if (!nodes.empty() && nodes.front()->parent()) setWidth(*nodes.front()->parent(), x);
}

void handleCenterWithoutChangingParent(const std::vector<Node*>& nodes) {
    if (nodes.empty() || !nodes.front()->parent()) return;
    float x = nodes.front()->parent()->width() / 2;
    for (const Node* node : nodes) x -= roomOf(*node) / 2;
    for (Node* node : nodes) {
        node->setX(x + node->anchor().x * roomOf(*node));
        x += roomOf(*node);
    }
}

// `x` runs from the frame's left edge. Widths 40 and 60 with a gap of 8 start at 8 and 56, and the
// frame becomes 124 wide.
void centerAlignment(Node& frame, const std::vector<Node*>& nodes, float gap, std::optional<float> margin) {
    std::vector<IconPosition> beside;
    float x = margin.value_or(gap);
    for (Node* node : nodes) {
        if (!node->visible()) continue;
        node->setAnchor({0, 0.5});
        if (node->parent() == &frame)
            node->setX(x);
        else if (node->parent() == frame.parent())
            beside.push_back({node, x});
        else
            diagnostic("{} is neither in nor beside {}", node->name(), frame.name());
        x += scaledWidth(*node) + gap;
    }
    setWidth(frame, x - gap + margin.value_or(gap));
    // Siblings wait until here because the frame's left edge depends on its final width.
    for (const auto& [node, pX] : beside) node->setX(frame.x() - frame.anchor().x * frame.width() + pX);
}

std::vector<IconPosition> getPosList(const std::vector<Node*>& nodes) {
    std::vector<IconPosition> icons;
    for (Node* node : nodes) {
        // Changing the anchor must not move the icon: x 10 with anchor 0 and width 40 becomes x
        // 30.
        const float middle = node->x() + (0.5f - node->anchor().x) * scaledWidth(*node);
        node->setAnchor({0.5, node->anchor().y}).setX(middle);
        icons.push_back({node, middle});
    }
    return icons;
}

void setIconPosition(std::vector<IconPosition> icons) {
    std::ranges::stable_sort(icons, {}, &IconPosition::pX);
    // Spacing and middle come from the full row, so hidden icons are dropped only afterwards.
    // Icons at 100, 200 and 300 with one hidden end at 150 and 250. The first two set the spacing
    // for the whole row.
    const float spacing = icons.size() > 1 ? icons[1].pX - icons[0].pX : 0;
    float middle = 0;
    for (const IconPosition& icon : icons) middle += icon.pX / icons.size();
    std::erase_if(icons, [](const IconPosition& icon) { return !icon.node || !icon.node->visible(); });
    for (size_t index = 0; index < icons.size(); ++index)
        icons[index].node->setX(middle + (index - (icons.size() - 1) / 2.f) * spacing);
}

void setChildrenVisible(Node& node, const std::optional<std::set<std::string>>& names, bool visible) {
    for (Node* child : node.children()) {
        if (names && names->contains(child->name()) != visible) continue;
        child->setVisible(visible);
        if (names) visible ? child->resume() : child->pause();
    }
    visible ? node.resume() : node.pause();
}

void createRankPlayerCell(Widget& cell, const Value& player, Int rank, bool isSelf) {
    Seams::createPlayerCell(cell, player);
    if (Node* plate = cell.find("img_playerBG")) plate->setColor(Colors::ofRank(rank, isSelf));
}

void reloadList(RecyclingView& list) {
    list.reload();
}

float getOffset(const ScrollView& list, int index, int count, bool centre) {
    const ListAxis axis(list);
    const float cell = count > 0 ? axis.content / count : 0;
    const float centred = (axis.view + cell) / 2;
    // `index * cell` is the far edge of the cell. With ten cells of 100 and a view of 400, cell 6
    // gives 600 - 250 = 350, which brings its middle, 550, to the middle of the view. Cell 9 would
    // give 650 and is held to the last offset, 600.
    float offset = index * cell < (centre ? centred : axis.view) ? 0 : index * cell - centred;
    if (count > 0 && (axis.content > axis.view || centre)) offset = std::min(offset, axis.content - axis.view);
    return axis.vertical ? axis.content - axis.view - offset : offset;
}

void setOffset(ScrollView& list, int index, int count, bool centre) {
    const float offset = getOffset(list, index, count, centre);
    list.setContentOffset(ListAxis(list).vertical ? Vec2{0, -offset} : Vec2{-offset, 0});
}

CellRange getShownCellsIndexRange(const ScrollView& list, int count) {
    const ListAxis axis(list);
    if (count <= 0 || axis.filled <= 0) return {};
    // Divides the filled length, as stretched content would make the cells seem longer than they
    // are. The range can pass `count` when the cells do not fill the view.
    const float cell = axis.filled / count;
    return {axis.scrolled / cell, (axis.scrolled + axis.view) / cell};
}

HiddenTabs showStripArrows(const ScrollView& strip, int count, Node& leftArrow, Node& rightArrow) {
    constexpr float leftSlack = 0.12f, rightSlack = 0.22f, endSlack = 1;
    const CellRange shown = getShownCellsIndexRange(strip, count);
    const float scrolled = strip.scrolled().x;
    leftArrow.setVisible(scrolled > endSlack);
    rightArrow.setVisible(scrolled < strip.scrollRange().x - endSlack);
    // A view from 2.9 to 6.5 gives ceil(3.02) - 1 = 3 and floor(6.72) = 6, so tabs 0 to 2 and
    // those from 6 on count as hidden.
    return {std::clamp(static_cast<int>(std::ceil(shown.first + leftSlack)) - 1, 0, count),
            std::clamp(static_cast<int>(std::floor(shown.last + rightSlack)), 0, count)};
}

} // namespace sortie::TaskCodeHelp
