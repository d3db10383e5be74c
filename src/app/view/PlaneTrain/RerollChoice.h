#pragma once

#include "engine/core/Int.h"

/// What the reroll panel and its popup tell each other in `{type, num}`.
namespace sortie::RerollChoice {

inline constexpr Int count = 1, mode = 2;

} // namespace sortie::RerollChoice
