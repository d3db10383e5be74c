/*
 * Draws and measures a button, made of a skin, an icon and a title, and a check box that a click
 * flips. A new text, font size, picture or icon is reported to the layout, which needs the size
 * again. Measuring and drawing both take the icon's space from `iconSize` and `iconRoom`, so the
 * two must keep agreeing. `draw` chooses the skin from the button's state, then `drawFace` sets
 * icon and title on it as one group.
 */
#include "engine/ui/Button.h"

#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace sortie {

namespace {

constexpr float defaultPressZoom = -0.04f;
constexpr float iconGap = 8;
constexpr Color pressedShade{205, 205, 205};
constexpr Color greyedTitle{176, 182, 188};
constexpr Paint greyPaint{.shading = Shading::Grey};

} // namespace

Button::Button(std::string_view picture, std::string_view title) {
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);
    setPressZoom(defaultPressZoom);
    _title.setFormat({.align = TextAlign::Center});
    _title.setText(title);
    // Comes last because it reports the change of content, which then covers the title set just
    // above as well.
    setPictures(picture);
}

Owned<Node> Button::cloneSelf() const {
    return Owned<Node>(new Button(*this));
}

void Button::configure(const LayoutElement& element) {
    Widget::configure(element);
    _normal.load(element.string("src", _normal.name));
    _pressed.load(element.string("src-pressed", _pressed.name));
    _disabled.load(element.string("src-disabled", _disabled.name));
    if (element.has("slice")) _normal.rim = _pressed.rim = _disabled.rim = element.insets("slice");
    _tint = element.color("tint", _tint);
    _icon.load(element.string("icon", _icon.name));
    if (element.has("icon-size")) _iconSize = Size{element.pair("icon-size").x, element.pair("icon-size").y};
    TextFormat format = _title.format();
    format.read(element);
    _title.setFormat(format);
    if (element.has("text")) _title.setText(element.text("text"));
}

Button& Button::setText(std::string_view text) {
    if (text == _title.text()) return *this;
    _title.setText(text);
    contentChanged();
    return *this;
}

Button& Button::setTextColor(Color color) {
    TextFormat format = _title.format();
    format.style.color = color;
    // The layout is not told: `drawFace` changes the colour and puts it back in the middle of
    // drawing.
    _title.setFormat(format);
    return *this;
}

Button& Button::setFontSize(float size) {
    TextFormat format = _title.format();
    format.style.size = size;
    _title.setFormat(format);
    contentChanged();
    return *this;
}

Button& Button::setOutline(Color color, float width) {
    TextFormat format = _title.format();
    format.style.outline = width;
    format.style.outlineColor = color;
    _title.setFormat(format);
    return *this;
}

Button& Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    _normal.load(normal);
    _pressed.load(pressed);
    _disabled.load(disabled);
    contentChanged();
    return *this;
}

Button& Button::setIcon(std::string_view picture) {
    _icon.load(picture);
    contentChanged();
    return *this;
}

Size Button::iconSize() const {
    // Without an icon the size is zero, even if an icon size has been set.
    return _icon ? _iconSize.value_or(_icon.picture.size()) : Size();
}

float Button::iconRoom() const {
    // The gap counts only between an icon and a title: an icon 32 wide takes 40 beside a title and
    // 32 alone.
    return iconSize().width + (_icon && !text().empty() ? iconGap : 0);
}

Size Button::measureContent(Extent known) {
    const Size padding = totalOf(arrangement().padding), children = Widget::measureContent(known);
    const Size title = text().empty() ? Size() : _title.measure({});
    const Size picture = _normal.picture.size();
    // Padding is added to the face but not to the picture, as the skin covers the whole box and
    // the face stays inside the padding. With a picture 120 wide, an icon 32, a title 90 and
    // padding 20, the face needs 40 + 90 + 20 = 150 and wins.
    return {std::max({picture.width, children.width, iconRoom() + title.width + padding.width}),
            std::max({picture.height, children.height, std::max(iconSize().height, title.height) + padding.height})};
}

void Button::draw(DrawList& list) {
    Widget::draw(list);
    const bool dim = !enabled() || !bright();
    // Grey paint stands in only where there is no disabled picture.
    const bool greyed = dim && !_disabled;
    const Skin& skin = dim && _disabled ? _disabled : !dim && highlighted() && _pressed ? _pressed : _normal;
    // Darkens a highlighted button unless its pressed picture already shows the press. The test
    // compares addresses, so `skin` has to stay a reference to the member.
    const Color shade = highlighted() && &skin != &_pressed ? pressedShade : Color::white();
    skin.draw(list, localBox(), _tint * shade, greyed ? greyPaint : Paint());
    drawFace(list, greyed);
}

void Button::drawFace(DrawList& list, bool greyed) {
    Rect box = paddedBox();
    if (_icon) {
        // The title gets at most the width that the icon leaves. The alignment's number, halved,
        // is the part of the spare width put on the left: in a box 200 wide, with 40 for the icon
        // and 90 for the title, a value of 1 puts 35 of the 70 there.
        const float titleWidth = text().empty() ? 0 : std::min(_title.measure({}).width, box.width - iconRoom());
        const float left =
            box.x + (box.width - iconRoom() - titleWidth) * 0.5f * static_cast<int>(_title.format().align);
        _icon.draw(list, {{left, box.center().y - iconSize().height / 2}, iconSize()}, {},
                   greyed ? greyPaint : Paint());
        box = {left + iconRoom(), box.y, titleWidth, box.height};
    }
    // Light titles fade with the picture; a dark one stays, or it would vanish in the grey.
    const Color color = textColor();
    // The limit is 176 * 2 = 352 for the three channels together: white, at 765, turns grey, while
    // a title with a sum of 300 keeps its colour.
    if (!greyed || text().empty() || color.r + color.g + color.b < greyedTitle.r * 2) return _title.draw(list, box);
    setTextColor(greyedTitle);
    _title.draw(list, box);
    // The title holds its colour between draws, so the grey must not stay in it.
    setTextColor(color);
}

CheckBox::CheckBox() {
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);
    setPressZoom(defaultPressZoom);
}

Owned<Node> CheckBox::cloneSelf() const {
    return Owned<Node>(new CheckBox(*this));
}

void CheckBox::configure(const LayoutElement& element) {
    Widget::configure(element);
    _box.load(element.string("src", _box.name));
    _mark.load(element.string("src-checked", _mark.name));
    if (element.has("slice")) _box.rim = _mark.rim = element.insets("slice");
    _checked = element.flag("checked", _checked);
}

CheckBox& CheckBox::setChecked(bool checked) {
    // Tells no listener; only `clicked` does.
    _checked = checked;
    return *this;
}

CheckBox& CheckBox::onChanged(std::function<void(bool)> listener) {
    _onChanged.set(std::move(listener));
    return *this;
}

Size CheckBox::measureContent(Extent) {
    // The mark does not count towards the size, as it is drawn into the same box.
    const Size padding = totalOf(arrangement().padding), picture = _box.picture.size();
    return {picture.width + padding.width, picture.height + padding.height};
}

void CheckBox::draw(DrawList& list) {
    Widget::draw(list);
    const Paint paint = enabled() ? Paint() : greyPaint;
    _box.draw(list, paddedBox(), brightness(), paint);
    if (_checked) _mark.draw(list, paddedBox(), brightness(), paint);
}

void CheckBox::clicked() {
    // Flips before telling, so a listener that calls `setChecked` has the last word.
    _checked = !_checked;
    _onChanged(_checked);
}

} // namespace sortie
