#include "app/db/SQL.h"

#include "app/sdk/Config.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <map>
#include <ranges>

namespace sortie::SQL {
namespace {

constexpr Getter uiTexts{"DB_Tempui", "key"};

// A malformed copy (an update's) gives way to the next one on the search paths, the shipped one.
std::unique_ptr<Table> load(std::string_view name) {
    const std::string file = fmt::format("tables/{}.tsv", name);
    std::unique_ptr<Table> table;
    Files::readChecked(file, [&](const std::string& path, std::string_view text) -> std::optional<std::string> {
        if ((table = Table::parse(std::string(text)))) return std::nullopt;
        return fmt::format("table {} is malformed: {}", name, path);
    });
    if (table) return table;
    if (!Files::exists(file)) Log::debug("table {} does not ship", name);
    return std::make_unique<Table>();
}

/// A language without a table of its own falls back on the one that ships.
const Table& language() {
    const Table& own = init("DB_Templanguage_" + Config.LANGUAGE);
    return own.count() > 0 ? own : init("DB_Templanguage_cn");
}

} // namespace

const Table& init(std::string_view name, std::string_view textColumns) {
    static std::map<std::string, std::unique_ptr<Table>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return *found->second;

    Table& table = *loaded.emplace(name, load(name)).first->second;
    for (const auto column : std::views::split(textColumns, ' '))
        table.localise({column.begin(), column.end()}, language());
    return table;
}

const Table& initWithNoLanguage(std::string_view name) {
    return init(name);
}

std::string F(const Value& id) {
    if (!id) {
        Log::debug("key is nil");
        return {};
    }
    if (const Row row = language().getDataById(id)) return row["content"].toText();
    // Tables write 0 for "no text", so that one is no fault.
    if (id.toText() != "0") diagnostic("{} not find", id.toText());
    return id.toText();
}

std::string getUI(Int id) {
    if (const Row row = uiTexts(id)) return row["key"].toText();
    diagnostic("Wrong key, id = {}", id);
    return std::to_string(id);
}

} // namespace sortie::SQL
