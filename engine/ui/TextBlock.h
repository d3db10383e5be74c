#pragma once

#include "engine/text/Text.h"

#include <optional>

namespace sortie {

class LayoutElement;

enum class VerticalAlign { Top, Center, Bottom };

/// How a widget sets its text.
struct TextFormat {
    TextStyle style;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    float lineGap = 0;
    bool wraps = false;
    bool breaksAnywhere = false;

    bool operator==(const TextFormat&) const = default;
    void read(const LayoutElement& element);
};

/// The text of a label or button: it wraps or shrinks to the box that it is drawn in.
class TextBlock {
public:
    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// Runs have styles of their own.
    const std::vector<TextRun>& runs() const { return _runs; }
    void setRuns(std::vector<TextRun> runs);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);

    /// Unshrunk, and wrapped at that width if the format wraps.
    Size measure(std::optional<float> width) const;
    /// The factor, at most 1, at which it fits a box.
    float scaleIn(Size box) const;
    void draw(DrawList& list, const Rect& box, std::size_t characters = std::string::npos) const;

private:
    const TextLayout& layoutAt(float width) const;

    std::string _text;
    std::vector<TextRun> _runs;
    TextFormat _format;
    mutable std::optional<TextLayout> _layout;
    mutable float _layoutWidth = 0;
    mutable std::optional<Size> _fittedBox;
    mutable float _fittedScale = 1;
};

} // namespace sortie
