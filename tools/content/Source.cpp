/*
 * Turns the lines of source files into tables, blocks, checks and definitions, without working out
 * any formula of a cell. A line that starts with `@` goes to the handler of its keyword; any other
 * line is a row of cells. Handlers depend on what earlier lines of the same file left behind: a
 * table must be open before a block, and a block before its clauses and lines. The result is
 * shared by all files, so several of them may add to one table. Handlers throw without a place,
 * which is added in one spot as the mistake passes out.
 */
#include "tools/content/Source.h"

#include <fmt/format.h>

#include <algorithm>

namespace sortie::content {
namespace {

template <typename Meaning>
Meaning lookUpKeyword(std::string_view word, std::initializer_list<std::pair<std::string_view, Meaning>> keywords) {
    for (const auto& [keyword, meaning] : keywords)
        if (keyword == word) return meaning;
    throw Mistake(fmt::format("'{}' means nothing here", word));
}

// Cuts at the first `=` only, so the value may hold more of them: `a = b == c` gives `a` and `b ==
// c`. The name is a copy, but the value still points into `text`.
std::pair<std::string, std::string_view> splitAssignment(std::string_view text) {
    const size_t sign = text.find('=');
    if (sign == std::string_view::npos) throw Mistake("expected NAME = VALUE");
    return {std::string(trim(text.substr(0, sign))), trim(text.substr(sign + 1))};
}

// A bar separates cells only if a blank or an end of the line is next to it, and it stands outside
// quotes and braces. So `1 | 3|12,1 | "a | b"` has three cells: `1`, `3|12,1` and `"a | b"`. A bar
// at the start or end of the line adds an empty cell there.
std::vector<std::string_view> splitCells(std::string_view line) {
    const auto isEdge = [line](size_t at) { return at >= line.size() || line[at] == ' ' || line[at] == '\t'; };
    std::vector<std::string_view> cells;
    size_t start = 0;
    bool quoted = false, inFormula = false;
    for (size_t at = 0; at < line.size(); ++at) {
        const char character = line[at];
        if (character == '"') quoted = !quoted;
        // This is a flag and not a depth, so the first closing brace ends the formula even if two
        // were opened.
        if (character == '{' || character == '}') inFormula = character == '{';
        if (character == '|' && !quoted && !inFormula && (at == 0 || isEdge(at - 1) || isEdge(at + 1))) {
            cells.push_back(trim(line.substr(start, at - start)));
            start = at + 1;
        }
    }
    cells.push_back(trim(line.substr(start)));
    return cells;
}

// A bare `-` is a cell written as empty, which differs from a blank one that is not stored at all.
// Quoting is judged on the text as written, so `""` counts as quoted and `-` does not.
std::shared_ptr<const CellSource> parseCell(std::string_view text) {
    return std::make_shared<CellSource>(Formula::parseCell(text == "-" ? "" : unquote(text)), isQuoted(text));
}

/// Reads the lines of one file, remembering which table and block they belong to.
class Reader {
public:
    explicit Reader(Sources& sources) : _sources(sources) {}

    void read(const SourceLine& line) {
        // Set before the handler runs, because tables, checks, clauses and lines all store it.
        _place = line.place;
        std::string_view text = line.text;
        if (!text.starts_with('@')) return addLine(text);
        // `takeWord` removes the keyword, so the handler gets only what follows it. An unknown
        // keyword throws.
        const auto directive =
            lookUpKeyword<void (Reader::*)(std::string_view)>(takeWord(text), {{"@table", &Reader::openTable},
                                                                               {"@helper", &Reader::openHelper},
                                                                               {"@columns", &Reader::addColumns},
                                                                               {"@texts", &Reader::setFirstTextId},
                                                                               {"@default", &Reader::setDefault},
                                                                               {"@spread", &Reader::setSpread},
                                                                               {"@check", &Reader::addCheck},
                                                                               {"@define", &Reader::addDefinition},
                                                                               {"@rows", &Reader::openBlock},
                                                                               {"@override", &Reader::markOverride},
                                                                               {"@set", &Reader::setCell},
                                                                               {"@for", &Reader::addLoop},
                                                                               {"@where", &Reader::addFilter},
                                                                               {"@let", &Reader::addBinding}});
        (this->*directive)(text);
    }

private:
    TableSource& table() const {
        if (!_table) throw Mistake("expected @table first");
        return *_table;
    }

