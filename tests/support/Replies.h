#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// Routes a reply to a message as if a server had sent it. A content without `feedback` gets that of success, and the
/// envelope has the content's unless another is given.
void deliver(std::string_view message, Value content, std::optional<Int> envelopeFeedback = {});

} // namespace sortie
