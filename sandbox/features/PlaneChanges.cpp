#include "sandbox/core/Feature.h"
#include "sandbox/core/Kept.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Attributes.h"

// Keeps attributes and power up to date, and adds the common fields for the units and runes that have changed.
namespace sortie::sandbox {
namespace {

/// How the records of a bucket differ from what they were.
struct Difference {
    Value added = Value::list();
    Value changed = Value::map();
    Value removedIds = Value::list();

    Difference(const Value& now, const Value& before) {
        for (const auto& [id, record] : now.entries()) {
            const Value& old = before[id.toText()];
            if (!old)
                added.push(record);
            else if (record != old)
                changed.set(id.toText(), record);
        }
        for (const auto& [id, old] : before.entries()) {
            if (!now.has(id.toText())) removedIds.push(old["id"]);
        }
    }
};

void reportIfAny(Call& call, std::string_view field, const Value& content) {
    if (!content.empty()) call.reply.set(field, content);
}

void reportUnits(Call& call, const Value& before) {
    const Difference units(call.player["planes"], before["planes"]);
    reportIfAny(call, "planeList", units.added);
    reportIfAny(call, "retirePlaneIds", units.removedIds);
    reportIfAny(call, "updatePlaneList", Value::listOf(units.changed));
    reportIfAny(call, "updatePlane", units.changed[call["planeId"].toInt()]);
    if (call.player["planePokedex"] != before["planePokedex"])
        call.reply.set("planePokedex", call.player["planePokedex"]);
}

void reportNamedPiece(Call& call, const Value& before) {
    const Int id = call["equipId"].toInt();
    const Value& piece = call.player["equipments"][id];
    if (piece != before["equipments"][id]) reportIfAny(call, "updateEquip", piece);
}

void reportRunes(Call& call, const Value& before) {
    const Difference runes(call.player["books"], before["books"]);
    // No common field removes a rune: the messages that can do so carry the whole list.
    if (call.reply.has("books") || !runes.removedIds.empty()) {
        call.reply.set("books", call.player["books"]);
        return;
    }
    reportIfAny(call, "updateBooks", runes.changed);
    if (call.reply.has("bookList")) return;
    for (const Value& rune : runes.added) call.reply.edit("updateItems").push(rune);
}

void recompute(Call& call) {
    Attributes::recompute(call.player);
}

/// A generated player's values are worked out once a process.
void createGenerated(Call& call) {
    if (Rivals::indexOf(call.account.uid))
        Kept::run(call, "attributes", Attributes::sources, Attributes::results, false, recompute);
    else
        recompute(call);
}

/// Its fitting out worked out its planes' values already, unless a feature changed what they depend on since.
void finishGenerated(Call& call) {
    const Value noted = call.hidden[Attributes::workedOutFrom];
    call.hidden.erase(Attributes::workedOutFrom);
    if (noted != Kept::fingerprint(call.player, Attributes::sources)) recompute(call);
}

void reportChanges(Call& call, const Value& before) {
    if (!Attributes::areAffected(call.player, before)) return;
    recompute(call);
    if (call.reply.has("player")) {
        call.reply.set("player", call.player);
        return;
    }
    reportUnits(call, before);
    reportNamedPiece(call, before);
    reportRunes(call, before);
}

// After the features that add to the record, and before those that report the bag and the power.
const Feature feature{
    "PlaneChanges",
    {},
    {.order = 800, .create = createGenerated, .veteran = recompute, .rival = finishGenerated, .after = reportChanges}};

} // namespace
} // namespace sortie::sandbox
