/*
 * Keeps the list of owned runes in RuneData.model_data and answers questions about it. Login and
 * replies fill or change that list through structureData, rebuild, updateBooks and updateRuneList;
 * the fitting, feeding and detail functions read it. An owned rune pairs the server's record
 * (onlinedata) with its table row (localdata), and several entries may share one id. Place and
 * planeId tell where a rune is fitted, position whether it lies on the draw board. The automatic
 * fitting works on copies and only proposes a result, leaving the list as it was.
 */
#include "app/controller/RuneController.h"

#include "app/controller/SortController.h"
#include "app/data/Codes.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::RuneController {
namespace {

constexpr std::array<Int, RuneState::MAX_POS> slotLevels{60, 60, 60, 60, 70, 70, 70, 70};
/// No bag holds more runes, so a larger count can only be a fault of the reply.
constexpr Int mostCopies = 50000;
// Stands for a growth factor of exactly 1, and divides scaled amounts back to plain ones.
constexpr Int wholeGrowth = 10000;

/// An attribute of a rune row, its name, and whether it is a percentage.
struct RuneAttribute {
    const char* column;
    Int name;
    bool isPercent;
};
constexpr RuneAttribute runeAttributes[] = {
    {"hp", 2113, false},           {"physicalAttack", 2109, false},
    {"magicAttack", 2110, false},  {"physicalDefense", 2111, false},
    {"magicDefense", 2112, false}, {"crit", 2115, false},
    {"critResis", 2116, true},     {"critHarm", 2117, true},
    {"hit", 2118, true},           {"dodge", 21221, true},
};

/// In ten-thousandths, and whole: a product of doubles would fall just short of some exact amounts.
Int scaledAmount(Row rune, std::string_view attribute, Int level) {
    // A negative level counts as 0. With hp 100 and k 500, level 3 gives 100 * (10000 + 1500) =
    // 1150000, which getRuneAmount turns into 115.
    level = std::clamp<Int>(level, 0, MAX_INT);
    return rune[attribute].toInt() * (wholeGrowth + rune["k"].toInt() * level);
}

Quality qualityOf(const RuneEntry& rune) {
    return {rune.grade(), rune.onlinedata.lv};
}

// Strict, so equal runes are not better than each other; the sorts and upper_bound below rely on
// that. Grade 4 at level 0 beats grade 3 at level 9.
bool isBetter(const RuneEntry& rune, const RuneEntry& other) {
    return qualityOf(rune) > qualityOf(other);
}

// Runes on the draw board count as free too, since position is not tested. White ones are left out
// of every automatic choice and candidate list.
bool isFree(const RuneEntry& rune) {
    return rune.onlinedata.planeId == 0 && rune.grade() > ITEM_QUALITY::WHITE;
}

/// The free runes by type, each group best first.
class Pool {
public:
    Pool() {
        for (const RuneEntry& rune : RuneData.model_data) {
            if (isFree(rune)) _groups[rune.type()].push_back(rune);
        }
        for (auto& [type, group] : _groups) std::ranges::stable_sort(group, isBetter);
    }

    /// The type whose best rune should take a slot: the slot's own if that improves, else the best untaken one.
    std::optional<Int> choose(const RuneEntry* current, const std::set<Int>& taken) const {
        std::optional<Int> choice;
        // Starting from the current rune means another type must beat it strictly. For an empty
        // slot, the first untaken type is accepted and then has to be beaten.
        const RuneEntry* best = current;
        for (const auto& [type, group] : _groups) {
            if (group.empty()) continue;
            // Tested before the taken types, because the slot's own type is among them. It returns
            // at once, even if another type has something stronger.
            if (current && type == current->type() && isBetter(group.front(), *current)) return type;
            if (taken.contains(type) || (best && !isBetter(group.front(), *best))) continue;
            best = &group.front();
            choice = type;
        }
        return choice;
    }

    // The type must come from choose, which skips empty groups; front() needs at least one rune.
    RuneEntry take(Int type) {
        RuneEntries& group = _groups[type];
        const RuneEntry best = group.front();
        group.erase(group.begin());
        return best;
    }

