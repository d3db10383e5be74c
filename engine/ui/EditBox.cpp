#include "engine/ui/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/host/Host.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace sortie {

namespace {

constexpr float caretWidth = 2;
constexpr double blinkSeconds = 1;
constexpr Color selectionColor{80, 160, 230, 110};
constexpr char32_t passwordMark = U'•';
/// Holds a paste of a whole document in check when the box has no limit of its own.
constexpr std::size_t longestText = 4096;

/// Line breaks and tabs become blanks; other control characters are dropped.
std::u32string printable(std::string_view text) {
    std::u32string characters;
    for (const char32_t character : Utf8::decode(text)) {
        if (character == '\n' || character == '\t')
            characters += ' ';
        else if (character >= ' ' && character != 0x7F)
            characters += character;
    }
    return characters;
}

} // namespace

EditBox::EditBox() {
    setAnchor({0.5f, 0.5f});
    setTouchEnabled(true);
}

Owned<Node> EditBox::cloneSelf() const {
    return Owned<Node>(new EditBox(*this));
}

void EditBox::configure(const LayoutElement& element) {
    Widget::configure(element);
    _format.read(element);
    if (element.has("text")) setText(element.text("text"));
    if (element.has("placeholder")) _placeholder = element.text("placeholder");
    _placeholderColor = element.color("placeholder-color", _placeholderColor);
    _maxLength = static_cast<std::size_t>(std::max(0.f, element.number("max-length", _maxLength)));
    _password = element.flag("password", _password);
}

std::string EditBox::text() const {
    return Utf8::encode(_characters);
}

EditBox& EditBox::setText(std::string_view text) {
    std::u32string characters = printable(text);
    if (characters == _characters) return *this;
    _characters = std::move(characters);
    _caret = _characters.size();
    _editing.allSelected = false;
    return *this;
}

EditBox& EditBox::setPlaceholder(std::string_view text) {
    _placeholder = text;
    return *this;
}

EditBox& EditBox::setPlaceholderColor(Color color) {
    _placeholderColor = color;
    return *this;
}

EditBox& EditBox::setTextColor(Color color) {
    _format.style.color = color;
    return *this;
}

EditBox& EditBox::setFontSize(float size) {
    _format.style.size = size;
    contentChanged();
    return *this;
}

EditBox& EditBox::setMaxLength(std::size_t characters) {
    _maxLength = characters;
    return *this;
}

EditBox& EditBox::setPassword(bool password) {
    _password = password;
    return *this;
}

EditBox& EditBox::onChanged(std::function<void(const std::string&)> listener) {
    _onChanged.set(std::move(listener));
    return *this;
}

EditBox& EditBox::onReturn(std::function<void()> listener) {
    _onReturn.set(std::move(listener));
    return *this;
}

EditBox& EditBox::onFocusChanged(std::function<void(bool)> listener) {
    _onFocusChanged.set(std::move(listener));
    return *this;
}

// ---- Editing

void EditBox::focus() {
    if (_editing.active || !inScene()) return;
    stage().input().focus(*this, *this);
    _editing.active = true;
    moveCaret(_characters.size());
    _onFocusChanged(true);
}

void EditBox::blur() {
    if (_editing.active) stage().input().clearFocus();
}

void EditBox::focusLost() {
    _editing = Editing();
    if (!removed()) _onFocusChanged(false);
}

void EditBox::touched(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended) return;
    if (!_editing.active) return focus();
    const TextLayout layout = setType();
    if (const auto local = screenToLocal(touch.position)) moveCaret(layout.caretAt(*local - textOrigin(layout)));
}

void EditBox::moveCaret(std::size_t caret) {
    _caret = std::min(caret, _characters.size());
    _editing.allSelected = false;
    _editing.lastChange = stage().elapsed();
}

void EditBox::replace(std::size_t first, std::size_t count, std::u32string inserted) {
    const std::u32string before = _characters;
    if (_editing.allSelected) {
        first = 0;
        count = _characters.size();
    }
    _characters.erase(first, count);
    const std::size_t limit = _maxLength > 0 ? _maxLength : longestText;
    inserted.resize(std::min(inserted.size(), limit - std::min(limit, _characters.size())));
    _characters.insert(first, inserted);
    moveCaret(first + inserted.size());
    if (_characters != before) _onChanged(text());
}

