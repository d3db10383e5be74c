/*
 * Turns colour texts into `Color` values and back, and derives lighter, darker and shaded tones.
 * `parseColor` peels modifiers off the end of a text until `parseBase` can resolve a palette name
 * or hex digits. The tone functions work on straight, not premultiplied, colours and keep the
 * opacity.
 */
#include "tools/art/image/Color.h"

#include "tools/art/core/Recipe.h"
#include "tools/art/core/Strings.h"

#include <charconv>
#include <fmt/format.h>
#include <glm/common.hpp>

namespace sortie::art {
namespace {

const std::map<std::string_view, std::string_view> palette{
    {"none", "#00000000"}, {"black", "#000000"},  {"white", "#ffffff"},  {"ink", "#050b16"},    {"navy", "#0d1b30"},
    {"slate", "#1b3150"},  {"steel", "#5c7a9c"},  {"silver", "#b9c9da"}, {"ice", "#dcf3ff"},    {"cyan", "#3fd4ff"},
    {"blue", "#2b8cf0"},   {"teal", "#1fc7b0"},   {"green", "#3fcf6e"},  {"lime", "#a5dd35"},   {"olive", "#76864a"},
    {"yellow", "#ffdd44"}, {"gold", "#f2bd3a"},   {"amber", "#ffa91f"},  {"orange", "#ff7626"}, {"red", "#ee3b3b"},
    {"pink", "#ff6fae"},   {"purple", "#b158f5"}, {"indigo", "#6a68f2"}, {"bronze", "#c07f45"}, {"sand", "#d2b98a"},
    {"grade0", "#41566f"}, {"grade1", "#c4d0dc"}, {"grade2", "#33cc66"}, {"grade3", "#1f9dff"}, {"grade4", "#c04dff"},
    {"grade5", "#ffa41c"}, {"grade6", "#f5303a"},
};

Color parseBase(std::string_view name) {
    const auto named = palette.find(name);
    std::string digits(named == palette.end() ? name : named->second);
    // Six digits mean opaque. With the "#" counted, the sizes are 7 and 9.
    if (digits.size() == 7) {
        digits += "ff";
    }
    unsigned packed = 0;
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, digits.data() + 9, packed, 16).ptr != digits.data() + 9) {
        throw SourceError(fmt::format("'{}' is not a colour", name));
    }
    // "#ff762680" unpacks to 255, 118, 38 and 128, so its opacity is 128 / 255, about 0.5.
    return Color(packed >> 24, packed >> 16 & 255, packed >> 8 & 255, packed & 255) / 255.0f;
}

} // namespace

Color parseColor(std::string_view text) {
    // Splitting at the last modifier makes the recursion apply them from left to right:
    // "gold+30@50" first lightens gold by 0.3, then halves its opacity. Opacities multiply, so
    // "@50@50" leaves a quarter.
    const size_t last = text.find_last_of("+-@");
    if (last == std::string_view::npos) {
        return parseBase(text);
    }
    const Color color = parseColor(text.substr(0, last));
    const float amount = requireNumber(text.substr(last + 1)) / 100;
    if (text[last] == '@') {
        return withAlpha(color, color.a * amount);
    }
    return text[last] == '+' ? lighter(color, amount) : darker(color, amount);
}

// Checks only the start: "red+x" passes here, yet `parseColor` throws on it.
bool isColor(std::string_view text) {
    return text.starts_with('#') || palette.contains(text.substr(0, text.find_first_of("+-@")));
}

std::string toCss(Color color) {
    // Adding 0.5 before the cut to integers rounds to the nearest byte.
    const glm::ivec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return fmt::format("rgba({},{},{},{:.3f})", bytes.r, bytes.g, bytes.b, color.a);
}

std::string toHex(Color color) {
    const glm::ivec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color lighter(Color color, float amount) {
    // The target carries the colour's own opacity, so mixing leaves that unchanged.
    return glm::mix(color, Color(1, 1, 1, color.a), amount);
}

Color darker(Color color, float amount) {
    // Shadows lean towards the navy of the interface, which keeps dark tones from turning muddy.
    return glm::mix(color, Color(0.015f, 0.025f, 0.07f, color.a), amount);
}

Color withAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

Color shaded(Color color, float light) {
    light = glm::clamp(light, 0.0f, 1.0f);
    // Light 0.25 darkens by half and 0.75 lightens by half. At 0 the result is the dark navy of
    // `darker`, not pure black.
    return light < 0.5f ? darker(color, 1 - 2 * light) : lighter(color, 2 * light - 1);
}

// The weights add up to 1. Opacity is ignored, so a premultiplied pixel gives its light already
// scaled by coverage.
float luminance(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

} // namespace sortie::art
