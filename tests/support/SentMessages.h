#pragma once

#include "engine/core/Value.h"
#include "engine/io/Net.h"

#include <string_view>

namespace sortie {

/// The content of a game message that a request carries, or nothing for what is not that message.
Value contentOf(const HttpRequest& request, std::string_view message);

} // namespace sortie
