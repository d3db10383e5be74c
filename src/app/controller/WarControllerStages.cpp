// How stages are numbered, their records, and which of them are open.

#include "app/controller/WarController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Message.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::WarController {
namespace {

/// The map shows this many waves beyond the newest open one.
constexpr Int WAVES_SHOWN_AHEAD = 20;

// Reads the text after the first '|' as entries split by ';', whose part before the comma names a
// drop group. "a|12,5;13,1" leads to groups 12 and 13. Without a '|', find gives npos and npos + 1
// wraps to 0, so the whole text is read.
std::vector<Int> distinctDropCodes(const std::string& dropSpec) {
    std::vector<Int> codes;
    for (const std::string& entry : Strings::split(dropSpec.substr(dropSpec.find('|') + 1), ";")) {
        const Row group = SQL::getDropGroups(entry.substr(0, entry.find(',')));
        // Columns are numbered from 1, and the first empty cell ends the group, so goods after a
        // gap would not be seen.
        for (Int column = 1; const Value goods = group.cell("dropItems", column); ++column) {
            const Int code = Goods::from(goods).code;
            // Keeps the first occurrence, so codes stay in the order in which the groups list
            // them.
            if (std::ranges::count(codes, code) == 0) codes.push_back(code);
        }
    }
    return codes;
}

StageRecord makeStage(Row row, std::string_view chapterType, const CodeCounts& stars) {
    return {.row = row,
            .chapterType = chapterType,
            .code = row.id(),
            .map = row["map"].toInt(),
            .section = row["section"].toInt(),
            .curStar = stars[row.id()],
            .dropsShow = distinctDropCodes(row["drops"].toText())};
}

// Starts from zero, so it can be called again after a wave's stars change without counting them
// twice.
void sumStars(SectionRecord& section) {
    section.curSectionStars = 0;
    for (const StageRecord& wave : section.waves) section.curSectionStars += wave.curStar;
}

/// Null for an index outside the campaign.
SectionRecord* findSection(Int index) {
    // Sections are built on first request and then kept in WarData.normalData. Later requests
    // return the same record, including star updates made to it.
    if (const auto built = WarData.normalData.find(index); built != WarData.normalData.end()) return &built->second;
    // The division counts complete sections. If a section had 10 waves, 95 rows would give 9, and
    // index 10 would be refused.
    if (index < 1 || index > SQL::getInstanceWave().count() / WarData.WAVE_NUM_MAX) return nullptr;

    SectionRecord& section = WarData.normalData[index];
    section.index = index;
    // Undoes getNormalIndex. If a map had 5 sections, index 7 would give map 6 / 5 + 1 = 2 and
    // section 6 % 5 + 1 = 2.
    section.map = (index - 1) / WarData.SECTION_NUM_MAX + 1;
    section.section = (index - 1) % WarData.SECTION_NUM_MAX + 1;
    for (Int wave = 1; wave <= WarData.WAVE_NUM_MAX; ++wave) {
        const Row row = SQL::getInstanceWave(getWaveCode(index, wave));
        // Waves are appended in ascending order. Their stars are taken from WarData.instanceStars
        // at this moment; updateNormalDataStars carries later changes into the built section.
        section.waves.push_back(makeStage(row, StageRecord::NORMAL, WarData.instanceStars));
    }
    sumStars(section);
    return &section;
}

// Takes the map of the row with the highest id, which is the last map as long as ids rise with the
// maps.
Int lastMapOf(const Table& stages) {
    return stages.getDataById(stages.maxId())["map"].toInt();
}

Int whiteAllStars() {
    return PlayerData.player["whiteAllStars"].toInt();
}

// A section without a row in normalUnlock gets a default SectionNeed.
SectionNeed needOf(Int map, Int section) {
    const auto found = WarData.normalUnlock.find({map, section});
    return found == WarData.normalUnlock.end() ? SectionNeed{} : found->second;
}

/// What the player lacks for a section, stars before level.
OpenState checkNeed(const SectionNeed& need) {
    if (whiteAllStars() < need.star)
        return {.reason = {LockReason::star, whiteAllStars(), need.star}, .message = L(110148, {need.star})};
    if (PlayerData.lv < need.lv)
        return {.reason = {LockReason::level, PlayerData.lv, need.lv}, .message = L(110147, {need.lv})};
    return {.open = true};
}

// A section counts as reached once the frontier is at or beyond its first wave, whatever its star
// and level needs.
bool isReached(Int index) {
    return getWaveCode(index, 1) <= WarData.highestInstanceCode;
}

OpenState closedUntil(Row wave) {
    return {.message = L(30003) + F(wave["mapName"]) + " " + F(wave["sectionName"])};
}

} // namespace

// Numbers sections across maps from 1; findSection turns the index back into map and section.
Int getNormalIndex(Int map, Int section) {
    return (map - 1) * WarData.SECTION_NUM_MAX + section;
}

