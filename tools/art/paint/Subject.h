#pragma once

#include "tools/art/core/Job.h"

#include <optional>

namespace sortie::art {

/// Draws the thing that an icon shows, as large as fits the box. The name is tried as another output ("item/1.png"),
/// as lettering ("text:VIP"), as an emoji, as a symbol of `art/symbols/`, and as a Material Design glyph ("glyph:"
/// in front skips the symbols). Without a colour, each has its own.
Image renderSubject(Job& job, const std::string& name, glm::vec2 box, std::optional<Color> color);

/// The recipe's colour of this name, if it gives one.
std::optional<Color> optionalColor(const Recipe& recipe, std::string_view key);

/// Turns a white shape into polished metal with a dark outline, a little larger than the shape.
Image cast(const Image& shape, Color color, float outline);

} // namespace sortie::art
