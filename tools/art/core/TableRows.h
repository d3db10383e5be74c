#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sortie::art {

/// One row of a game-data table, with every cell as text.
struct TableRow {
    std::map<std::string, std::string> cells;

    /// Throws `SourceError` when the table has no such column.
    const std::string& cell(const std::string& column) const;
};

/// The built game-data tables, each read when a family first asks for it.
class TableRows {
public:
    explicit TableRows(const std::filesystem::path& resourceFolder) : _folder(resourceFolder / "tables") {}

    const std::vector<TableRow>& rows(const std::string& table);
    /// The cell of this column; for "@column", the wording of the text id in it.
    std::string cell(const TableRow& row, const std::string& column);

private:
    std::filesystem::path _folder;
    std::map<std::string, std::vector<TableRow>> _tables;
    std::map<std::string, std::string> _wordings;
};

} // namespace sortie::art
