#pragma once

#include <span>
#include <string>
#include <string_view>

/// The sound table: which shipped file stands behind each effect and music name. Names are case-sensitive and hold no
/// underscore, because a layout joins handler, sound and argument with underscores.
namespace sortie::MusicData {

/// The file of an effect; empty when the name is not in the table.
std::string effect(std::string_view name);
/// The file of a piece of music; empty when the name is not in the table.
std::string music(std::string_view name);

std::span<const std::string_view> effectNames();
std::span<const std::string_view> musicNames();

} // namespace sortie::MusicData
