/*
 * Sets marked-up text as plain labels on a panel inside a block. `create` hands the break segments
 * one by one to a `Typesetter`, which adds up the height in `hei` and places its lines below the
 * panel's origin. Raising the panel by the total then brings them into the block. `exchange` puts
 * such a block where a label stands, and `setOutline` works on the finished labels.
 */
#include "app/manager/util/NewLines.h"

#include "app/lib/text/Markup.h"

#include <algorithm>

namespace sortie::NewLines {
namespace {

// Sets segments one below the other, downwards from the origin of a panel.
struct Typesetter {
    Node& panel;
    float width, fontSize;
    Color color;
    float spacing;
    float hei = 0;

    float measure(std::string_view text) const { return measureText(text, {.size = fontSize}); }

    Label& ttfCreate(const Markup::Run& run) {
        Label& label = panel.add<Label>(run.content, fontSize);
        label.setTextColor(run.style ? run.style->color : color);
        label.setAnchor({});
        return label;
    }

    void addLine(std::span<const Markup::Run> pieces, bool centred) {
        float lineWidth = 0;
        for (const Markup::Run& piece : pieces) lineWidth += measure(piece.content);
        // An empty layout supplies the line height, so a line without pieces takes as much room as
        // any other. A spacing of 4 and a line height of 26 add 30.
        hei += spacing + TextLayout({}, {.size = fontSize}).size().height;
        // In a width of 300, a centred line that is 100 wide starts at 100.
        float x = centred ? (width - lineWidth) / 2 : 0;
        for (const Markup::Run& piece : pieces) {
            ttfCreate(piece).setPosition(x, -hei);
            x += measure(piece.content);
        }
    }

    void addSegment(std::string_view segment) {
        const size_t mark = segment.find(Markup::centerTag);
        const bool centred = mark != segment.npos;
        if (centred) {
            // The text between the first centre tag and the next is kept. Without a second tag
            // `find` gives `npos`, and `substr` keeps the rest.
            segment.remove_prefix(mark + Markup::centerTag.size());
            segment = segment.substr(0, segment.find(Markup::centerTag));
        }
        const auto pieces =
            Markup::wrap(Markup::parseStrict(segment), width, [this](auto text) { return measure(text); });
        // An empty segment still makes a line, which is how blank lines survive.
        if (pieces.empty()) return addLine({}, false);
        const bool hasColor = std::ranges::any_of(pieces, [](const Markup::Run& run) { return run.style.has_value(); });
        const bool isLong = pieces.back().line > 1;
        // Coloured text that wraps gets one more spacing above it; text that is coloured or wraps
        // gets one below.
        if (hasColor && isLong) hei += spacing;
        // Takes neighbouring runs with the same line number together, so the runs have to be in
        // line order.
        for (auto first = pieces.begin(); first != pieces.end();) {
            const auto last =
                std::find_if(first, pieces.end(), [&](const auto& run) { return run.line != first->line; });
            // In a centred segment that wraps, the last line is the centred one; those before it
            // start at the left.
            addLine({first, last}, centred && last == pieces.end());
            first = last;
        }
        if (hasColor || isLong) hei += spacing;
    }
};

} // namespace

Owned<Node> create(std::string_view text, float width, float fontSize, Color color, float spacing) {
    Owned<Node> block = makeNode();
    Typesetter typesetter{block->add(), width, fontSize, color, spacing};
    for (const std::string_view segment : Markup::segments(text)) typesetter.addSegment(segment);
    typesetter.panel.setY(typesetter.hei);
    block->setSize({width, typesetter.hei}).setAnchor({0, 1});
    return block;
}

Node& exchange(Label& label, std::string_view text, Color color, const std::string& name) {
    Node& parent = *label.parent();
    // The earlier block goes first, so repeated calls don't pile up blocks. The label itself
    // stays, hidden, because the next call reads its width, font size and position again.
    parent.removeChild(name);
    Node& block = parent.addChild(create(text, label.width(), label.fontSize(), color));
    block.setName(name).setAnchor(label.anchor()).setPosition(label.position());
    label.setVisible(false);
    return block;
}

void setOutline(Node& block, Color color, float width) {
    block.forEachInTree([&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node)) label->setOutline(color, width);
    });
}

} // namespace sortie::NewLines