// Relies on stage codes running without gaps. If a section had 10 waves, index 3 and wave 2 would
// give FIRST_STAGE_CODE + 20 + 1.
Int getWaveCode(Int index, Int wave) {
    return WarData.FIRST_STAGE_CODE + (index - 1) * WarData.WAVE_NUM_MAX + (wave - 1);
}

// Reads the place from the stage's row instead of reversing getWaveCode, so a code without a row
// yields a default WavePlace.
WavePlace getIndexInNormalData(Int code) {
    const Row row = SQL::getInstanceWave(code);
    if (!row) return {};
    return {getNormalIndex(row["map"].toInt(), row["section"].toInt()), row["wave"].toInt()};
}

// Returns a position counted from 1, or 0 when there is none. getEliteData answers 0 with its
// empty record, so the two can be chained as getStage does.
Int getIndexInEliteData(Int code) {
    const Row row = SQL::getDungeonWave(code);
    const auto found = WarData.eliteIndex.find({row["map"].toInt(), row["section"].toInt()});
    return found == WarData.eliteIndex.end() ? 0 : found->second;
}

// For the normal map the index is computed and the list is not read; a missing section means the
// first. For other map types the list is searched, and without a section the first stage of the
// map is taken.
std::optional<Int> getIndexInDataByMapAndSec(Int map, std::optional<Int> section, const std::vector<EliteRecord>& list,
                                             Int mapType) {
    if (mapType == WarData.WAR_MAP_TYPE_NORMAL) return getNormalIndex(map, section.value_or(1));
    const auto found = std::ranges::find_if(
        list, [&](const EliteRecord& stage) { return stage.map == map && (!section || stage.section == section); });
    if (found == list.end()) return std::nullopt;
    return found - list.begin() + 1;
}

Int getMaxMapNormal() {
    return lastMapOf(SQL::getInstanceWave());
}

Int getMaxMapElite() {
    return lastMapOf(SQL::getDungeonWave());
}

Rows getMapRecordsFromTempNormal(Int map) {
    return SQL::getInstanceWave().getArrDataByField("map", map);
}

Rows getMapRecordsFromTempElite(Int map) {
    return SQL::getDungeonWave().getArrDataByField("map", map);
}

Rows getSectionDataFromNormal(Int map, Int section) {
    Rows waves = getMapRecordsFromTempNormal(map);
    std::erase_if(waves, [section](Row wave) { return wave["section"] != section; });
    return waves;
}

// An index outside the campaign gives a shared empty record, so the reference is valid either way.
// The call may build the section as a side effect.
const SectionRecord& getNormalData(Int index) {
    static const SectionRecord none;
    const SectionRecord* section = findSection(index);
    return section ? *section : none;
}

const StageRecord& getNormalData(Int index, Int wave) {
    return getNormalData(index).wave(wave);
}

// Positions count from 1 and the list from 0. Out of range gives an empty record whose row tests
// false, which isSecOpenElite checks.
const EliteRecord& getEliteData(Int position) {
    static const EliteRecord none;
    return position >= 1 && position <= std::ssize(WarData.eliteData) ? WarData.eliteData[position - 1] : none;
}

const StageRecord& getStage(std::string_view chapterType, Int code) {
    if (chapterType == StageRecord::ELITE) return getEliteData(getIndexInEliteData(code));
    const auto [index, wave] = getIndexInNormalData(code);
    return getNormalData(index, wave);
}

// Lists sections from the first to the one holding the last shown wave, building those not yet
// built.
std::vector<const SectionRecord*> getHighestListNormalData() {
    const Int lastCode = SQL::getInstanceWave().maxId();
    // Equal to the smaller of frontier + 20 and the last code. With the last code at 1100, a
    // frontier of 1050 shows up to 1070, while 1090 gives min(1090, 1080) + 20 = 1100. The result
    // must be an existing stage, as its row supplies the last index.
    const Int lastShown = std::min(WarData.highestInstanceCode, lastCode - WAVES_SHOWN_AHEAD) + WAVES_SHOWN_AHEAD;
    const Int lastIndex = getIndexInNormalData(lastShown).index;
    std::vector<const SectionRecord*> sections;
    for (Int index = 1; index <= lastIndex; ++index) sections.push_back(&getNormalData(index));
    return sections;
}

// Must run before needOf is relied on, since that reads the map filled here. Clearing first drops
// entries that no longer have a row.
void formatChapterUnlock() {
    WarData.normalUnlock.clear();
    for (const Row row : SQL::getChapterUnlock())
        WarData.normalUnlock[{row["map"].toInt(), row["section"].toInt()}] = {row["star"].toInt(), row["lv"].toInt()};
}

