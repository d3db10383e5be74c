/*
 * Makes the rows of content tables from their written blocks, on demand. `rows` goes through a
 * table's blocks, `expand` gives their clauses values, and `addRow` fills a row through a `Draft`.
 * The evaluator gets the database, so a formula can lead back into `rows` while a table is being
 * made; `_underWay` and `_started` keep such a detour from making a block twice.
 */
#include "tools/content/Database.h"

#include "tools/content/Evaluator.h"

#include <fmt/format.h>

#include <algorithm>

namespace sortie::content {
namespace {

/// A mistake that already says where it was made.
struct PlacedMistake : Mistake {
    using Mistake::Mistake;
};

// The innermost place wins: a mistake that has one passes through outer calls unchanged. Its
// handler must stand first, since the base class would catch it too.
template <typename Work>
auto within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const PlacedMistake&) {
        throw;
    } catch (const Mistake& mistake) {
        throw PlacedMistake(fmt::format("{}: {}", place, mistake.what()));
    }
}

// Digits alone are a text's id. `12=Hello` gives both the id 12 and the wording, `=12` makes the
// digits a wording, and `a=b` stays whole.
Cell textCell(const std::string& written) {
    if (isDigits(written)) return {{}, parseId(written)};
    const size_t sign = written.find('=');
    const std::string id = written.substr(0, sign);
    if (sign != std::string::npos && (id.empty() || isDigits(id))) return {written.substr(sign + 1), parseId(id)};
    return {written, {}};
}

Cell makeCell(Column::Kind kind, const std::string& written, bool quoted) {
    if (written.empty() && !quoted) return {};
    switch (kind) {
    case Column::Kind::number: return {Datum(written).number(), {}};
    case Column::Kind::text: return textCell(written);
    case Column::Kind::any: return {quoted ? Datum(written) : Datum::guess(written), {}};
    case Column::Kind::string: break;
    }
    return {written, {}};
}

// An id without a wording reads as its digits. With both, formulas see the wording, whereas
// `encodeCell` writes the id.
Datum readCell(const Cell& cell) {
    return cell.value.isAbsent() && cell.textId ? Datum(std::to_string(*cell.textId)) : cell.value;
}

/// The row being made. Its cells are worked out when first asked for, so they may use each other in any order.
class Draft {
public:
    Draft(const TableSource& table, const CellSources& written, Evaluator& evaluator)
        : _table(table), _written(written), _evaluator(evaluator) {}

    /// Cells that the line does not give come from this row rather than from the defaults.
    void startFrom(const Record& original) { _original = &original; }

    std::optional<Datum> read(const std::string& name) {
        if (_table.findColumn(name)) return readCell(cell(name));
        if (source("~" + name)) return cell("~" + name).value;
        return std::nullopt;
    }

    const Cell& cell(const std::string& name) {
        if (const auto known = _cells.find(name); known != _cells.end()) return known->second;
        if (!_asked.insert(name).second) throw Mistake(name + " depends on itself");
        // The right side is evaluated first, so meanwhile the name is in `_asked` but not in
        // `_cells`. Asking for it again then means a circle: `a` needs `b`, which needs `a`.
        return _cells[name] = workOut(name);
    }

private:
    // The line's own cell comes before the table's default. An override ignores defaults, which
    // would hide what the original row holds.
    const CellSource* source(const std::string& name) const {
        if (const auto found = _written.find(name); found != _written.end()) return found->second.get();
        const auto found = _table.defaults.find(name);
        return found != _table.defaults.end() && !_original ? found->second.get() : nullptr;
    }

    Cell workOut(const std::string& name) {
        const auto column = _table.findColumn(name);
        const CellSource* written = source(name);
        if (!written) return _original ? _original->cells[*column] : Cell{};
        try {
            return makeCell(column ? _table.columns[*column].kind : Column::Kind::any,
                            _evaluator.evaluate(written->formula).text(), written->quoted);
        } catch (const PlacedMistake&) {
            throw;
        } catch (const Mistake& mistake) {
            throw Mistake(fmt::format("column {}: {}", name, mistake.what()));
        }
    }

    const TableSource& _table;
    const CellSources& _written;
    Evaluator& _evaluator;
    const Record* _original = nullptr;
    std::map<std::string, Cell> _cells;
    std::set<std::string> _asked;
};

// Replaces every spread column, even one that the line itself gives: `3; 7` over three columns
// leaves the third absent.
void spread(Record& record, const std::string& text) {
    const auto columns = record.table->matchColumns(record.table->spreadColumns);
    const auto pieces = split(text, ";");
    if (pieces.size() > columns.size()) throw Mistake(fmt::format("more than {} entries", columns.size()));
    for (size_t at = 0; at < columns.size(); ++at) {
        const std::string piece(at < pieces.size() ? trim(pieces[at]) : "");
        record.cells[columns[at]] = makeCell(record.table->columns[columns[at]].kind, piece, false);
    }
}

