#pragma once

#include "tools/content/Language.h"

namespace sortie::content {

/// What following every reference of every table has found.
struct References {
    /// One message for each reference to a row or a text that does not exist.
    std::vector<std::string> dangling;
    /// For each picture's path, the table, row and column that first name it, joined by tabs.
    std::map<std::string, std::string> pictures;
};

References followReferences(Database& database, const Wordings& language);

} // namespace sortie::content
