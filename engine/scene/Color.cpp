/*
 * Reads colours from hex text and blends two of them channel by channel.
 */
#include "engine/scene/Color.h"

#include <charconv>
#include <cmath>

namespace sortie {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so a stray one rejects the text.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return hex(static_cast<int>(digits));
    // The last two digits are alpha: FF000080 gives FF0000 and 128.
    return hex(static_cast<int>(digits >> 8)).withAlpha(static_cast<int>(digits & 255));
}

Color Color::mix(Color from, Color to, float share) {
    const auto between = [share](float a, float b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

} // namespace sortie
