/*
 * Reads the `.art` files of a folder and turns their statements into recipes. `readLines` joins
 * continued lines; `Reader` then takes the presets first and the other lines second. Such a line
 * is expanded by its lists, parsed, resolved through presets down to a real kind, and either added
 * at once or, if it has `each`, multiplied by the rows of a table. Table recipes wait until the
 * end, when those whose output is already taken are dropped. A `SourceError` in one line is
 * collected with its location, and reading goes on.
 */
#include "tools/art/core/Sources.h"

#include "tools/art/core/Job.h"
#include "tools/art/core/Strings.h"
#include "tools/art/core/TableRows.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace sortie::art {
namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

/// A statement of a source file, with the indented lines that continue it.
struct Line {
    std::string location;
    std::string text;
};

std::vector<Line> readLines(const fs::path& folder) {
    std::vector<Line> lines;
    // The set sorts the paths, so the result does not depend on the order in which the file system
    // lists them. That order decides which of two families wins an output.
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        if (file.extension() != ".art") {
            continue;
        }
        int number = 0;
        for (const std::string& text : splitAt(loadFile(file).value_or(""), '\n')) {
            ++number;
            const size_t start = text.find_first_not_of(" \t\r");
            // Blank lines and comments are skipped before the indentation is looked at, so they
            // may stand in the middle of a continued statement.
            if (start == std::string::npos || text[start] == '#') {
                continue;
            }
            if (start > 0 && !lines.empty()) {
                // The indentation is appended too, and it is what separates the last word of one
                // line from the first of the next.
                lines.back().text += text;
            } else {
                lines.push_back({fmt::format("{}:{}", file.string(), number), text});
            }
        }
    }
    return lines;
}

/// Replaces what stands between the brackets, brackets included, wherever `replace` has an answer.
std::string substitute(std::string word, std::string_view brackets,
                       const std::function<std::optional<std::string>(const std::string&)>& replace) {
    for (size_t open = word.find(brackets[0]); open != std::string::npos; open = word.find(brackets[0], open)) {
        const size_t close = word.find(brackets[1], open);
        if (close == std::string::npos) {
            throw SourceError(fmt::format("'{}' is not closed in '{}'", brackets[0], word));
        }
        // An empty answer leaves the brackets as they are. `expandLists` uses this to pass over
        // "{id}", which `addFamily` later fills from a table column.
        const auto replacement = replace(word.substr(open + 1, close - open - 1));
        if (replacement) {
            word.replace(open, close - open + 1, *replacement);
        }
        // Steps over the inserted text, so brackets inside a replacement are not expanded in the
        // same call. Without a replacement it moves just past the opening bracket.
        open += replacement ? replacement->size() : 1;
    }
    return word;
}

/// The entries of "a,b,1..4", or of "1,2|3,4" where entries hold commas. None when the text is not a list.
Words listEntries(const std::string& text) {
    Words entries;
    // One '|' anywhere makes it the separator, and commas then belong to the entries.
    for (const std::string& part : splitAt(text, text.find('|') == std::string::npos ? ',' : '|')) {
        const size_t dots = part.find("..");
        // Dots count as a range only after a number, so a part such as "../x" stays as it is.
        if (dots == std::string::npos || !toNumber(part.substr(0, dots))) {
            entries.push_back(part);
            continue;
        }
        const auto last = static_cast<int>(requireNumber(part.substr(dots + 2)));
        // Both ends are included: "1..4" gives 1, 2, 3 and 4, while "4..1" gives nothing.
        for (auto number = static_cast<int>(requireNumber(part.substr(0, dots))); number <= last; ++number) {
            entries.push_back(std::to_string(number));
        }
    }
    // A single entry is not a list. This is what tells the column name in "{id}" from the list in
    // "{1,2}".
    return entries.size() > 1 ? entries : Words{};
}

/// One line for each position of the lists in these brackets, which all advance together.
std::vector<Words> expandLists(const Words& words, std::string_view brackets) {
    std::vector<Words> lines;
    size_t length = 1;
    // The length starts at 1, so a line without lists comes out once. The first list found in the
    // first round sets the real length, and the loop runs on to it: "a[1,2].png" with
    // "size=[32,64]" gives a1.png at 32 and a2.png at 64.
    for (size_t position = 0; position < length; ++position) {
        const auto pick = [&](const std::string& text) -> std::optional<std::string> {
            const Words entries = listEntries(text);
            if (entries.empty()) {
                return std::nullopt;
            }
            // Equal lengths also keep `entries[position]` within bounds.
            if (length > 1 && entries.size() != length) {
                throw SourceError(fmt::format("the list '{}' needs {} entries, like the first", text, length));
            }
            length = entries.size();
            return entries[position];
        };
        Words& line = lines.emplace_back();
        for (const std::string& word : words) {
            line.push_back(substitute(word, brackets, pick));
        }
    }
    return lines;
}

std::string takeParameter(Recipe& recipe, const std::string& key) {
    // Taken out rather than read, because `each` and `where` steer the expansion and mean nothing
    // to a painter, which would have them rejected as unread.
    auto node = recipe.parameters.extract(key);
    return node ? node.mapped() : "";
}

/// Whether the row passes "type:1,12;grade:6": each named column holds one of its values.
bool passes(const TableRow& row, const std::string& conditions) {
    // Conditions are joined by "and", values by "or": in the example a row of type 12 and grade 6
    // passes, one of type 12 and grade 5 does not. Cells are compared as text, so "1" does not
    // match "01".
    return std::ranges::all_of(splitAt(conditions, ';'), [&](const std::string& condition) {
        const size_t colon = condition.find(':');
        const Words values = splitAt(condition.substr(colon + 1), ',');
        return std::ranges::count(values, row.cell(condition.substr(0, colon))) > 0;
    });
}

