/*
 * Fills a map from ids to wordings, from lines of text files and from the text cells of shipped
 * tables, which get an id in return. A free id is searched for in the map as it stands, so
 * wordings with fixed ids must be added before the cells are collected.
 */
#include "tools/content/Language.h"

#include <fmt/format.h>

namespace sortie::content {
namespace {

// Tables that name no first text id all begin here. They don't collide, because the search moves
// past ids already taken.
constexpr Id sharedBlock = 5'000'000;

template <typename Visit>
void forEachWording(Database& database, const TableSource& table, Visit visit) {
    if (!table.shipped) return;
    for (auto& [id, record] : database.rows(table.name))
        for (size_t column = 0; column < table.columns.size(); ++column)
            if (Cell& cell = record.cells[column];
                table.columns[column].kind == Column::Kind::text && cell.value.isText())
                visit(cell, record.place);
}

} // namespace

void Wordings::add(Id id, const std::string& text, const std::string& place) {
    const Entry& entry = _entries.try_emplace(id, text, place).first->second;
    if (entry.text != text)
        throw Mistake(fmt::format("{}: text {} is worded \"{}\" here but \"{}\" at {}", place, id, text, entry.text,
                                  entry.place));
}

void Wordings::read(const SourceFile& file) {
    for (const SourceLine& line : meaningfulLines(file)) {
        std::string_view text = line.text;
        const auto id = parseId(takeWord(text));
        if (!id || text.empty()) throw Mistake(line.place + ": expected an id and its text");
        add(*id, unquote(text), line.place);
    }
}

// Never reuses an entry, even one with the same text: with 10 and 11 taken, a call with 10 returns
// 12.
Id Wordings::addFrom(Id id, const std::string& text, const std::string& place) {
    while (!_entries.try_emplace(id, text, place).second) ++id;
    return id;
}

void collectWordings(Database& database, Wordings& language) {
    // The fixed ids of every table are taken before any free one is handed out.
    for (const auto& [name, table] : database.sources().tables) {
        forEachWording(database, table, [&](const Cell& cell, const std::string& place) {
            if (cell.textId) language.add(*cell.textId, cell.value.text(), place);
        });
    }
    for (const auto& [name, table] : database.sources().tables) {
        Id lastId = table.firstTextId ? table.firstTextId : sharedBlock;
        // Equal wordings share an id within one table only, since this map starts empty for each.
        // `lastId` lets each search begin at the id handed out last instead of passing over the
        // whole run again.
        std::map<std::string, Id> shared;
        forEachWording(database, table, [&](Cell& cell, const std::string& place) {
            if (cell.textId) return;
            const auto [entry, isNew] = shared.try_emplace(cell.value.text());
            if (isNew) entry->second = lastId = language.addFrom(lastId, entry->first, place);
            cell.textId = entry->second;
        });
    }
}

} // namespace sortie::content
