#pragma once

#include "tools/content/Formula.h"

#include <map>
#include <memory>

namespace sortie::content {

/// A column of a table source, and what its cells may hold.
struct Column {
    enum class Kind { number, string, text, any };

    std::string name;
    Kind kind = Kind::number;
};

/// A cell as it was written.
struct CellSource {
    Formula formula;
    /// In quotes, so that the empty text is a value.
    bool quoted = false;
};

/// Written cells by the name of their column or scratch cell.
using CellSources = std::map<std::string, std::shared_ptr<const CellSource>>;

/// A `@for`, `@where` or `@let` of a block.
struct Clause {
    enum class Kind { loop, filter, binding };

    std::string place;
    Kind kind = Kind::loop;
    std::string variable;
    std::vector<Formula> formulas;
};

/// The lines under one `@rows`.
struct Block {
    struct Line {
        std::string place;
        CellSources cells;
    };

    std::vector<Clause> clauses;
    std::vector<Line> lines;
    bool overrides = false;
};

/// A `@check`: what some columns refer to.
struct Check {
    enum class Kind { row, first, goods, drops, picture, entry };

    std::string place;
    std::string columns;
    Kind kind = Kind::row;
    /// The tables that may hold the row, the pattern of the picture's path, or the `table.column` that holds the entry.
    std::string target;
    std::optional<Formula> subject;
    std::optional<Formula> condition;
};

/// All that the files say about one table.
struct TableSource {
    std::string name;
    std::string place;
    bool shipped = true;
    std::vector<Column> columns;
    Id firstTextId = 0;
    CellSources defaults;
    /// A `@spread`: the scratch cell, and the columns that its pieces fill.
    std::string spreadCell;
    std::string spreadColumns;
    std::vector<Check> checks;
    std::vector<Block> blocks;

    std::optional<size_t> findColumn(std::string_view column) const;
    /// The columns meant by `a`, `a,b` or `prefix*`.
    std::vector<size_t> matchColumns(std::string_view patterns) const;
};

/// A `@define`.
struct Definition {
    std::vector<std::string> parameters;
    Formula body;
};

/// The table sources of all files, parsed but not yet worked out.
struct Sources {
    std::map<std::string, TableSource> tables;
    std::map<std::string, Definition> definitions;

    void read(const SourceFile& file);
};

} // namespace sortie::content