void EditBox::textTyped(std::string_view text) {
    _editing.composition.clear();
    replace(_caret, 0, printable(text));
}

void EditBox::textComposed(std::string_view text) {
    _editing.composition = printable(text);
}

void EditBox::keyPressed(Key key) {
    // Until its text is finished, the keys belong to the input method.
    if (!_editing.composition.empty()) return;
    switch (key) {
    case Key::Backspace: replace(_caret - (_caret > 0), _caret > 0, {}); break;
    case Key::Delete: replace(_caret, 1, {}); break;
    case Key::Left: moveCaret(_caret - (_caret > 0)); break;
    case Key::Right: moveCaret(_caret + 1); break;
    case Key::Home: moveCaret(0); break;
    case Key::End: moveCaret(_characters.size()); break;
    case Key::SelectAll: _editing.allSelected = true; break;
    case Key::Paste: textTyped(host::clipboard()); break;
    case Key::Copy:
    case Key::Cut:
        if (!_editing.allSelected || _password) break;
        host::setClipboard(text());
        if (key == Key::Cut) replace(0, 0, {});
        break;
    case Key::Enter:
        blur();
        _onReturn();
        break;
    default: break;
    }
}

// ---- Drawing

Size EditBox::measureContent(Extent) {
    const Size padding = totalOf(arrangement().padding);
    return {padding.width, std::ceil(TextLayout("", _format.style).size().height) + padding.height};
}

TextLayout EditBox::setType() const {
    const std::u32string shown = _password ? std::u32string(_characters.size(), passwordMark) : _characters;
    TextStyle unfinished = _format.style;
    unfinished.underline = true;
    const TextRun runs[] = {{Utf8::encode(shown.substr(0, _caret)), _format.style},
                            {Utf8::encode(_editing.composition), unfinished},
                            {Utf8::encode(shown.substr(_caret)), _format.style}};
    return TextLayout(runs, {_format.wraps ? paddedBox().width : 0, _format.align, _format.lineGap});
}

Vec2 EditBox::textOrigin(const TextLayout& layout) const {
    const Rect box = paddedBox();
    const Vec2 spare{box.width - layout.boxWidth(), box.height - layout.size().height};
    Vec2 origin{std::max(0.f, spare.x) * 0.5f * static_cast<int>(_format.align), _format.wraps ? spare.y : spare.y / 2};
    if (_editing.active) {
        const Rect caret = layout.caret(_caret + _editing.composition.size());
        origin.x = std::min(origin.x, box.width - caretWidth - caret.x);
        if (_format.wraps) origin.y = std::max(origin.y, -caret.y);
    }
    return box.origin() + origin;
}

void EditBox::draw(DrawList& list) {
    Widget::draw(list);
    const Rect box = paddedBox();
    if (_characters.empty() && _editing.composition.empty()) {
        TextFormat format = _format;
        format.style.color = _placeholderColor;
        format.verticalAlign = _format.wraps ? VerticalAlign::Top : VerticalAlign::Center;
        TextBlock placeholder;
        placeholder.setFormat(format);
        placeholder.setText(_placeholder);
        placeholder.draw(list, box);
    }
    const TextLayout layout = setType();
    const Vec2 origin = textOrigin(layout);
    list.clipped(_format.wraps ? box : Rect{box.x, 0, box.width, height()}, [&] {
        if (_editing.allSelected) list.fill({origin, layout.size()}, selectionColor);
        layout.draw(list, origin);
        if (!_editing.active || std::fmod(stage().elapsed() - _editing.lastChange, blinkSeconds) > blinkSeconds / 2)
            return;
        const Rect caret = layout.caret(_caret + _editing.composition.size());
        list.fill({origin + caret.origin(), {caretWidth, caret.height}}, _format.style.color);
    });
}

} // namespace sortie
