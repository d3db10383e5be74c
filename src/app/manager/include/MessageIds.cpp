/*
 * Answers lookups between message names and ids from one table, which the first lookup reads from
 * `protocols.json` and later ones reuse.
 */
#include "app/manager/include/MessageIds.h"

#include "app/sdk/StateRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace sortie::MessageIds {
namespace {

/// The servers' message ids, both ways round.
struct IdTable {
    Value idByName;
    Value nameById;
};

std::optional<IdTable> loaded;
const StateEntry entry{"MessageIds", loaded, StateScope::run};

const IdTable& table() {
    if (loaded) return *loaded;
    // `nameById` starts out empty here and is filled by the loop below.
    loaded = {.idByName = Files::readJson("protocols.json")};
    for (const auto& [name, id] : loaded->idByName.entries()) {
        // Two names must not share an id, because `nameById` has one place for each.
        if (loaded->nameById.has(id.toInt())) diagnostic("protocols.json: two messages have the id {}", id.toInt());
        loaded->nameById.set(id.toInt(), name);
    }
    return *loaded;
}

} // namespace

std::optional<Int> idOf(std::string_view name) {
    return table().idByName[name].optInt();
}

std::optional<std::string> nameOf(Int id) {
    return table().nameById[id].optText();
}

} // namespace sortie::MessageIds