    // The header tells whether a block is open: `@rows` always leaves at least one name in it,
    // since splitting even an empty text gives one cell, and `@table` clears it.
    Block& block() const {
        if (_header.empty()) throw Mistake("expected @rows first");
        return table().blocks.back();
    }

    void openTable(std::string_view name) {
        // Opening a known table again continues it. The pointer stays valid while other tables are
        // added, because a map does not move its elements.
        _table = &_sources.tables[std::string(name)];
        _table->name = name;
        if (_table->place.empty()) _table->place = _place;
        // Without this, a line after `@table` would pass the test in `block()` and go to the
        // table's last block, or to none if it has no blocks yet.
        _header.clear();
        _declaresColumns = false;
    }

    void openHelper(std::string_view name) {
        openTable(name);
        // A later `@table` with the same name does not undo this.
        table().shipped = false;
    }

    void addColumns(std::string_view text) {
        // Several `@columns` lines may follow one `@table`. Once the table is opened again, by
        // this file or another, its existing columns can't be added to.
        if (!_declaresColumns && !table().columns.empty()) throw Mistake("the columns are already declared elsewhere");
        _declaresColumns = true;
        while (!text.empty()) {
            const auto parts = split(takeWord(text), ":");
            using enum Column::Kind;
            // A column without a kind holds numbers: `id item1..3 name:text` declares four number
            // columns and a text column.
            const auto kind = parts.size() == 1
                                  ? number
                                  : lookUpKeyword<Column::Kind>(
                                        parts[1], {{"string", string}, {"text", Column::Kind::text}, {"any", any}});
            for (std::string& name : expandColumnRange(parts[0])) {
                if (table().findColumn(name)) throw Mistake("column " + name + " is declared twice");
                table().columns.push_back({std::move(name), kind});
            }
        }
        // A missing `id` is caught too, as an empty optional is not equal to 0.
        if (table().findColumn("id") != 0) throw Mistake("the first column must be id");
    }

    /// `item1..3` stands for item1, item2 and item3.
    static std::vector<std::string> expandColumnRange(std::string_view name) {
        // For `item1..3` the mark is at 4, so the prefix is `item` and the bound is what follows
        // the two dots, 3. A bound below 1 gives no columns.
        const size_t mark = name.find("1..");
        if (mark == std::string_view::npos) return {std::string(name)};
        std::vector<std::string> names;
        for (Id n = 1; n <= Datum::guess(name.substr(mark + 3)).whole(); ++n)
            names.push_back(fmt::format("{}{}", name.substr(0, mark), n));
        return names;
    }

    // A 0 has the same effect as no `@texts`: the table's free ids then start at the shared block.
    void setFirstTextId(std::string_view text) { table().firstTextId = Datum::guess(text).whole(); }

    void setDefault(std::string_view text) {
        const auto [columns, cell] = splitAssignment(text);
        // Names with `~` are stored as they stand. Other names are matched against the columns, so
        // `@columns` must come before such a default.
        if (columns.starts_with('~')) {
            table().defaults[columns] = parseCell(cell);
            return;
        }
        for (const size_t match : table().matchColumns(columns))
            table().defaults[table().columns[match].name] = parseCell(cell);
    }

    void setSpread(std::string_view text) {
        table().spreadCell = takeWord(text);
        table().spreadColumns = text;
    }

    // Takes the parts from a line of the form COLUMNS KIND TARGET SUBJECT when CONDITION. In
    // `gift* row item,pet` the columns are `gift*`, the kind is `row`, the target is `item,pet`,
    // and there is neither subject nor condition.
    void addCheck(std::string_view text) {
        using enum Check::Kind;
        Check check;
        check.place = _place;
        constexpr std::string_view when = " when ";
        // The condition is cut off first, so that it does not end up in the subject. The cut is at
        // the first ` when `, so a subject can't contain that word between spaces.
        if (const size_t at = text.find(when); at != std::string_view::npos) {
            check.condition = Formula::parse(text.substr(at + when.size()));
            text = text.substr(0, at);
        }
        check.columns = takeWord(text);
        check.kind = lookUpKeyword<Check::Kind>(takeWord(text), {{"row", row},
                                                                 {"first", first},
                                                                 {"goods", goods},
                                                                 {"drops", drops},
                                                                 {"picture", picture},
                                                                 {"entry", entry}});
        // These two kinds take no target, so the word after them already belongs to the subject.
        if (check.kind != goods && check.kind != drops) check.target = takeWord(text);
        if (!text.empty()) check.subject = Formula::parseCell(text);
        table().checks.push_back(std::move(check));
    }

