#pragma once

#include "tools/content/Datum.h"

namespace sortie::content {

/// Applies one of the operators or functions whose result depends on their arguments alone.
Datum applyFunction(const std::string& name, const std::vector<Datum>& arguments);

/// The index, from 0, of the n-th of `count` things, counting from 1 and wrapping round.
size_t wrappedIndex(Id n, size_t count);

} // namespace sortie::content
