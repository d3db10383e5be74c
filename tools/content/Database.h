#pragma once

#include "tools/content/Source.h"

#include <set>

namespace sortie::content {

class Evaluator;

/// A cell of a table being built.
struct Cell {
    /// In a text column the wording, which is absent if the cell only names a language id.
    Datum value;
    std::optional<Id> textId;
};

/// One finished row.
struct Record {
    const TableSource* table = nullptr;
    std::string place;
    std::vector<Cell> cells;

    /// A cell as formulas see it.
    Datum read(size_t column) const;
    /// "file:line: table item, row 5, column name", to begin a message with.
    std::string describe(size_t column) const;
};

using Records = std::map<Id, Record>;

/// Works the sources out into rows. A table is made when it is first needed, so files may read each other in any order.
class Database {
public:
    explicit Database(Sources sources);

    const Sources& sources() const { return _sources; }
    Records& rows(const std::string& table);

private:
    void expand(const TableSource& table, const Block& block, size_t clause, Evaluator& evaluator);
    void addRow(const TableSource& table, const Block& block, const Block::Line& line, Evaluator& evaluator);

    Sources _sources;
    std::map<std::string, Records> _rows;
    std::set<const Block*> _started;
    /// The tables whose blocks are being worked out, innermost last.
    std::vector<const TableSource*> _underWay;
};

} // namespace sortie::content
