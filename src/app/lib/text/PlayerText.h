#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What other players wrote, made fit to show: names keep to one line and long texts to a bounded height. The records
/// keep the texts whole; only what a label shows is changed. What these give is always well-formed UTF-8: a broken or
/// cut-off sequence shows as one U+FFFD.
namespace sortie::PlayerText {

/// A long text shows at most this width in units, a Latin letter one and any other character two, or this many lines:
/// about two screens of a chat bubble, whatever its letters.
inline constexpr std::size_t maxUnits = 2400;
inline constexpr std::size_t maxLines = 80;
inline constexpr std::string_view ellipsis = "…";
/// A name shows at most as many characters as one can be typed with.
inline constexpr std::size_t nameLength = 16;

/// A text on one line: each line break (CR, LF, CR LF, and the other line and paragraph separators) reads as a space.
std::string line(std::string_view text);
/// A player's or a guild's name on one line, cut with an ellipsis after `nameLength` characters.
std::string name(std::string_view text);
/// A text as a list shows it: cut with an ellipsis after `units` units or `lines` lines. A quote in a popup, which
/// does not scroll, takes less.
std::string shortened(std::string_view text, std::size_t units = maxUnits, std::size_t lines = maxLines);

} // namespace sortie::PlayerText
