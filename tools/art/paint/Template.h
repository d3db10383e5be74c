#pragma once

#include "tools/art/core/Recipe.h"

namespace sortie::art {

/// Fills the `{{name}}` marks of an SVG document from the recipe's parameters. `{{color+30}}` and `{{color-30@50}}`
/// shade a colour, and `<!-- defaults: color=cyan -->` gives the values that the recipe may leave out. What stands
/// between `<!-- if hat=cap,beret -->` (or `if hat`) and `<!-- end -->` is kept only for those values.
std::string fillTemplate(std::string document, const Recipe& recipe);

} // namespace sortie::art