    // Inserts behind runes of equal quality, which keeps the group best first, as choose and take
    // expect.
    void put(const RuneEntry& rune) {
        RuneEntries& group = _groups[rune.type()];
        group.insert(std::ranges::upper_bound(group, rune, isBetter), rune);
    }

private:
    std::map<Int, RuneEntries> _groups;
};

void mapRunes(const LoginReply& login) {
    // A refresh keeps the present list.
    if (!login.isRefresh) RuneData.model_data = structureData(login.player["books"]);
}
const LoginStep step{LoginOrder::runes, mapRunes};

} // namespace

RuneEntries structureData(const Value& books) {
    RuneEntries runes;
    for (const Value& record : books) {
        if (const RuneEntry rune = RuneEntry::from(record); rune.localdata) runes.push_back(rune);
    }
    // Copies and runes of equal grade and code keep the order in which the server sent them.
    std::ranges::stable_sort(runes, std::greater(),
                             [](const RuneEntry& rune) { return std::pair(rune.grade(), rune.onlinedata.code); });
    return runes;
}

void rebuild(const Value& books) {
    if (books.isContainer()) RuneData.model_data = structureData(books);
}

// Replaces the record but keeps the row and the position in the list. Ids that are not in the list
// yet are ignored; updateRuneList is the one that adds.
void updateBooks(const Value& books) {
    for (RuneEntry& rune : RuneData.model_data) {
        if (const Value& record = books[rune.onlinedata.id]; !record.empty()) rune.onlinedata = Rune::from(record);
    }
}

void updateRuneList(const Value& books) {
    RuneEntries& runes = RuneData.model_data;
    for (const Value& record : books) {
        const RuneEntry rune = RuneEntry::from(record);
        // A negative count adds nothing. Copies go to the end without a new sort, and growing the
        // list can invalidate pointers into it.
        if (rune.localdata) runes.insert(runes.end(), std::clamp<Int>(rune.onlinedata.num, 0, mostCopies), rune);
    }
}

void updatePutOnPlaceLocalDataById(Int id, Int slot, Int planeId) {
    // A zero slot or plane means taking off. Nothing may be displaced then, as bag runes also
    // carry zeros and would match.
    const bool isFitting = slot != 0 && planeId != 0;
    for (RuneEntry& rune : RuneData.model_data) {
        const Rune& record = rune.onlinedata;
        // A slot holds one rune: the one that held it before is back in the bag.
        const bool isDisplaced = isFitting && record.id != id && record.planeId == planeId && record.place == slot;
        if (record.id != id && !isDisplaced) continue;
        // The record above is a reference to what is written here, so isDisplaced has to be
        // settled before these lines.
        rune.onlinedata.place = isDisplaced ? 0 : slot;
        rune.onlinedata.planeId = isDisplaced ? 0 : planeId;
        // A rune fitted from the draw board has left it.
        if (isFitting) rune.onlinedata.position = 0;
    }
}

void updateTakeOffPlaceLocalDataById(Int id) {
    updatePutOnPlaceLocalDataById(id, 0, 0);
}

const RuneEntry* getRuneRecordFromDataModel(Int id) {
    for (const RuneEntry& rune : RuneData.model_data) {
        if (rune.onlinedata.id == id) return &rune;
    }
    return nullptr;
}

void sortByQuality(RuneEntries& runes) {
    Sort::by(runes, SortController::runeStrengthenSortTable, [](const RuneEntry& rune) {
        return Value{{"localdata", {{"grade", rune.grade()}}},
                     {"onlinedata", {{"lv", rune.onlinedata.lv}, {"id", rune.onlinedata.id}}}};
    });
}

RuneEntries getBagRunes() {
    RuneEntries runes;
    for (const RuneEntry& rune : RuneData.model_data) {
        if (rune.onlinedata.place == 0 && rune.onlinedata.position == 0) runes.push_back(rune);
    }
    sortByQuality(runes);
    return runes;
}

