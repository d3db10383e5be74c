#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// The UI text of a number, or a text as it stands, with "{1}", "{2}"... filled in: `L(9017, {count})`.
std::string L(const Value& id, const std::vector<Value>& args = {});
/// The same for an id of the language table.
std::string F(const Value& id, const std::vector<Value>& args = {});

/// Fills the first occurrence of each placeholder. What an argument brings in is never read as a placeholder.
std::string fillPlaceholders(std::string_view text, const std::vector<Value>& args);

} // namespace sortie
