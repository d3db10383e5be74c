#pragma once

#include <string_view>

namespace sortie {

// Keys of the store that every later version of the client reads too.
inline constexpr std::string_view g_KEY_SCRIPT_VERSION = "VORLIX_KEY_SCRIPT_VERSION";
inline constexpr std::string_view g_KEY_PUBLISH_VERSION = "VORLIX_KEY_PUBLISH_VERSION";
inline constexpr std::string_view g_KEY_HAS_PLAYED_CG = "VORLIX_KEY_HAS_PLAYED_CG";

/// Lets the player decline a hot update.
inline constexpr bool g_debug_mode = false;

} // namespace sortie