RuneEntries getBoardRunes() {
    RuneEntries runes;
    for (const RuneEntry& rune : RuneData.model_data) {
        if (rune.onlinedata.place == 0 && rune.onlinedata.position != 0) runes.push_back(rune);
    }
    return runes;
}

// Counts every copy owned, including fitted ones and those on the draw board.
Int getRuneItemNum(Int code) {
    return std::ranges::count(RuneData.model_data, code, [](const RuneEntry& rune) { return rune.onlinedata.code; });
}

// Adds the rows from level 0 up to and including the given level, and stops early at the first
// level without a row.
Int getTotalExp(Int grade, Int level) {
    Int total = 0;
    for (Int reached = 0; reached <= level && SQL::getBookUpgrade(grade, reached); ++reached)
        total += SQL::getBookUpgrade(grade, reached)["exp"].toInt();
    return total;
}

// Pays for one level after another from the whole sum. If levels 0, 1 and 2 cost 0, 100 and 200, a
// sum of 250 leaves 150 after level 1, too little for level 2, so the result is level 1 with 150.
RuneLevel getLvAfterEatRune(Int grade, Int totalExp, Int added) {
    const Rows levels = SQL::getBookUpgrade(grade);
    Int left = totalExp + added;
    Int level = 0;
    for (const Row row : levels) {
        if (left < row["exp"].toInt()) return {level, left};
        left -= row["exp"].toInt();
        level = row["level"].toInt();
    }
    // Beyond the top level the bar shows full.
    return {level, left == 0 || levels.empty() ? 0 : levels.back()["exp"].toInt()};
}

// Gives the experience behind the level plus the part into the next one. Unknown ids add nothing;
// an id listed twice counts twice.
Int getExpAfterEatRune_1(const std::vector<Int>& ids) {
    Int total = 0;
    for (const Int id : ids) {
        if (const RuneEntry* rune = getRuneRecordFromDataModel(id))
            total += getTotalExp(rune->grade(), rune->onlinedata.lv) + rune->onlinedata.exp;
    }
    return total;
}

Feed selectEatRune(const RuneEntry& target, const RuneEntries& runes) {
    Feed feed;
    for (const RuneEntry& rune : runes) {
        // Compares ids, so all copies of the target stay out of both lists.
        if (rune.onlinedata.id != target.onlinedata.id)
            (rune.grade() <= ITEM_QUALITY::BLUE ? feed.eaten : feed.kept).push_back(rune);
    }
    return feed;
}

Int getRuneAmount(Row rune, std::string_view attribute, Int level) {
    return scaledAmount(rune, attribute, level) / wholeGrowth;
}

std::vector<AttributeLine> getRuneAttriValue(Int code, Int level) {
    const Row rune = SQL::getBook(code);
    std::vector<AttributeLine> lines;
    for (const auto& [column, name, isPercent] : runeAttributes) {
        if (rune[column].toInt() == 0) continue;
        // Percent columns hold hundredths of a percent: 250 at level 0 is worded as 2.5.
        const double percent = static_cast<double>(scaledAmount(rune, column, level)) / wholeGrowth / 100;
        lines.push_back({L(name), isPercent ? Strings::number(percent) + "% "
                                            : std::to_string(getRuneAmount(rune, column, level))});
    }
    return lines;
}

std::optional<Color> getRuneLabelColorByGrade(Int grade) {
    if (grade < ITEM_QUALITY::WHITE || grade > ITEM_QUALITY::RED) return std::nullopt;
    return Colors::ofGrade(grade);
}

Int getRuneOpenLv(Int slot) {
    // A slot outside 1 to 8 gets the highest number, which makes isOpenRunePositon treat it as
    // closed. Slot 5 reads index 4 and opens at 70.
    return slot >= 1 && slot <= RuneState::MAX_POS ? slotLevels[slot - 1] : MAX_INT;
}

bool isOpenRunePositon(Int slot) {
    return PlayerData.lv >= getRuneOpenLv(slot);
}

