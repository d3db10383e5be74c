#pragma once

#include "engine/core/Strings.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace sortie {

/// A text in one style, always taken literally. It is as large as its text unless it has a size; then the text wraps
/// or shrinks to fit. Its size is right as soon as the text is set.
class Label : public Widget {
public:
    Label();
    explicit Label(std::string_view text, float fontSize = TextStyle().size);

    const std::string& text() const { return _block.text(); }
    Label& setText(std::string_view text);
    Label& setText(std::integral auto number) { return setText(std::to_string(number)); }
    Label& setText(std::floating_point auto number) { return setText(Strings::number(number)); }

    const TextStyle& textStyle() const { return format().style; }
    Color textColor() const { return textStyle().color; }
    Label& setTextColor(Color color);
    /// A label's colour is that of its text.
    Label& setColor(Color color) { return setTextColor(color); }
    float fontSize() const { return textStyle().size; }
    Label& setFontSize(float size);
    /// A font of the theme, or a file.
    Label& setFont(std::string_view font);
    /// A width of 0 takes the outline away.
    Label& setOutline(Color color, float width = 1);
    /// Room added after each character.
    Label& setKerning(float spacing);
    Label& setAlign(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Center);
    /// Gives it that width and breaks the text into lines there.
    Label& setWrapWidth(float width, bool breakAnywhere = false);
    const TextFormat& format() const { return _block.format(); }
    Label& setFormat(const TextFormat& format);

    /// Shows only the first characters without moving any, for typing out. A new text shows them all.
    Label& setVisibleCharacters(std::size_t count);
    /// The size of the text alone, unshrunk.
    Size textSize() const;
    /// Below 1 when the text had to shrink.
    float textScale() const { return _block.scaleIn(paddedBox().size()); }

    std::string_view kind() const override { return "label"; }
    std::string shownText() const override;

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;

    const std::vector<TextRun>& runs() const { return _block.runs(); }
    void setRuns(std::vector<TextRun> runs);

private:
    TextBlock _block;
    std::size_t _visibleCharacters = std::string::npos;
};

/// A label in a bitmap font (".fnt"), at the font's own size unless told otherwise.
class BitmapLabel : public Label {
public:
    explicit BitmapLabel(std::string_view text = {}, std::string_view font = {});

    std::string_view kind() const override { return "bitmap-label"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
};

/// A label whose text is made of runs, each in a style of its own. It wraps once it has a width.
class RichText : public Label {
public:
    RichText();

    RichText& clear();
    /// Appends text in the label's style, but in that colour and at that part of its size.
    RichText& addRun(std::string_view text, std::optional<Color> color = {}, float scale = 1);
    using Label::runs;
    using Label::setRuns;

    std::string_view kind() const override { return "rich-text"; }

protected:
    Owned<Node> cloneSelf() const override;
};

} // namespace sortie