/// Turns lines into recipes.
class Reader {
public:
    explicit Reader(const fs::path& resourceFolder) : _tables(resourceFolder) {}

    Sources read(const std::vector<Line>& lines) {
        // Presets go first so that a line can use one that is defined further down or in a later
        // file.
        for (const bool presetPass : {true, false}) {
            for (const Line& line : lines) {
                if (line.text.starts_with("preset ") == presetPass) {
                    readLine(line, presetPass);
                }
            }
        }
        // A line that names an output wins over the table families, and an earlier family over a later one.
        for (Recipe& recipe : _fromTables) {
            // Two rows of one family can also yield the same output; the earlier row then wins,
            // without an error.
            if (_locations.emplace(recipe.output, recipe.location).second) {
                _sources.recipes.push_back(std::move(recipe));
            }
        }
        // Moves the result out, so a reader serves for one call.
        return std::move(_sources);
    }

private:
    void readLine(const Line& line, bool isPreset) {
        try {
            Words words = splitWords(line.text);
            if (isPreset) {
                // Without the word "preset" the line has the usual form, with the preset's name as
                // output and its base as kind. Lists in it are not expanded here.
                words.erase(words.begin());
                addPreset(parse(words, line));
                return;
            }
            // The two bracket types multiply: "x[a,b]{1,2}" gives xa1, xa2, xb1 and xb2. Lists in
            // the same type of bracket advance together instead.
            for (const Words& outer : expandLists(words, "[]")) {
                for (const Words& inner : expandLists(outer, "{}")) {
                    add(resolved(parse(inner, line)));
                }
            }
        } catch (const SourceError& error) {
            _sources.errors.push_back(fmt::format("{}: {}", line.location, error.what()));
        }
    }

    static Recipe parse(const Words& words, const Line& line) {
        if (words.size() < 2) {
            throw SourceError("a line reads: OUTPUT KIND name=value ...");
        }
        Recipe recipe;
        recipe.output = words[0];
        recipe.kind = words[1];
        recipe.location = line.location;
        for (size_t index = 2; index < words.size(); ++index) {
            // The first '=' divides, so a value may contain more of them. If a name is repeated,
            // the last value stands.
            const size_t equals = words[index].find('=');
            if (equals == std::string::npos) {
                throw SourceError(fmt::format("'{}' is not of the form name=value", words[index]));
            }
            recipe.parameters[words[index].substr(0, equals)] = words[index].substr(equals + 1);
        }
        return recipe;
    }

    void addPreset(const Recipe& preset) {
        if (Kind::find(preset.output) || !_presets.emplace(preset.output, preset).second) {
            throw SourceError(fmt::format("there is already a kind or preset '{}'", preset.output));
        }
    }

    Recipe resolved(Recipe recipe) const {
        for (size_t steps = 0; !Kind::find(recipe.kind); ++steps) {
            const auto preset = _presets.find(recipe.kind);
            // A preset may build on another. A chain without a circle takes at most as many steps
            // as there are presets, so a higher count means that they refer to each other in a
            // circle.
            if (preset == _presets.end() || steps > _presets.size()) {
                throw SourceError(fmt::format("there is no kind '{}'", recipe.kind));
            }
            recipe.kind = preset->second.kind;
            // `insert` keeps keys that are already there, so the line wins over its preset, and a
            // preset over the one it builds on. Writing "tint=" in a line therefore cancels the
            // preset's tint, as an empty value counts as missing.
            recipe.parameters.insert(preset->second.parameters.begin(), preset->second.parameters.end());
        }
        return recipe;
    }

    void add(Recipe recipe) {
        if (recipe.parameters.contains("each")) {
            addFamily(std::move(recipe));
            return;
        }
        // Among lines that name their outputs directly, a repeated output is an error, reported
        // with the place of the first.
        if (const auto [first, isNew] = _locations.emplace(recipe.output, recipe.location); !isNew) {
            throw SourceError(fmt::format("'{}' is already made at {}", recipe.output, first->second));
        }
        _sources.recipes.push_back(std::move(recipe));
    }

    void addFamily(Recipe family) {
        const std::string table = takeParameter(family, "each");
        const std::string conditions = takeParameter(family, "where");
        for (const TableRow& row : _tables.rows(table)) {
            if (!passes(row, conditions)) {
                continue;
            }
            bool hasEmptyCell = false;
            const auto cell = [&](const std::string& column) {
                std::string value = _tables.cell(row, column);
                hasEmptyCell |= value.empty();
                return value;
            };
            // Each row fills in its own copy, so the family keeps its placeholders for the next
            // one.
            Recipe recipe = family;
            recipe.output = substitute(recipe.output, "{}", cell);
            // A row with an empty cell in its output name makes nothing. This is tested before the
            // parameters are filled in, where an empty cell is allowed and can leave the parameter
            // missing.
            if (hasEmptyCell) {
                continue;
            }
            for (auto& [key, value] : recipe.parameters) {
                value = substitute(value, "{}", cell);
            }
            _fromTables.push_back(std::move(recipe));
        }
    }

    TableRows _tables;
    std::map<std::string, Recipe> _presets;
    // The line that claimed each output so far, by output path.
    std::map<std::string, std::string> _locations;
    // Held back until the other lines are read, so that those can claim their outputs first.
    std::vector<Recipe> _fromTables;
    Sources _sources;
};

} // namespace

Sources readSources(const fs::path& folder, const fs::path& resourceFolder) {
    return Reader(resourceFolder).read(readLines(folder));
}

} // namespace sortie::art
