#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace sortie {

/// A field that the player types or pastes one paragraph into. A tap gives it the keyboard; Enter, the back key or a
/// tap elsewhere ends the editing.
class EditBox : public Widget, private TextReceiver {
public:
    EditBox();

    std::string text() const;
    /// Tells no listener, and is not held to the length limit.
    EditBox& setText(std::string_view text);
    EditBox& setPlaceholder(std::string_view text);
    EditBox& setPlaceholderColor(Color color);
    EditBox& setTextColor(Color color);
    EditBox& setFontSize(float size);
    /// In characters; 0 for no limit.
    EditBox& setMaxLength(std::size_t characters);
    EditBox& setPassword(bool password);

    /// After every change by the player.
    EditBox& onChanged(std::function<void(const std::string& text)> listener);
    EditBox& onReturn(std::function<void()> listener);
    EditBox& onFocusChanged(std::function<void(bool focused)> listener);
    bool focused() const { return _editing.active; }
    void focus();
    void blur();

    std::string_view kind() const override { return "edit-box"; }
    std::string shownText() const override { return text(); }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    struct Editing {
        bool active = false, allSelected = false;
        std::u32string composition;
        double lastChange = 0;
    };

    void textTyped(std::string_view text) override;
    void textComposed(std::string_view text) override;
    void keyPressed(Key key) override;
    void focusLost() override;

    void replace(std::size_t first, std::size_t count, std::u32string inserted);
    void moveCaret(std::size_t caret);
    TextLayout setType() const;
    /// Where the text's bottom left corner goes so that the caret is in view.
    Vec2 textOrigin(const TextLayout& layout) const;

    std::u32string _characters;
    std::size_t _caret = 0, _maxLength = 0;
    std::string _placeholder;
    Color _placeholderColor{140, 150, 160};
    TextFormat _format;
    bool _password = false;
    NotCloned<Editing> _editing;
    Listener<const std::string&> _onChanged;
    Listener<> _onReturn;
    Listener<bool> _onFocusChanged;
};

} // namespace sortie