// Without this a misspelt column would go unnoticed, as nothing would ask for it. Cells with `~`
// serve formulas and need no column.
void requireColumns(const TableSource& table, const CellSources& cells, const std::string& place) {
    for (const auto& [name, cell] : cells)
        if (!name.starts_with('~') && !table.findColumn(name))
            throw Mistake(fmt::format("{}: table {} has no column {}", place, table.name, name));
}

} // namespace

Datum Record::read(size_t column) const {
    return readCell(cells[column]);
}

std::string Record::describe(size_t column) const {
    return fmt::format("{}: table {}, row {}, column {}", place, table->name, cells[0].value.text(),
                       table->columns[column].name);
}

// Overrides sort last because the row they change must exist. `_started` later holds the blocks'
// addresses, so they must not move after this.
Database::Database(Sources sources) : _sources(std::move(sources)) {
    for (auto& [name, table] : _sources.tables) {
        if (table.columns.empty()) throw Mistake(fmt::format("{}: table {} has no @columns", table.place, name));
        for (const Block& block : table.blocks)
            for (const Block::Line& line : block.lines) requireColumns(table, line.cells, line.place);
        // Plain rows come first, so that a table's formulas can read them whichever file they stand in.
        std::ranges::stable_sort(table.blocks, {},
                                 [](const Block& block) { return std::pair(block.overrides, !block.clauses.empty()); });
    }
}

Records& Database::rows(const std::string& name) {
    const auto found = _sources.tables.find(name);
    if (found == _sources.tables.end()) throw Mistake("there is no table " + name);
    const TableSource& table = found->second;
    // A formula that reads the table being made sees the rows finished so far.
    if (!_underWay.empty() && _underWay.back() == &table) return _rows[name];

    // Table A may ask B, which asks A again. The inner call then makes those blocks of A that have
    // not begun.
    const bool reentered = std::ranges::count(_underWay, &table) > 0;
    _underWay.push_back(&table);
    for (const Block& block : table.blocks) {
        // Overrides wait for the outer call. Testing them first keeps the inner one from marking
        // them as started, which would lose them.
        if ((block.overrides && reentered) || !_started.insert(&block).second) continue;
        Evaluator evaluator(*this);
        expand(table, block, 0, evaluator);
    }
    _underWay.pop_back();
    return _rows[name];
}

// Loops nest: three values and then two make six rows from one line. Later clauses are evaluated
// anew in each turn, under the earlier bindings.
void Database::expand(const TableSource& table, const Block& block, size_t clauseIndex, Evaluator& evaluator) {
    if (clauseIndex == block.clauses.size()) {
        for (const Block::Line& line : block.lines) addRow(table, block, line, evaluator);
        return;
    }
    const Clause& clause = block.clauses[clauseIndex];
    const auto turns = within(clause.place, [&] {
        if (clause.kind == Clause::Kind::loop) return evaluator.enumerate(clause.formulas);
        const Datum value = evaluator.evaluate(clause.formulas.front());
        // A binding takes one turn whatever its value; a condition takes none when false, which
        // leaves out the rows below it.
        return std::vector<Datum>(clause.kind == Clause::Kind::binding || value.truth() ? 1 : 0, value);
    });
    for (const Datum& value : turns) {
        const Evaluator::Binding binding(evaluator, clause.variable, value);
        expand(table, block, clauseIndex + 1, evaluator);
    }
}

void Database::addRow(const TableSource& table, const Block& block, const Block::Line& line, Evaluator& evaluator) {
    Records& records = _rows[table.name];
    Draft draft(table, line.cells, evaluator);
    evaluator.setRow([&draft](const std::string& name) { return draft.read(name); });
    // Worked out before `startFrom`, as the id decides which row is overridden; it may therefore
    // come from a default.
    const Id id = within(line.place, [&] {
        if (draft.cell("id").value.isAbsent()) throw Mistake("the row has no id");
        return draft.cell("id").value.whole();
    });
    within(fmt::format("{}: table {}, row {}", line.place, table.name, id), [&] {
        const auto existing = records.find(id);
        if (block.overrides && existing == records.end()) throw Mistake("there is no such row to override");
        if (!block.overrides && existing != records.end()) throw Mistake("already made at " + existing->second.place);
        if (block.overrides) draft.startFrom(existing->second);

        // Built apart and stored last, so that formulas reading this table do not meet a half-made
        // row.
        Record record{&table, line.place, {}};
        for (const Column& column : table.columns) record.cells.push_back(draft.cell(column.name));
        if (const auto entries = draft.read(table.spreadCell)) spread(record, entries->text());
        records[id] = std::move(record);
    });
    // The function refers to `draft`, which ends with this call.
    evaluator.setRow({});
}

} // namespace sortie::content
