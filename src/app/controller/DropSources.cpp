/*
 * Turns the guide text of an item into a sorted list of places where the player can get it. parse
 * splits the text and hands each code and argument to resolve, which fills a DropSource from the
 * guide table, lets applyArgument place it in the campaign or note a good, and then settles
 * whether it is open. Progress is read from WarData at that moment, so a result does not follow
 * later fights.
 */
#include "app/controller/DropSources.h"

#include "app/controller/WarController.h"
#include "app/data/BagData.h"
#include "app/data/Codes.h"
#include "app/data/RaiderData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::DropSources {
namespace {

using namespace SOURCE_CODE;

// Any other value reaches the default case of isOpen, which goes by campaign progress.
enum ConditionType : Int { unlockRule = 2, always = 3, inGuild = 4 };

constexpr Int itemSeekingSources[] = {203, 301, 302, 303, 304, 305, 306, 307, 310, 311, 312, 313, 3010};

Row firstOf(const Rows& rows) {
    return rows.empty() ? Row() : rows.front();
}

// Reaching any stage of a map opens the whole map: with the highest stage on map 4, maps 1 to 4
// are open. Without a first stage the source keeps the table's description and stays closed.
void locateMap(DropSource& source, Row firstStage, Row highestStage) {
    if (!firstStage) return;
    source.state = highestStage["map"].toInt() >= firstStage["map"].toInt();
    source.des = F(firstStage["mapName"]);
    source.chapter = {.code = firstStage.id(), .map = firstStage["map"].toInt()};
}

void locateSection(DropSource& source, Row stage, Int highestCode) {
    if (!stage) return;
    // Compares codes, so stage codes have to rise in the order in which stages are reached.
    source.state = highestCode >= stage.id();
    source.des = F(stage["mapName"]) + "-" + F(stage["sectionName"]);
    source.chapter = {.code = stage.id(), .map = stage["map"].toInt(), .section = stage["section"].toInt()};
}

void noteProgress(DropSource::Place& place, Row stage, const CodeCounts& stars, const CodeCounts& fights) {
    place.starNum = stars[stage.id()];
    place.allNum = stage["timesPerDay"].toInt(1);
    // With 3 attempts a day and 1 fight on record, 2 are left. A row that sets no limit counts as
    // 1 a day.
    place.leftNum = place.allNum - fights[stage.id()];
}

void locateWave(DropSource& source, Row wave) {
    // Needed although locateSection checks too: without a row it sets no chapter, and the lines
    // below dereference it.
    if (!wave) return;
    locateSection(source, wave, WarData.highestInstanceCode);
    source.des += " " + F(wave["waveName"]);
    source.chapter->wave = wave["wave"].toInt();
    noteProgress(*source.chapter, wave, WarData.instanceStars, WarData.instanceTimes);
}

void locateEliteStage(DropSource& source, Row stage) {
    if (!stage) return;
    locateSection(source, stage, WarData.highestDungeonCode);
    noteProgress(*source.chapter, stage, WarData.dungeonStars, WarData.dungeonTimes);
}

void applyArgument(DropSource& source, const std::string& argument) {
    // An argument that is not a number becomes 0 for the stage and map look-ups.
    const Int number = Strings::toInt(argument).value_or(0);
    switch (source.type) {
    case PTFB_G: return locateWave(source, SQL::getInstanceWave(number));
    case JYFB_J: return locateEliteStage(source, SQL::getDungeonWave(number));
    case PTFB_J:
        // Takes the form "3-2", passed on as two numbers; anything else leaves the source without
        // a place.
        if (const std::vector<Int> place = Strings::splitInts(argument, "-"); place.size() == 2)
            locateSection(source, firstOf(WarController::getSectionDataFromNormal(place[0], place[1])),
                          WarData.highestInstanceCode);
        return;
    case PTFB_Z:
        return locateMap(source, firstOf(WarController::getMapRecordsFromTempNormal(number)),
                         SQL::getInstanceWave(WarData.highestInstanceCode));
    case JYFB_Z:
        return locateMap(source, firstOf(WarController::getMapRecordsFromTempElite(number)),
                         SQL::getDungeonWave(WarData.highestDungeonCode));
    default:
        // aimCode stays absent when the argument is not a number.
        if (seeksItem(source.type)) source.aimCode = Strings::toInt(argument);
    }
}

bool isOpen(const DropSource& source, Int conditionType) {
    switch (conditionType) {
    case unlockRule: return Unlock::isCheckLv(SQL::getUnlock(source.condition));
    case always: return true;
    case inGuild: return Unlock::isUnion() && UnionData.guildId != 0;
    // Relies on the state that applyArgument has set, which is false for a source without an
    // argument or with an unknown stage.
    default: return source.type == JYFB_A ? Unlock::isElite() : source.state;
    }
}

/// Open before closed, then the higher source code. Open stages: those with attempts left, then with more stars, then
/// the later. Closed stages: the nearer.
auto sortKey(const DropSource& source) {
    const DropSource::Place place = source.chapter.value_or(DropSource::Place{});
    // False sorts before true and negated numbers put the greater first, so an open 301 precedes
    // an open 101. Closed places keep their code positive, which puts the lowest first. Both
    // tuples need the same element types for the auto return type, hence Int{0}.
    if (!source.state) return std::tuple(true, -source.type, false, Int{0}, place.code);
    return std::tuple(false, -source.type, !place.hasAttempts(), -place.starNum, -place.code);
}

bool canRaidFor(Row fitting) {
    const auto isItsFragment = [&](Int code) { return SQL::getEquipFragment(code)["equipCode"] == fitting.id(); };
    // A fragment counts if it is on the constant raid list or in the bag.
    return std::ranges::any_of(RaiderData.CONSTANT_ITEM_LIST, isItsFragment) ||
           std::ranges::any_of(BagData.fragments, [&](const auto& entry) { return isItsFragment(entry.second.code); });
}

} // namespace

