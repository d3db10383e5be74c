#pragma once

#include "engine/scene/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The named colours, fonts and styles of `theme.xml`, read on first use.
namespace sortie::Theme {

/// Attribute names and values, in the order written.
using Style = std::vector<std::pair<std::string, std::string>>;

/// Reads "#rrggbb", "#rrggbbaa", a name, or a name with an opacity in percent ("navy/60").
std::optional<Color> findColor(std::string_view text);
/// The same, but an unknown colour is a diagnostic and white.
Color color(std::string_view text);
/// The file of a named font; any other text is taken for a file already.
std::string font(std::string_view name);
const Style* findStyle(std::string_view name);
/// Has the file read again on next use.
void purgeCache();

} // namespace sortie::Theme
