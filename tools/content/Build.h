#pragma once

#include "tools/content/Text.h"

#include <map>

namespace sortie::content {

/// The sources of one content build.
struct Input {
    std::vector<SourceFile> tables;
    std::vector<SourceFile> uiTexts;
    std::vector<SourceFile> languageTexts;
};

/// What a content build writes.
struct Output {
    /// The built tables by file name.
    std::map<std::string, std::string> tables;
    /// A line for each picture that a table names: path, table, row and column, joined by tabs.
    std::string pictures;
};

/// Builds all tables from their sources. Throws a `Mistake` that says what is wrong and where.
Output build(const Input& input);

} // namespace sortie::content
