#pragma once

#include <string_view>

#include "engine/core/Int.h"

/// What the popup of a star-tool slot offers: its parameter `from`.
namespace sortie::StarToolMode {

inline constexpr std::string_view missing = "no", compose = "component", putOn = "puton", fitted = "equip";

/// For a tool, by what the bag holds. One that has a recipe is offered for composing unless it is ready to be put on.
std::string_view of(Int code, bool isFitted = false);

} // namespace sortie::StarToolMode
