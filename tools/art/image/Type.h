#pragma once

#include "tools/art/image/Image.h"

#include <optional>

namespace sortie::art {

/// One white character and where it sits relative to the pen on the baseline.
struct Letter {
    Image image;
    glm::ivec2 offset;
    float advance = 0;
};

/// A character of the game's bold typeface, or of the Chinese one when that lacks it. `slant` leans it to the right.
Letter renderLetter(char32_t character, float size, float slant = 0);
/// A line of white text, trimmed to its ink.
Image renderText(std::string_view text, float size, float slant = 0, float spacing = 0);
/// The white Material Design glyph of this name, trimmed, if there is one.
std::optional<Image> renderIconGlyph(const std::string& name, float size);
/// The colour emoji, trimmed, about 128 pixels across, if there is one.
std::optional<Image> renderEmoji(char32_t character);

} // namespace sortie::art
