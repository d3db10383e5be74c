#pragma once

#include "engine/ui/Label.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sortie {

/// How a markup block sets its text. What is left out stays as it is.
struct PrintOutSettings {
    /// Where lines wrap; 0 for nowhere.
    std::optional<float> width = {};
    std::optional<float> fontSize = {};
    /// Outside colour spans.
    std::optional<Color> color = {};
    /// Above every line.
    std::optional<float> margin = {};
};

/// A block of markup text (see Markup.h), as high as its lines. It can type itself out.
class PrintOut : public Widget {
public:
    explicit PrintOut(std::string_view text = {}, const PrintOutSettings& settings = {});

    /// Hides the label and shows the text in its place, with its name, width, font, colour and alignment. Later calls
    /// for the label reuse the block.
    static PrintOut& exchange(Label& label, std::string_view text, const PrintOutSettings& settings = {});

    /// Takes effect with the next `setString`.
    void init(const PrintOutSettings& settings);
    PrintOut& setString(std::string_view text);
    const std::string& content() const { return _content; }
    PrintOut& enableOutline(Color color, float width = 1);

    /// Shows the text a character at a time. When it is skippable, a tap on the block completes it.
    void typeOut(bool skippable, std::function<void()> onDone = {});
    /// Shows all of the text and calls `onDone`, if it is still typing.
    void completeTyping();
    bool isTyping() const { return _typing.timer.active(); }

    /// The words of each line.
    std::vector<std::string> lines() const;
    /// Each piece of the text as it is drawn, with its colour.
    std::vector<std::pair<std::string, Color>> colouredPieces() const;
    std::string_view kind() const override { return "markup"; }
    std::string shownText() const override;

protected:
    Owned<Node> cloneSelf() const override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;

private:
    struct Piece {
        std::string text;
        TextStyle style;
        TextLayout type;
        float scale = 1;
        int characters = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        Size size;
        bool isCenter = false;
    };
    struct Typing {
        Subscription timer;
        int shown = 0;
        std::function<void()> onDone;
    };

    const std::vector<Line>& linesAt(float wrapWidth) const;
    float wrapWidth() const;
    int characterCount() const;

    std::string _content;
    TextStyle _style;
    TextAlign _align = TextAlign::Left;
    PrintOutSettings _wanted;
    float _margin = 0;
    mutable std::vector<Line> _lines;
    mutable std::optional<float> _linesWidth;
    NotCloned<Typing> _typing;
};

} // namespace sortie
