/*
 * Lays text out on demand and finds the scale at which it fits a box. The setters drop the cached
 * layout and the cached fit, and the const methods rebuild them when asked. Drawing first gets the
 * scale, then lays the text out at the box width divided by it, so that the scaled lines fill the
 * box again.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Theme.h"

#include <algorithm>

namespace sortie {

namespace {

/// A line is higher than its letters, so it may stand out of its box by this part of the font size.
constexpr float leadingSlack = 0.3f;
constexpr float shrinkStep = 0.95f, smallestWrappedScale = 0.3f;

} // namespace

void TextFormat::read(const LayoutElement& element) {
    if (element.has("font")) style.font = Theme::font(element.string("font"));
    style.size = std::max(0.f, element.number("font-size", style.size));
    style.color = element.color("color", style.color);
    style.spacing = element.number("kerning", style.spacing);
    style.underline = element.flag("underline", style.underline);
    const std::string outline = element.string("outline"), shadow = element.string("shadow");
    if (const auto words = splitWords(outline); !words.empty()) {
        style.outline = element.parseNumber(words[0]);
        if (words.size() > 1) style.outlineColor = element.parseColor(words[1]);
    }
    if (const auto words = splitWords(shadow); !words.empty()) {
        // The number is negated into a vertical offset: 2 gives {0, -2}.
        style.shadowOffset = {0, -element.parseNumber(words[0])};
        if (words.size() > 1) style.shadowColor = element.parseColor(words[1]);
    }
    align = static_cast<TextAlign>(element.choice("align", {"left", "center", "right"}, static_cast<int>(align)));
    verticalAlign = static_cast<VerticalAlign>(
        element.choice("valign", {"top", "center", "bottom"}, static_cast<int>(verticalAlign)));
    lineGap = element.number("line-gap", lineGap);
    wraps = element.flag("wrap", wraps);
}

void TextBlock::setText(std::string_view text) {
    _text = text;
    _runs.clear();
    _layout.reset();
    _fittedBox.reset();
}

void TextBlock::setRuns(std::vector<TextRun> runs) {
    // Drops the old runs and both caches. _text then becomes the joined runs, so the empty check
    // in draw holds for runs too.
    setText({});
    _runs = std::move(runs);
    for (const TextRun& run : _runs) _text += run.text;
}

void TextBlock::setFormat(const TextFormat& format) {
    _format = format;
    _layout.reset();
    _fittedBox.reset();
}

const TextLayout& TextBlock::layoutAt(float width) const {
    // Width 0 means unlimited, so one layout serves every box as long as the text does not wrap.
    if (!_format.wraps) width = 0;
    if (!_layout || _layoutWidth != width) {
        const TextFlow flow{width, _format.align, _format.lineGap, _format.breaksAnywhere};
        _layout = _runs.empty() ? TextLayout(_text, _format.style, flow) : TextLayout(_runs, flow);
        _layoutWidth = width;
    }
    return *_layout;
}

Size TextBlock::measure(std::optional<float> width) const {
    const Size size = layoutAt(width.value_or(0)).size();
    return {std::ceil(size.width), std::ceil(size.height)};
}

float TextBlock::scaleIn(Size box) const {
    if (_fittedBox == box) return _fittedScale;
    const float height = box.height + _format.style.size * leadingSlack;
    float scale = 1;
    if (_format.wraps) {
        // Longer lines can need fewer rows, so the height does not simply follow the scale and is
        // found by steps. A box 100 wide is tried at 100, then at 100 / 0.95 = 105.3, and so on.
        while (scale > smallestWrappedScale && layoutAt(box.width / scale).size().height * scale > height)
            scale *= shrinkStep;
    } else if (const Size size = layoutAt(0).size(); !size.empty()) {
        scale = std::min({1.f, box.width / size.width, height / size.height});
    }
    _fittedBox = box;
    return _fittedScale = scale;
}

void TextBlock::draw(DrawList& list, const Rect& box, std::size_t characters) const {
    // A width of 0 must not reach layoutAt, where it would mean a line without limit.
    if (_text.empty() || box.width <= 0) return;
    const float scale = scaleIn(box.size());
    const TextLayout& layout = layoutAt(box.width / scale);
    const Vec2 spare{box.width - layout.boxWidth() * scale, box.height - layout.size().height * scale};
    // Left, center and right take 0, 0.5 and 1 of the spare width. Vertically the order is
    // reversed: Top takes all of the spare height, Bottom none.
    const Vec2 edge{0.5f * static_cast<int>(_format.align), 1 - 0.5f * static_cast<int>(_format.verticalAlign)};
    layout.draw(list, box.origin() + Vec2{spare.x * edge.x, spare.y * edge.y}, scale, characters);
}

} // namespace sortie
