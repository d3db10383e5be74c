#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sortie {

/// A colour with straight alpha, each channel from 0 to 255. White unless told otherwise.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color hex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }
    /// Reads "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
    static std::optional<Color> parse(std::string_view text);
    static Color mix(Color from, Color to, float share);

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }

private:
    static constexpr std::uint8_t channel(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
};

} // namespace sortie
