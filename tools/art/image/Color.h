#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace sortie::art {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
using Color = glm::vec4;

/// Reads "#rrggbb", "#rrggbbaa" or a palette name, then any of "+30" (lighter), "-30" (darker) and "@50" (opacity),
/// all in percent. Throws `SourceError` for anything else.
Color parseColor(std::string_view text);
/// Whether the text starts like a colour: with "#" or a name of the palette.
bool isColor(std::string_view text);
/// The colour as SVG takes it.
std::string toCss(Color color);
/// The colour as `parseColor` takes it.
std::string toHex(Color color);

Color lighter(Color color, float amount);
Color darker(Color color, float amount);
Color withAlpha(Color color, float alpha);
/// The colour of a surface in this light: 0 is black, 0.5 the colour itself, 1 white.
Color shaded(Color color, float light);
float luminance(Color color);

} // namespace sortie::art
