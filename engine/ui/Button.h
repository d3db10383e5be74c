#pragma once

#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace sortie {

/// A picture with a title and an icon that answers to a press. Disabled or not bright, it wears its disabled picture
/// or turns grey.
class Button : public Widget {
public:
    explicit Button(std::string_view picture = {}, std::string_view title = {});

    const std::string& text() const { return _title.text(); }
    Button& setText(std::string_view text);
    Color textColor() const { return _title.format().style.color; }
    Button& setTextColor(Color color);
    Button& setFontSize(float size);
    Button& setOutline(Color color, float width = 1);
    /// Without a pressed or disabled picture, the normal one is shaded.
    Button& setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    const std::string& pictureName() const { return _normal.name; }
    Button& setIcon(std::string_view picture);

    std::string_view kind() const override { return "button"; }
    std::string shownText() const override { return text(); }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;

private:
    Size iconSize() const;
    float iconRoom() const;
    void drawFace(DrawList& list, bool greyed);

    Skin _normal, _pressed, _disabled, _icon;
    std::optional<Size> _iconSize;
    Color _tint;
    TextBlock _title;
};

/// A box that a click ticks and unticks.
class CheckBox : public Widget {
public:
    CheckBox();

    bool checked() const { return _checked; }
    /// Tells no listener.
    CheckBox& setChecked(bool checked);
    CheckBox& onChanged(std::function<void(bool checked)> listener);

    std::string_view kind() const override { return "check-box"; }
    std::string shownText() const override { return _checked ? "on" : "off"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;
    void clicked() override;

private:
    Skin _box, _mark;
    Listener<bool> _onChanged;
    bool _checked = false;
};

} // namespace sortie