std::optional<DropSource> resolve(Int code, const std::optional<std::string>& argument) {
    const Row row = SQL::getDropGuid(code);
    if (!row) return std::nullopt;
    DropSource source;
    source.type = code;
    source.title = row["title"].toText();
    source.des = row["des"].toText();
    source.condition = row["condition"];
    if (argument) applyArgument(source, *argument);
    // Must come after applyArgument, since isOpen may return the state found there.
    source.state = isOpen(source, row["conditionType"].toInt());
    return source;
}

std::vector<DropSource> parse(std::string_view text) {
    std::vector<DropSource> sources;
    // "101,100003|100007;301" gives three sources: 101 twice, once for each argument, and 301
    // without one. Codes that the guide table lacks are dropped.
    for (const std::string& entry : Strings::split(text, ";")) {
        const std::vector<std::string> parts = Strings::split(entry, ",");
        const auto add = [&](const std::optional<std::string>& argument) {
            if (auto source = resolve(Strings::toInt(parts[0]).value_or(0), argument)) sources.push_back(*source);
        };
        if (parts.size() == 1) add(std::nullopt);
        if (parts.size() > 1)
            for (const std::string& argument : Strings::split(parts[1], "|")) add(argument);
    }
    // Stable, so sources with equal keys keep the order of the text.
    std::ranges::stable_sort(sources, {}, sortKey);
    return sources;
}

std::vector<DropSource> of(Row item) {
    if (!isFitting(item)) return parse(item["dropGuide"].toText());
    // Fittings do not use their own dropGuide: the text is built from the store and, if a fragment
    // can be raided, the raids.
    return parse(Strings::join(canRaidFor(item) ? std::vector{DBQB_Z, PTSD} : std::vector{PTSD}, ";"));
}

bool isFitting(Row item) {
    // The comparison with the equipment table rejects a row of another table that happens to have
    // the same id.
    return item && item == SQL::getEquip(item.id()) &&
           (item["type"] == EQUIP_TYPE::HK || item["type"] == EQUIP_TYPE::XK);
}

bool seeksItem(Int source) {
    return std::ranges::count(itemSeekingSources, source) > 0;
}

} // namespace sortie::DropSources
