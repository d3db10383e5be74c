/*
 * Shows marked-up text as wrapped lines, which can be typed out character by character. Settings
 * wait in `_wanted` until `setString` applies them. Measuring and drawing both go through
 * `linesAt`, which parses and wraps the text and keeps the result for one width, so a change of
 * text or style has to reset `_linesWidth`. During typing a timer raises `_typing.shown`, and
 * `draw` stops after that many characters.
 */
#include "app/manager/util/PrintOut.h"

#include "app/lib/Colors.h"
#include "app/lib/text/Markup.h"
#include "app/lib/util/SubString.h"

#include <algorithm>
#include <limits>

namespace sortie {
namespace {

constexpr float defaultFontSize = 22;
constexpr double secondsPerCharacter = 0.05;
constexpr std::string_view cursor = "|";

} // namespace

PrintOut::PrintOut(std::string_view text, const PrintOutSettings& settings) {
    _style.size = defaultFontSize;
    _style.color = Colors::normal;
    setAnchor({});
    init(settings);
    setString(text);
}

PrintOut& PrintOut::exchange(Label& label, std::string_view text, const PrintOutSettings& settings) {
    Handle<PrintOut>& shown = label.attachment<Handle<PrintOut>>();
    // The first call builds the block; later ones find it through the label's attachment and
    // change just its settings and text.
    if (!shown) {
        Owned<PrintOut> block = makeNode<PrintOut>();
        shown = block.get();
        block->_style = label.textStyle();
        block->_align = label.format().align;
        block->_margin = label.format().lineGap;
        block->setName(label.name()).setAnchor(label.anchor()).setPosition(label.position());

        // It takes the label's place but grows with its lines; the label gives up its room.
        Placement place = label.placement();
        // A fixed height turns into a least height: a label fixed at 40 gives a block that starts
        // at 40 and can grow.
        if (place.size[1].kind == Length::Kind::Fixed) place.minSize[1] = std::exchange(place.size[1], {});
        place.portable = place.anchor.has_value();
        block->setPlacement(place);
        place = label.placement();
        place.keepsRoom = false;
        // The label is hidden rather than removed, because the handle to the block is attached to
        // it.
        label.setPlacement(place).setVisible(false);

        if (auto* parent = dynamic_cast<Widget*>(label.parent())) {
            const std::vector<Widget*> siblings = parent->childWidgets();
            // The block goes right behind the label: with the label at index 2 it is inserted at
            // 3.
            parent->insertChild(std::move(block), std::ranges::find(siblings, &label) - siblings.begin() + 1);
        } else {
            (label.parent() ? *label.parent() : label).addChild(std::move(block));
        }
        // The position that it took over is the layout's, and has to follow the text's height.
        if (shown->placement().portable) shown->resetPlacement();
    }
    shown->init(settings);
    return shown->setString(text);
}

// Stores wishes without applying them, so `setString` has to follow. A setting left empty keeps
// the earlier wish, which lets a later `exchange` without a colour retain the former one.
void PrintOut::init(const PrintOutSettings& settings) {
    if (settings.width) _wanted.width = settings.width;
    if (settings.fontSize) _wanted.fontSize = settings.fontSize;
    if (settings.color) _wanted.color = settings.color;
    if (settings.margin) _wanted.margin = settings.margin;
}

PrintOut& PrintOut::setString(std::string_view text) {
    // A new text ends a typing run without calling its `onDone`.
    _typing.timer.cancel();
    _content = text;
    _linesWidth.reset();
    _style.size = _wanted.fontSize.value_or(_style.size);
    _style.color = _wanted.color.value_or(_style.color);
    _margin = _wanted.margin.value_or(_margin);
    if (_wanted.width) {
        Placement place = placement();
        // A width of 0 or less takes back a fixed one.
        place.size[0] = *_wanted.width > 0 ? Length::fixed(*_wanted.width) : Length{};
        setPlacement(place);
    }
    contentChanged();
    return *this;
}

PrintOut& PrintOut::enableOutline(Color color, float width) {
    _style.outlineColor = color;
    _style.outline = width;
    _linesWidth.reset();
    contentChanged();
    return *this;
}

const std::vector<PrintOut::Line>& PrintOut::linesAt(float width) const {
    // Stores the new width and compares the former one in a single step. After a reset the former
    // one is empty and equals no width, so the lines are built anew.
    if (std::exchange(_linesWidth, width) == width) return _lines;
    _lines.clear();
    const auto measure = [this](std::string_view text) { return measureText(text, _style); };
    for (Markup::Run& run : Markup::wrap(Markup::parse(_content), width, measure)) {
        TextStyle style = _style;
        if (run.style) style.color = run.style->color;
        const float scale = run.style ? run.style->scale / 100.f : 1;
        const TextLayout type(run.content, style);
        // Line numbers count from 1, so the number of a run's line is also how many lines there
        // must be by then.
        _lines.resize(run.line);
        Line& line = _lines.back();
        line.isCenter = run.center;
        // Widths add up, and the tallest piece sets the height: pieces of 40 by 20 and 30 by 26
        // make a line of 70 by 26.
        line.size = {line.size.width + measure(run.content) * scale,
                     std::max(line.size.height, type.size().height * scale)};
        line.pieces.push_back({run.content, style, type, scale, SubString::getTotalIndex(run.content)});
    }
    return _lines;
}

// A block that is as wide as its text does not wrap, until a largest width holds it back.
float PrintOut::wrapWidth() const {
    const bool followsText =
        placement().size[0].kind == Length::Kind::Auto && placement().maxSize[0].kind == Length::Kind::Auto;
    // 0 stands for no wrapping, as it does in `measureContent` when no width is known.
    return followsText ? 0 : paddedBox().width;
}

Size PrintOut::measureContent(Extent known) {
    Size content;
    for (const Line& line : linesAt(known[0].value_or(0)))
        content = {std::max(content.width, line.size.width), content.height + line.size.height + _margin};
    // Rounding up keeps the block from being narrower than its widest line. The height holds one
    // margin for each line.
    return {std::ceil(content.width), content.height};
}

void PrintOut::draw(DrawList& list) {
    Widget::draw(list);
    const std::vector<Line>& all = linesAt(wrapWidth());
    // Outside typing the allowance is so large that no piece is cut.
    int left = isTyping() ? _typing.shown : std::numeric_limits<int>::max();
    float y = height();
    for (const Line& line : all) {
        // `y` is the bottom of the line. With a height of 60, a margin of 4 and lines of 26, the
        // lines stand at 30 and 0.
        y -= _margin + line.size.height;
        const TextAlign align = line.isCenter ? TextAlign::Center : _align;
        const float spare = width() - line.size.width;
        float x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
        for (const Piece& piece : line.pieces) {
            // The piece that goes beyond the allowance is cut and ends the drawing. With 7
            // characters shown, a piece of 5 is drawn whole, and the next one gives 2 characters
            // and the cursor.
            if (left < piece.characters) {
                if (left == 0) return;
                const std::string typed = SubString::sub_utf8(piece.text, 1, left).append(cursor);
                return TextLayout(typed, piece.style).draw(list, {x, y}, piece.scale);
            }
            piece.type.draw(list, {x, y}, piece.scale);
            // Measured in the same way as in `linesAt`, so the pieces add up to the line width
            // used for the alignment.
            x += measureText(piece.text, _style) * piece.scale;
            left -= piece.characters;
        }
    }
}

int PrintOut::characterCount() const {
    int count = 0;
    for (const Line& line : linesAt(wrapWidth()))
        for (const Piece& piece : line.pieces) count += piece.characters;
    return count;
}

void PrintOut::typeOut(bool skippable, std::function<void()> onDone) {
    _typing.timer.cancel();
    _typing.shown = 0;
    _typing.onDone = std::move(onDone);
    _typing.timer = every(secondsPerCharacter, [this] {
        // At 0.05 seconds a character, 40 characters take 2 seconds. The count is asked for at
        // each tick, since a new width can wrap the text differently.
        if (++_typing.shown >= characterCount()) completeTyping();
    });
    // This has to come after the timer is started, because `completeTyping` does nothing unless
    // typing is under way.
    if (characterCount() == 0) return completeTyping();
    if (skippable) onClick([this] { completeTyping(); }).setSwallowTouches(true);
}

void PrintOut::completeTyping() {
    // A click that comes after the last tick ends here, so `onDone` isn't called twice for one
    // run.
    if (!isTyping()) return;
    _typing.timer.cancel();
    setTouchEnabled(false);
    // The callback is moved out before it is called, so that it can start another `typeOut`
    // without overwriting itself.
    if (const auto onDone = std::exchange(_typing.onDone, {})) onDone();
}

std::vector<std::string> PrintOut::lines() const {
    std::vector<std::string> texts;
    for (const Line& line : linesAt(wrapWidth())) {
        texts.emplace_back();
        for (const Piece& piece : line.pieces) texts.back() += piece.text;
    }
    return texts;
}

// A piece without a colour tag carries the block's own colour, which `linesAt` gave it.
std::vector<std::pair<std::string, Color>> PrintOut::colouredPieces() const {
    std::vector<std::pair<std::string, Color>> pieces;
    for (const Line& line : linesAt(wrapWidth()))
        for (const Piece& piece : line.pieces) pieces.emplace_back(piece.text, piece.style.color);
    return pieces;
}

std::string PrintOut::shownText() const {
    std::string text;
    int segment = 0;
    for (const Markup::Run& run : Markup::parse(_content)) {
        // `run.br` tells the segments apart: runs of segments 1, 1 and 2 get one line break,
        // before the third. Breaks made by wrapping don't count here, unlike in `lines`.
        if (std::exchange(segment, run.br) != run.br && !text.empty()) text += '\n';
        text += run.content;
    }
    return isTyping() ? SubString::sub_utf8(text, 1, _typing.shown).append(cursor) : text;
}

Owned<Node> PrintOut::cloneSelf() const {
    return Owned<Node>(new PrintOut(*this));
}

} // namespace sortie
