/*
 * Loads tab-separated tables on demand and looks up cells by column name. `rows` parses a table
 * once and keeps it, and `cell` builds on it to turn text ids into wordings, which it also keeps.
 * Both caches change without a lock, so one object must not be used by several threads at once.
 */
#include "tools/art/core/TableRows.h"

#include "tools/art/core/Recipe.h"
#include "tools/art/core/Strings.h"

namespace sortie::art {

const std::string& TableRow::cell(const std::string& column) const {
    const auto found = cells.find(column);
    if (found == cells.end()) {
        throw SourceError("the table has no column '" + column + "'");
    }
    return found->second;
}

const std::vector<TableRow>& TableRows::rows(const std::string& table) {
    if (const auto known = _tables.find(table); known != _tables.end()) {
        return known->second;
    }
    // A file that cannot be read and an empty one both count as no table, and throwing here leaves
    // no empty entry in the cache.
    const auto lines = splitAt(loadFile(_folder / ("DB_Temp" + table + ".tsv")).value_or(""), '\n');
    if (lines.empty()) {
        throw SourceError("there is no table '" + table + "'");
    }
    const auto columns = splitAt(lines.front(), '\t');
    // Map entries stay in place as more tables load, so returned references remain valid.
    std::vector<TableRow>& result = _tables[table];
    for (size_t line = 1; line < lines.size() && !lines[line].empty(); ++line) {
        auto cells = splitAt(lines[line], '\t');
        // Short rows gain empty cells and surplus cells are dropped, so the loop below can index
        // by column.
        cells.resize(columns.size());
        TableRow& row = result.emplace_back();
        for (size_t column = 0; column < columns.size(); ++column) {
            row.cells[columns[column]] = cells[column].substr(cells[column].starts_with('"') ? 1 : 0);
        }
    }
    return result;
}

std::string TableRows::cell(const TableRow& row, const std::string& column) {
    if (!column.starts_with('@')) {
        return row.cell(column);
    }
    if (_wordings.empty()) {
        for (const TableRow& wording : rows("language_cn")) {
            _wordings[wording.cell("id")] = wording.cell("content");
        }
    }
    // For "@name", the row's "name" cell holds the id to look up; an unknown id gives an empty
    // text.
    const auto found = _wordings.find(row.cell(column.substr(1)));
    return found == _wordings.end() ? "" : found->second;
}

} // namespace sortie::art
