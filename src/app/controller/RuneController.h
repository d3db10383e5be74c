#pragma once

#include "app/data/RuneData.h"
#include "engine/scene/Color.h"

#include <set>

/// The rules over the owned runes.
namespace sortie::RuneController {

// ---- The list

/// Pairs the server's records with their rows, highest grade first. A record without a row is left out.
RuneEntries structureData(const Value& books);
/// Replaces the whole list by a reply's `books`, if it carries them.
void rebuild(const Value& books);
/// Replaces the records named by a map from id to record.
void updateBooks(const Value& books);
/// Appends each of the server's records `num` times.
void updateRuneList(const Value& books);
/// Every copy of the rune takes that slot, off the draw board; a rune that held the slot before goes back to the bag.
void updatePutOnPlaceLocalDataById(Int id, Int slot, Int planeId);
void updateTakeOffPlaceLocalDataById(Int id);
/// Null for an id that is not owned. Good until the next reply.
const RuneEntry* getRuneRecordFromDataModel(Int id);
/// Highest grade first, then highest level, then the newest.
void sortByQuality(RuneEntries& runes);
/// The runes that lie in the bag, which can be fed to others, best first.
RuneEntries getBagRunes();
/// Those on the draw board.
RuneEntries getBoardRunes();
Int getRuneItemNum(Int code);

// ---- Experience

/// What a rune of that grade holds on reaching the level.
Int getTotalExp(Int grade, Int level);

/// A rune's level and the experience into it.
struct RuneLevel {
    Int lv = 0;
    Int exp = 0;
    bool operator==(const RuneLevel&) const = default;
};
RuneLevel getLvAfterEatRune(Int grade, Int totalExp, Int added);
/// What these runes give when they are fed to another.
Int getExpAfterEatRune_1(const std::vector<Int>& ids);

/// The runes beside a target: those of grade 3 or below, and the rest.
struct Feed {
    RuneEntries eaten;
    RuneEntries kept;
};
Feed selectEatRune(const RuneEntry& target, const RuneEntries& runes);

// ---- Attributes

/// The amount of one column of a rune row ("hp", "crit") at a level.
Int getRuneAmount(Row rune, std::string_view attribute, Int level);

/// One attribute of a rune, worded for a list.
struct AttributeLine {
    std::string attriName;
    std::string attriValue;
};
std::vector<AttributeLine> getRuneAttriValue(Int code, Int level);
std::optional<Color> getRuneLabelColorByGrade(Int grade);

// ---- Fitting

/// The player level that opens a slot 1 to 8.
Int getRuneOpenLv(Int slot);
bool isOpenRunePositon(Int slot);

/// How good a rune is: the grade decides, then the level.
struct Quality {
    Int grade = 0;
    Int lv = 0;
    auto operator<=>(const Quality&) const = default;
};
/// The attribute runes that are off the draw board.
struct Details {
    std::map<Int, std::map<Int, Quality>> byType; ///< Type, then id.
    std::map<Int, Int> typeOf;
    std::set<Int> fitted;
};
Details getDetailsList();

/// The free runes that fit a slot: better ones of its rune's type, then other types, then worse ones.
RuneEntries getCanEquipRuneList(Int planeId, Int slot, const RuneEntries& runes = RuneData.model_data);

/// The best choice for all open slots of a plane.
struct Fitting {
    std::map<Int, Int> onBooks; ///< Rune ids by slot, changed or not.
    std::vector<Int> changedSlots;
};
Fitting getPutOnAllData(Int planeId);

/// The grades of runes that the feeding takes, by grade; `allRuneGrades` stands for all of them.
inline constexpr Int allRuneGrades = 6, lastRuneGrade = 5;
bool isGradeChosen(Int grade);
/// "All" sets every grade; a grade decides whether all of them are chosen. The choice outlasts the popup.
void toggleGrade(Int grade);

} // namespace sortie::RuneController