    void addDefinition(std::string_view text) {
        const auto [head, body] = splitAssignment(text);
        // The head is parsed like a call, and the names of its operands become the parameters.
        // Definitions belong to no table, and their names must be unique across all files.
        const Formula signature = Formula::parse(head);
        Definition definition{{}, Formula::parse(body)};
        for (const Formula& parameter : signature.operands) definition.parameters.push_back(parameter.name);
        if (!_sources.definitions.emplace(signature.name, std::move(definition)).second)
            throw Mistake(signature.name + " is defined twice");
    }

    void openBlock(std::string_view text) {
        table().blocks.emplace_back();
        const auto names = splitCells(text);
        // The names are copied, because the pieces point into a line that is gone when the rows
        // are read.
        _header.assign(names.begin(), names.end());
        _setCells.clear();
    }

    void markOverride(std::string_view) { block().overrides = true; }

    void setCell(std::string_view text) {
        // Called for its test alone: a cell set before `@rows` would be lost when the block opens.
        block();
        const auto [column, cell] = splitAssignment(text);
        _setCells[column] = parseCell(cell);
    }

    void addLoop(std::string_view text) {
        const std::string variable(takeWord(text));
        if (takeWord(text) != "in") throw Mistake("expected @for NAME in ...");
        addClause({_place, Clause::Kind::loop, variable, Formula::parseList(text)});
    }

    void addFilter(std::string_view text) { addClause({_place, Clause::Kind::filter, {}, {Formula::parse(text)}}); }

    void addBinding(std::string_view text) {
        const auto [variable, formula] = splitAssignment(text);
        addClause({_place, Clause::Kind::binding, variable, {Formula::parse(formula)}});
    }

    // Clauses keep the order in which they were written. They belong to the whole block, so none
    // may follow its first line.
    void addClause(Clause clause) {
        if (!block().lines.empty()) throw Mistake("@for, @where and @let stand before the first line of their block");
        block().clauses.push_back(std::move(clause));
    }

    void addLine(std::string_view text) {
        // Each line starts with a copy of the cells set so far, so a later `@set` changes only the
        // lines below it. With `id | price` and `@set price = 5`, the line `7 |` keeps 5, `8 | 6`
        // has 6 and `9 | -` has an empty price.
        Block::Line& line = block().lines.emplace_back(_place, _setCells);
        const auto cells = splitCells(text);
        for (size_t at = 0; at < cells.size(); ++at) {
            if (cells[at].empty()) continue;
            // Tested after blank cells are skipped, so extra bars at the end of a line do no harm.
            if (at >= _header.size()) throw Mistake("the line has more cells than its @rows names");
            line.cells[_header[at]] = parseCell(cells[at]);
        }
    }

    Sources& _sources;
    std::string _place;
    TableSource* _table = nullptr;
    bool _declaresColumns = false;
    std::vector<std::string> _header;
    CellSources _setCells;
};

} // namespace

std::optional<size_t> TableSource::findColumn(std::string_view column) const {
    const auto found = std::ranges::find(columns, column, &Column::name);
    if (found == columns.end()) return std::nullopt;
    return found - columns.begin();
}

// Results follow the order of the patterns, and a column that two of them match appears twice:
// `id,i*` on the columns id and item gives 0, 0, 1. Each pattern must match something.
std::vector<size_t> TableSource::matchColumns(std::string_view patterns) const {
    std::vector<size_t> matches;
    for (const std::string_view pattern : split(patterns, ",")) {
        const size_t before = matches.size();
        // Without a `*` the search gives `npos` and the prefix is the whole pattern, which the
        // loop takes as a demand for an exact match. Whatever follows a `*` is ignored.
        const std::string_view prefix = pattern.substr(0, pattern.find('*'));
        for (size_t at = 0; at < columns.size(); ++at)
            if (prefix == pattern ? columns[at].name == pattern : columns[at].name.starts_with(prefix))
                matches.push_back(at);
        if (matches.size() == before) throw Mistake(fmt::format("table {} has no column {}", name, pattern));
    }
    return matches;
}

void Sources::read(const SourceFile& file) {
    // A new reader for each file means that no open table or block carries over from the file
    // before.
    Reader reader(*this);
    for (const SourceLine& line : meaningfulLines(file)) {
        try {
            reader.read(line);
        } catch (const Mistake& mistake) {
            throw Mistake(line.place + ": " + mistake.what());
        }
    }
}

} // namespace sortie::content
