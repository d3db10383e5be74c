#pragma once

#include "tools/content/Database.h"

namespace sortie::content {

/// Wordings by id, each with the place where it was written.
class Wordings {
public:
    struct Entry {
        std::string text;
        std::string place;
    };

    /// Giving an id a second, different wording is a mistake.
    void add(Id id, const std::string& text, const std::string& place);
    /// Reads lines of `ID text`.
    void read(const SourceFile& file);
    /// Adds the text under the first free id from `id` on, and returns that id.
    Id addFrom(Id id, const std::string& text, const std::string& place);

    const std::map<Id, Entry>& entries() const { return _entries; }

private:
    std::map<Id, Entry> _entries;
};

/// Moves the wordings of all text cells into the language, and leaves each cell its language id.
void collectWordings(Database& database, Wordings& language);

} // namespace sortie::content
