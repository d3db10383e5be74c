#pragma once

#include "engine/scene/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The inline markup of the game's texts: "[color=r,g,b,scale]...[/color]" spans, "[/br]" and "[/center]". This is the
/// grammar and the line breaking; PrintOut draws the result.
namespace sortie::Markup {

inline constexpr std::string_view closeColorTag = "[/color]";
inline constexpr std::string_view breakTag = "[/br]";
inline constexpr std::string_view centerTag = "[/center]";

/// Makes a player's own words safe inside a markup text: they show as typed, whatever tags they hold or would complete.
std::string literal(std::string_view text);
/// Takes out the invisible marks that `literal` puts in.
std::string withoutLiteralMarks(std::string_view text);

/// What a colour tag asks for.
struct Style {
    Color color;
    int scale = 100; // percent
    bool operator==(const Style&) const = default;
};

/// A stretch of text with one look, on one line once it is wrapped.
struct Run {
    std::string content;
    std::optional<Style> style; // absent: the block's own colour
    int br = 1;                 // number of the break segment
    bool center = false;
    int line = 1;
};

/// Splits a text into runs. Whatever is not a well-formed tag stays in the text.
std::vector<Run> parse(std::string_view text);

/// The width of a text in the font at hand.
using Measure = std::function<float(std::string_view)>;

/// How many bytes of a text that is too wide stay on a line with that much room left. Lines break between any two
/// characters, except that a Latin word moves down whole when it can. An empty line takes at least one character.
size_t cut(std::string_view text, float available, bool lineIsEmpty, const Measure& measure);

/// Cuts the runs to a width (0: no wrapping) and numbers their lines.
std::vector<Run> wrap(const std::vector<Run>& runs, float width, const Measure& measure);

/// Splits at the strict colour tag (four numbers, single commas), without nesting; other tags are ordinary text.
std::vector<Run> parseStrict(std::string_view text);

/// The texts between the line breaks, empty ones included.
std::vector<std::string_view> segments(std::string_view text);

} // namespace sortie::Markup
