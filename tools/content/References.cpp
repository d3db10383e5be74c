/*
 * Runs the checks of each table over its rows and gathers the references that lead nowhere,
 * together with the paths of the pictures named. For each row the condition is evaluated first,
 * then a short-lived checker follows the text of each matching cell in the way its kind asks.
 * Problems become messages in the result, so one run can show many of them. Text ids are looked up
 * in the wordings, so the cells must have been given theirs beforehand; a cell without one passes
 * unnoticed.
 */
#include "tools/content/References.h"

#include "tools/content/Evaluator.h"

#include <fmt/format.h>

#include <algorithm>

namespace sortie::content {
namespace {

// Compares the text, not the number, so `00` still counts as a reference.
bool refersToNothing(std::string_view text) {
    return text.empty() || text == "0" || text == "-1";
}

/// Follows the references of one cell.
class CellChecker {
public:
    CellChecker(Database& database, References& found, const Record& record, size_t column)
        : _database(database), _found(found), _record(record), _column(column) {}

    void check(const Check& check, std::string_view text) {
        switch (check.kind) {
        case Check::Kind::row:
            // In `5,0;7` the rows 5 and 7 are required and the 0 is skipped. The kinds that look
            // only at the first field of an entry don't skip a 0; they look it up like any other
            // id.
            for (const std::string_view id : split(text, ",;"))
                if (!refersToNothing(id)) requireRow(check.target, id);
            break;
        case Check::Kind::first: requireFirsts(check.target, text); break;
        case Check::Kind::goods:
            for (const std::string_view goods : split(text, ";")) requireGoods(goods);
            break;
        case Check::Kind::drops: requireDrops(text); break;
        case Check::Kind::picture: notePicture(check.target, text); break;
        case Check::Kind::entry: requireEntry(check.target, text); break;
        }
    }

private:
    void report(const std::string& problem) { _found.dangling.push_back(_record.describe(_column) + ": " + problem); }

    // Text that is no whole number gives null, just as a missing row does. Pieces of a list are
    // not trimmed, so the ` 7` in `5, 7` finds nothing.
    const Record* find(std::string_view table, std::string_view idText) {
        const Records& records = _database.rows(std::string(table));
        const auto id = parseId(idText);
        const auto found = id ? records.find(*id) : records.end();
        return found == records.end() ? nullptr : &found->second;
    }

    // The tables are alternatives: with `item,goodstype` it is enough that one of the two has the
    // row.
    void requireRow(std::string_view tables, std::string_view id) {
        if (std::ranges::none_of(split(tables, ","), [&](std::string_view table) { return find(table, id); }))
            report(fmt::format("{} has no row '{}'", tables, id));
    }

    /// `where` is `table.column`: some row of the table holds the text in that column.
    void requireEntry(std::string_view where, std::string_view text) {
        // The column is looked up in the row's own table. A column that does not exist therefore
        // matches no row and ends in the second message, not the first.
        const auto parts = split(where, ".");
        if (parts.size() != 2) return report(fmt::format("'{}' names no column of a table", where));
        const std::string table(parts[0]);
        const Records& records = _database.rows(table);
        const bool found = std::ranges::any_of(records, [&](const auto& entry) {
            const auto column = entry.second.table->findColumn(parts[1]);
            return column && entry.second.read(*column).text() == text;
        });
        if (!found) report(fmt::format("no row of {} has the {} '{}'", table, parts[1], text));
    }

    void requireFirsts(std::string_view tables, std::string_view entries) {
        for (const std::string_view entry : split(entries, ";")) requireRow(tables, split(entry, ",").front());
    }

    // A drop spec is digits, a bar and a list of entries. `3|12,1;15,2` requires the rows 12 and
    // 15 of `dropgroup`; the 3 and the second fields are not looked up.
    void requireDrops(std::string_view spec) {
        const auto halves = split(spec, "|");
        if (halves.size() != 2 || !isDigits(halves[0])) return report(fmt::format("'{}' is no drop spec", spec));
        requireFirsts("dropgroup", halves[1]);
    }