Details getDetailsList() {
    Details details;
    for (const RuneEntry& rune : RuneData.model_data) {
        const Int id = rune.onlinedata.id;
        const Int type = rune.type();
        if (rune.onlinedata.position != 0 || type == RuneState::TYPE_EAT) continue;
        // Keyed by id, so copies sharing an id become a single entry.
        details.byType[type][id] = qualityOf(rune);
        details.typeOf[id] = type;
        if (rune.onlinedata.place != 0) details.fitted.insert(id);
    }
    return details;
}

RuneEntries getCanEquipRuneList(Int planeId, Int slot, const RuneEntries& runes) {
    const RuneEntry* current = nullptr;
    std::set<Int> taken;
    for (const RuneEntry& rune : runes) {
        if (rune.onlinedata.planeId != planeId) continue;
        if (rune.onlinedata.place == slot)
            current = &rune;
        else
            taken.insert(rune.type());
    }

    // The order of these names is the sort order, as the candidates are sorted from the greatest
    // down.
    enum Group { worse, others, better };
    const auto rank = [&](const RuneEntry& rune) {
        const bool isRival = current && rune.type() == current->type();
        // The group outweighs quality. If the slot holds type 2 of grade 3, a type 2 of grade 4
        // comes before a type 5 of grade 5, and a type 2 of grade 2 comes last. An equal rune of
        // the same type also counts as worse.
        return std::pair(!isRival ? others : isBetter(rune, *current) ? better : worse, qualityOf(rune));
    };
    RuneEntries candidates;
    for (const RuneEntry& rune : runes) {
        if (isFree(rune) && !taken.contains(rune.type())) candidates.push_back(rune);
    }
    std::ranges::stable_sort(candidates, std::greater(), rank);
    return candidates;
}

// Goes through the slots once, in order, so earlier slots get the first pick. Closed slots are
// skipped and stay out of the result, but the types of runes fitted there remain taken.
Fitting getPutOnAllData(Int planeId) {
    std::map<Int, RuneEntry> fitted;
    std::set<Int> taken;
    for (const RuneEntry& rune : RuneData.model_data) {
        if (rune.onlinedata.planeId != planeId) continue;
        fitted[rune.onlinedata.place] = rune;
        taken.insert(rune.type());
    }

    Pool pool;
    Fitting fitting;
    for (Int slot = 1; slot <= RuneState::MAX_POS; ++slot) {
        if (!isOpenRunePositon(slot)) continue;
        const RuneEntry* current = fitted.contains(slot) ? &fitted[slot] : nullptr;
        if (const std::optional<Int> type = pool.choose(current, taken)) {
            const RuneEntry pick = pool.take(*type);
            // The old rune returns to the pool and may serve a later slot. This must happen before
            // fitted[slot] is overwritten, because current points at that entry. Its type is
            // released before the new one is added, or an upgrade within one type would lose its
            // mark.
            if (current) {
                pool.put(*current);
                taken.erase(current->type());
            }
            taken.insert(*type);
            fitted[slot] = pick;
            fitting.changedSlots.push_back(slot);
        }
        if (fitted.contains(slot)) fitting.onBooks[slot] = fitted[slot].onlinedata.id;
    }
    return fitting;
}

bool isGradeChosen(Int grade) {
    // Uses find so that asking does not create an entry; a grade never set counts as not chosen.
    const auto state = RuneData.choose_state.find(grade);
    return state != RuneData.choose_state.end() && state->second;
}

void toggleGrade(Int grade) {
    const bool chosen = !isGradeChosen(grade);
    if (grade == allRuneGrades) {
        // Runs up to allRuneGrades itself, so the "all" mark changes together with the single
        // grades.
        for (Int each = 1; each <= allRuneGrades; ++each) RuneData.choose_state[each] = chosen;
        return;
    }
    RuneData.choose_state[grade] = chosen;
    // With grades 1 to 4 chosen, switching on 5 also sets "all"; switching off 3 afterwards clears
    // it.
    bool everyGrade = true;
    for (Int each = 1; each <= lastRuneGrade; ++each) everyGrade = everyGrade && isGradeChosen(each);
    RuneData.choose_state[allRuneGrades] = everyGrade;
}

} // namespace sortie::RuneController