// Rebuilds the list and its index together; they must stay in step because getIndexInEliteData
// returns positions into the list. Rows are first gathered by map and section, so positions follow
// that grouping and not the table, and a repeated place keeps its last row.
void formatEliteData() {
    BySection<Row> rows;
    for (const Row row : SQL::getDungeonWave()) rows[{row["map"].toInt(), row["section"].toInt()}] = row;

    WarData.WAR_MAP_MAX_ELITE = getMaxMapElite();
    WarData.eliteData.clear();
    WarData.eliteIndex.clear();
    for (const auto& [place, row] : rows) {
        // Taken before the push, so the first stage gets position 1, matching the subtraction in
        // getEliteData.
        const Int position = std::ssize(WarData.eliteData) + 1;
        WarData.eliteData.push_back({makeStage(row, StageRecord::ELITE, WarData.dungeonStars), position,
                                     WarData.dungeonStars[row.id()], Goods::parseList(row["firstPassDrops"])});
        WarData.eliteIndex[place] = position;
    }
}

void formatNormalData() {
    WarData.WAR_MAP_MAX = getMaxMapNormal();
}

// Without a star count, or with a code outside the campaign, no stars change. Otherwise the wave
// is set and the section's total is summed again, since the chest checks read the total.
void updateNormalDataStars(Int code, std::optional<Int> stars) {
    SectionRecord* section = findSection(getIndexInNormalData(code).index);
    if (!stars || !section) return;
    for (StageRecord& wave : section->waves) {
        if (wave.code == code) wave.curStar = *stars;
    }
    sumStars(*section);
}

void updateEliteDataStars(Int code, std::optional<Int> stars) {
    const auto stage = std::ranges::find(WarData.eliteData, code, &EliteRecord::code);
    // An elite section has a single stage, so its own stars and its section total are set to the
    // same value.
    if (stars && stage != WarData.eliteData.end()) stage->curStar = stage->curSectionStars = *stars;
}

// Combines two conditions: the star and level needs, and having got that far in the campaign. The
// returned reason and message can differ when the way is not yet open.
OpenState isSecOpenNormal(Int index) {
    const SectionRecord& section = getNormalData(index);
    OpenState state = checkNeed(needOf(section.map, section.section));

    const Int frontier = WarData.highestInstanceCode;
    // Also admits the section right after the frontier's once the frontier wave has stars,
    // although the frontier code is still below that section's first wave.
    const bool followsWonWave =
        getIndexInNormalData(frontier).index == index - 1 && getInstanceStarByCode(frontier) > 0;
    // Getting this far does not open the section by itself: the state still carries missing stars
    // or level.
    if (isReached(index) || followsWonWave) return state;

    // The map goes on showing the stars or level that are missing, while a tap says that the way is not yet open.
    if (state.open) state.reason = {.kind = LockReason::section, .text = L(110313)};
    return {.reason = state.reason, .message = L(29023)};
}

// Empty for a section without an unlock row. The last field reports campaign progress and does not
// depend on the star and level results before it.
std::optional<SectionUnlock> getNormalSectionUnlock(Int map, Int section) {
    if (!WarData.normalUnlock.contains({map, section})) return std::nullopt;
    const SectionNeed need = needOf(map, section);
    const bool hasStars = whiteAllStars() >= need.star;
    const bool hasLevel = PlayerData.lv >= need.lv;
    return SectionUnlock{hasStars, hasLevel, hasStars && hasLevel, isReached(getNormalIndex(map, section))};
}

// Progress alone decides the result. Stars and level just choose the toast: what is missing, or
// text 29023 when both are met.
bool isNormalSectionUnlock(Int map, Int section, bool withToast) {
    if (isReached(getNormalIndex(map, section))) return true;
    if (withToast) {
        const OpenState state = checkNeed(needOf(map, section));
        Message::show(state.open ? L(29023) : state.message);
    }
    return false;
}

// An elite section opens after the normal section of the same map and number is finished, and
// after the player's elite progress reaches its code. The normal campaign is tested first, so its
// message wins when both fall short.
OpenState isOpenEliteSec(Int code, Int map, Int section, Row frontier) {
    const Int frontierMap = frontier["map"].toInt();
    // On a later map the message names the stage following the frontier; on the frontier's own map
    // it names the frontier.
    if (map > frontierMap) return closedUntil(SQL::getInstanceWave(frontier.id() + 1));
    if (map == frontierMap) {
        const bool isFinished = getInstanceStarByCode(frontier.id()) > 0 || frontier["nextCode"] == 0;
        // An unfinished frontier in section 4 leaves 3 as the last finished section, so elite
        // section 4 stays closed. With stars on the frontier, or no next stage, 4 counts as
        // finished.
        const Int lastFinishedSection = frontier["section"].toInt() - (isFinished ? 0 : 1);
        if (section > lastFinishedSection) return closedUntil(frontier);
    }
    if (code > WarData.highestDungeonCode) return {.message = L(17009)};
    return {.open = true};
}

OpenState isSecOpenElite(Int position) {
    const EliteRecord& stage = getEliteData(position);
    // Stops an invalid position here, before the empty record's zero-like fields could be compared
    // with the frontier.
    if (!stage.row) return {.message = L(17009)};
    return isOpenEliteSec(stage.code, stage.map, stage.section, SQL::getInstanceWave(WarData.highestInstanceCode));
}

} // namespace sortie::WarController
