/*
 * Turns the content sources into tab-separated tables and a list of pictures. `build` has the
 * database make all rows, gathers the wordings and follows the references, and encodes only when
 * none dangles. Encoding the ui table adds its texts to the language wordings, so the language
 * table has to come after it.
 */
#include "tools/content/Build.h"

#include "tools/content/References.h"

#include <fmt/ranges.h>

#include <ranges>

namespace sortie::content {
namespace {

constexpr Id uiTextBlock = 1'480'000;
constexpr size_t mostMistakesShown = 60;

std::string fileName(std::string_view table) {
    return fmt::format("DB_Temp{}.tsv", table);
}

// The opening quote marks a text and has no closing partner. Line breaks and tabs are escaped
// because they separate rows and cells, and backslashes so that a written `\n` stays distinct from
// a line break.
std::string encodeText(std::string_view text) {
    std::string encoded = "\"";
    for (const char character : text) {
        switch (character) {
        case '\n': encoded += "\\n"; break;
        case '\t': encoded += "\\t"; break;
        case '\\': encoded += "\\\\"; break;
        default: encoded += character;
        }
    }
    return encoded;
}

std::string encodeCell(const Cell& cell) {
    // The id wins over a wording that the cell also holds.
    if (cell.textId) return encodeText(std::to_string(*cell.textId));
    return cell.value.isText() ? encodeText(cell.value.text()) : cell.value.text();
}

std::string encodeTable(const TableSource& table, const Records& records) {
    std::string text = fmt::format("{}\n", fmt::join(table.columns | std::views::transform(&Column::name), "\t"));
    for (const auto& [id, record] : records) {
        // Drops empty cells at the end of a row: `5` followed by two of them becomes just `5`.
        // Tabs inside a text are escaped by now, so none is lost.
        for (const Cell& cell : record.cells) text += encodeCell(cell) + '\t';
        while (text.ends_with('\t')) text.pop_back();
        text += '\n';
    }
    return text;
}

std::string encodeUiTable(const Wordings& ui, Wordings& language) {
    std::string text = "id\tkey\n";
    Id languageId = uiTextBlock;
    for (const auto& [id, entry] : ui.entries()) {
        // Each id is the starting point for the next text, beginning with `uiTextBlock`.
        languageId = language.addFrom(languageId, entry.text, entry.place);
        text += fmt::format("{}\t\"{}\n", id, languageId);
    }
    return text;
}

std::string encodeLanguage(const Wordings& language) {
    std::string text = "id\tcontent\n";
    for (const auto& [id, entry] : language.entries()) text += fmt::format("{}\t{}\n", id, encodeText(entry.text));
    return text;
}

} // namespace

Output build(const Input& input) {
    Sources sources;
    Wordings ui, language;
    for (const SourceFile& file : input.tables) sources.read(file);
    for (const SourceFile& file : input.uiTexts) ui.read(file);
    for (const SourceFile& file : input.languageTexts) language.read(file);

    Database database(std::move(sources));
    // Called for its effect: it makes the rows of every table, shipped or not, before anything
    // reads them as a whole.
    for (const auto& [name, table] : database.sources().tables) database.rows(name);
    collectWordings(database, language);
    const References references = followReferences(database, language);
    // The count covers all: of 75 dangling references 60 are listed, and the last line says 75.
    if (!references.dangling.empty())
        throw Mistake(fmt::format("{}\n{} dangling references",
                                  fmt::join(references.dangling | std::views::take(mostMistakesShown), "\n"),
                                  references.dangling.size()));

    Output output;
    for (const auto& [name, table] : database.sources().tables)
        if (table.shipped) output.tables[fileName(name)] = encodeTable(table, database.rows(name));
    output.tables[fileName("ui")] = encodeUiTable(ui, language);
    output.tables[fileName("language_cn")] = encodeLanguage(language);
    for (const auto& [path, origin] : references.pictures) output.pictures += path + '\t' + origin + '\n';
    return output;
}

} // namespace sortie::content
