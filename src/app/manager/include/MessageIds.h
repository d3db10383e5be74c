#pragma once

#include "engine/core/Int.h"

#include <optional>
#include <string>
#include <string_view>

/// The numbers under which messages travel, from `protocols.json`. A reply is named like its request plus "_Callback".
namespace sortie::MessageIds {

constexpr std::string_view replySuffix = "_Callback";

std::optional<Int> idOf(std::string_view name);
std::optional<std::string> nameOf(Int id);

} // namespace sortie::MessageIds