    // For `7,2,1` the goods type is row 2, and the column at index 1 of that row names the tables
    // that must hold row 7. If it says `item`, the item's own type must be 2 as well.
    void requireGoods(std::string_view goods) {
        const auto fields = split(goods, ",");
        if (fields.size() < 3 || fields.size() > 4 || !std::ranges::all_of(fields, isDigits))
            return report(fmt::format("'{}' is no goods triple", goods));
        const Record* type = find("goodstype", fields[1]);
        if (!type) return report(fmt::format("'{}' has an unknown goods type", goods));
        requireRow(type->read(1).text(), fields[0]);
        // A missing item has just been reported by `requireRow`, so a null here is passed over
        // without a second message.
        if (const Record* item = type->read(1).text() == "item" ? find("item", fields[0]) : nullptr)
            if (const std::string own = item->read(*item->table->findColumn("type")).text(); own != fields[1])
                report(fmt::format("'{}' names an item of type {}", goods, own));
    }

    // Takes the path by value because it fills in the name: `icons/{}.png` with `sword` becomes
    // `icons/sword.png`. Later cells that lead to the same path leave the first entry as it is.
    void notePicture(std::string path, std::string_view name) {
        if (const size_t slot = path.find("{}"); slot != std::string::npos) path.replace(slot, 2, name);
        _found.pictures.try_emplace(path, fmt::format("{}\t{}\t{}", _record.table->name, _record.read(0).text(),
                                                      _record.table->columns[_column].name));
    }

    Database& _database;
    References& _found;
    const Record& _record;
    size_t _column;
};

void runCheck(Database& database, const TableSource& table, const Check& check, References& found) {
    // A pattern that matches no column throws here, before any row is looked at.
    const auto columns = table.matchColumns(check.columns);
    Evaluator evaluator(database);
    for (const auto& entry : database.rows(table.name)) {
        const Record& record = entry.second;
        // Lets the formulas of the check use the columns of the current row by name. It must be
        // set anew for each row, since it holds on to `record`.
        evaluator.setRow([&](const std::string& name) -> std::optional<Datum> {
            const auto column = table.findColumn(name);
            return column ? std::optional(record.read(*column)) : std::nullopt;
        });
        if (check.condition && !evaluator.evaluate(*check.condition).truth()) continue;
        for (const size_t column : columns) {
            const std::string cell = record.read(column).text();
            // This tests the cell itself, so an empty cell is skipped even if the check has a
            // subject of its own.
            if (refersToNothing(cell)) continue;
            // The subject's result, if there is one, is followed in place of the cell's text,
            // while messages still name the cell.
            CellChecker(database, found, record, column)
                .check(check, check.subject ? evaluator.evaluate(*check.subject).text() : cell);
        }
    }
}

void checkTexts(const Record& record, const Wordings& language, References& found) {
    // A cell without a text id and one with id 0 are treated alike: neither refers to a text.
    for (size_t column = 0; column < record.cells.size(); ++column)
        if (const Id id = record.cells[column].textId.value_or(0); id != 0 && !language.entries().contains(id))
            found.dangling.push_back(fmt::format("{}: there is no text {}", record.describe(column), id));
}

} // namespace

References followReferences(Database& database, const Wordings& language) {
    References found;
    for (const auto& [name, table] : database.sources().tables) {
        if (table.shipped)
            for (const auto& [id, record] : database.rows(name)) checkTexts(record, language, found);
        for (const Check& check : table.checks) {
            // A mistake ends only the check that raised it. What that check found before stays in
            // the result, and the next one still runs.
            try {
                runCheck(database, table, check, found);
            } catch (const Mistake& mistake) {
                found.dangling.push_back(check.place + ": " + mistake.what());
            }
        }
    }
    return found;
}

} // namespace sortie::content
