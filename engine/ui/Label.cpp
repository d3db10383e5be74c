#include "engine/ui/Label.h"

#include "engine/core/Utf8.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Theme.h"

namespace sortie {

Label::Label() : Label("") {}

Label::Label(std::string_view text, float fontSize) {
    setAnchor({0.5f, 0.5f});
    _block.setFormat({.style = {.size = fontSize}});
    _block.setText(text);
    contentChanged();
}

Owned<Node> Label::cloneSelf() const {
    return Owned<Node>(new Label(*this));
}

void Label::configure(const LayoutElement& element) {
    Widget::configure(element);
    TextFormat changed = format();
    changed.read(element);
    setFormat(changed);
    if (element.has("text")) setText(element.text("text"));
}

Label& Label::setText(std::string_view text) {
    _visibleCharacters = std::string::npos;
    if (text == _block.text() && runs().empty()) return *this;
    _block.setText(text);
    contentChanged();
    return *this;
}

void Label::setRuns(std::vector<TextRun> runs) {
    _visibleCharacters = std::string::npos;
    _block.setRuns(std::move(runs));
    contentChanged();
}

Label& Label::setFormat(const TextFormat& changed) {
    if (changed == format()) return *this;
    _block.setFormat(changed);
    contentChanged();
    return *this;
}

Label& Label::setTextColor(Color color) {
    TextFormat changed = format();
    changed.style.color = color;
    if (changed != format()) _block.setFormat(changed);
    return *this;
}

Label& Label::setFontSize(float size) {
    TextFormat changed = format();
    changed.style.size = size;
    return setFormat(changed);
}

Label& Label::setFont(std::string_view font) {
    TextFormat changed = format();
    changed.style.font = Theme::font(font);
    return setFormat(changed);
}

Label& Label::setOutline(Color color, float width) {
    TextFormat changed = format();
    changed.style.outline = width;
    changed.style.outlineColor = color;
    return setFormat(changed);
}

Label& Label::setKerning(float spacing) {
    TextFormat changed = format();
    changed.style.spacing = spacing;
    return setFormat(changed);
}

Label& Label::setAlign(TextAlign align, VerticalAlign verticalAlign) {
    TextFormat changed = format();
    changed.align = align;
    changed.verticalAlign = verticalAlign;
    return setFormat(changed);
}

Label& Label::setWrapWidth(float width, bool breakAnywhere) {
    TextFormat changed = format();
    changed.wraps = true;
    changed.breaksAnywhere = breakAnywhere;
    setWidth(width);
    return setFormat(changed);
}

Label& Label::setVisibleCharacters(std::size_t count) {
    _visibleCharacters = count;
    return *this;
}

Size Label::textSize() const {
    return _block.measure(paddedBox().width);
}

std::string Label::shownText() const {
    return std::string(Utf8::prefix(text(), _visibleCharacters));
}

Size Label::measureContent(Extent known) {
    const Size padding = totalOf(arrangement().padding);
    const Size size = _block.measure(known[0] ? std::optional(std::max(0.f, *known[0] - padding.width)) : std::nullopt);
    return {size.width + padding.width, size.height + padding.height};
}

void Label::draw(DrawList& list) {
    Widget::draw(list);
    _block.draw(list, paddedBox(), _visibleCharacters);
}

BitmapLabel::BitmapLabel(std::string_view text, std::string_view font) : Label(text) {
    setFormat({.style = {.font = Theme::font(font), .size = font.empty() ? fontSize() : 0}});
}

Owned<Node> BitmapLabel::cloneSelf() const {
    return Owned<Node>(new BitmapLabel(*this));
}

void BitmapLabel::configure(const LayoutElement& element) {
    Label::configure(element);
    if (element.has("font") && !element.has("font-size")) setFontSize(0);
}

RichText::RichText() {
    setFormat({.wraps = true});
}

Owned<Node> RichText::cloneSelf() const {
    return Owned<Node>(new RichText(*this));
}

RichText& RichText::clear() {
    setText("");
    return *this;
}

RichText& RichText::addRun(std::string_view added, std::optional<Color> color, float scale) {
    std::vector<TextRun> all = runs();
    if (all.empty() && !text().empty()) all.push_back({text(), textStyle()});
    TextStyle style = textStyle();
    style.color = color.value_or(style.color);
    style.size *= scale;
    all.push_back({std::string(added), style});
    setRuns(std::move(all));
    return *this;
}

} // namespace sortie
