/*
 * Compares a demanded kind and value with the player's growth and words the shortfall for a
 * dialogue. isLimit settles the two player-wide kinds directly and sends the others to fallsShort
 * for each plane on the grid, where one plane below the value is enough. checkDialogue asks
 * isLimit first and then builds its text through getContent, which joins the kind's words with a
 * formatted value. Nothing is stored here; the state is read from the data singletons at each
 * call, so they must be loaded beforehand.
 */
#include "app/controller/WarLimitController.h"

#include "app/controller/EquipController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/RuneData.h"
#include "app/data/SoldierRankData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Dialogs.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::WarLimitController {
namespace {

/// The line whose speaker says what is missing.
constexpr Int LIMIT_DIALOGUE = 899;
// Stars and sub-stars are compared as one number: 3 stars and 4 sub-stars make 34. getNumText
// splits a demanded value by the same factor, so both must use it.
constexpr Int SUB_STARS_PER_STAR = 10;
/// At each of these player levels a plane gets one more rune slot.
constexpr Int RUNE_SLOT_LEVELS[] = {30, 35, 40, 45, 50, 55, 60, 65};
// These slots divide a plane's gear: the FITTING kinds look at them and the EQUIP kinds at the
// remaining slots.
constexpr Int FITTING_SLOTS[] = {EQUIP_TYPE::HK, EQUIP_TYPE::XK};
// Indexed by grade - 1, so grade 1 takes the first text.
constexpr Int GRADE_TEXTS[] = {110124, 110108, 110109, 110110, 110111, 110112};

/// The UI texts that the kinds are worded from.
enum Word : Int {
    // The values are text codes given to L(), so renumbering them changes the words shown.
    eachPlane = 110087,
    level = 110088,
    reform = 110089,
    research = 110090,
    stars = 110091,
    equipment = 110092,
    part = 110093,
    quality = 110094,
    rune = 110095,
    medals = 110096,
    rank = 110097,
    equipmentReform = 110114,
};

// The order is the order of the words in the sentence. A new kind needs a case here as well as in
// fallsShort; without one its type text is empty.
std::vector<Word> wordsOf(Int kind) {
    switch (kind) {
    case PLANE_LV: return {eachPlane, level};
    case PLANE_REFORM: return {eachPlane, reform};
    case PLANE_RESEARCH: return {eachPlane, research};
    case PLANE_STAR: return {eachPlane, stars};
    case EQUIP_LV: return {eachPlane, equipment, level};
    case EQUIP_REFORM: return {eachPlane, equipment, equipmentReform};
    case FITTING_QUALITY: return {eachPlane, part, quality};
    case FITTING_LV: return {eachPlane, part, level};
    case FITTING_REFORM: return {eachPlane, part, reform};
    case RUNE_QUALITY: return {eachPlane, rune, quality};
    case RUNE_LV: return {eachPlane, rune, level};
    case SOLDIERRANK: return {medals};
    case HONOR: return {rank};
    default: return {};
    }
}

/// The planes on the grid. A UAV wears neither parts nor runes, and is asked for nothing.
std::vector<const Plane*> getSeqPlanes() {
    // The pointers refer into PlaneData.planes, so the list is for immediate use and must not be
    // kept across changes to the planes.
    std::vector<const Plane*> planes;
    for (const auto& [id, plane] : PlaneData.planes) {
        if (plane.isPlane() && plane.place > 0) planes.push_back(&plane);
    }
    return planes;
}

// Quality comes from the piece's own grade if it has one, otherwise from the equipment table.
// Kinds other than quality and level fall through to transformLv, which serves both EQUIP_REFORM
// and FITTING_REFORM.
Int measure(const Equipment& piece, Int kind) {
    if (kind == FITTING_QUALITY) return piece.grade.value_or(SQL::getEquip(piece.code)["grade"].toInt());
    return kind == EQUIP_LV || kind == FITTING_LV ? piece.lv : piece.transformLv;
}

// A slot whose piece cannot be found is passed over, so missing equipment does not count as
// falling short. isFittingShort treats a missing piece the other way.
bool isEquipmentShort(const Plane& plane, Int kind, Int value) {
    return std::ranges::any_of(plane.equip, [&](const auto& slot) {
        const Equipment* piece = EquipController::getEquipInfoById(slot.second);
        return std::ranges::count(FITTING_SLOTS, slot.first) == 0 && piece && measure(*piece, kind) < value;
    });
}

// Both fitting slots must be filled: an empty one falls short whatever the demanded value.
bool isFittingShort(const Plane& plane, Int kind, Int value) {
    return std::ranges::any_of(FITTING_SLOTS, [&](Int slot) {
        const Equipment* piece = EquipController::getEquipInfoById(plane.equipAt(slot));
        return !piece || measure(*piece, kind) < value;
    });
}

bool areRunesShort(const Plane& plane, Int kind, Int value) {
    // Counts the slots opened by the player's level, not the plane's. At level 47 the entries 30,
    // 35, 40 and 45 are passed, giving 4.
    const Int slots = std::ranges::count_if(RUNE_SLOT_LEVELS, [](Int opens) { return PlayerData.lv >= opens; });
    const auto isTooWeak = [&](const RuneEntry& entry) {
        return entry.onlinedata.planeId == plane.id &&
               (kind == RUNE_QUALITY ? entry.grade() : entry.onlinedata.lv) < value;
    };
    // An unfilled open slot already falls short. Otherwise the runes of all planes are searched,
    // and isTooWeak picks those on this plane that are below the value.
    return std::ssize(plane.book) < slots || std::ranges::any_of(RuneData.model_data, isTooWeak);
}

bool fallsShort(const Plane& plane, Int kind, Int value) {
    switch (kind) {
    case PLANE_LV: return plane.lv < value;
    case PLANE_REFORM: return plane.reformLv < value;
    case PLANE_RESEARCH: return plane.researchLv < value;
    case PLANE_STAR: return plane.star * SUB_STARS_PER_STAR + plane.subStar < value;
    case EQUIP_LV:
    case EQUIP_REFORM: return isEquipmentShort(plane, kind, value);
    case FITTING_QUALITY:
    case FITTING_LV:
    case FITTING_REFORM: return isFittingShort(plane, kind, value);
    case RUNE_QUALITY:
    case RUNE_LV: return areRunesShort(plane, kind, value);
    // An unknown kind ends here and demands nothing.
    default: return false;
    }
}

} // namespace

// The value 0 is dealt with first because an empty fitting or rune slot would otherwise count as a
// shortfall. With no plane on the grid, the plane kinds report none either.
bool isLimit(Int kind, Int value) {
    if (value == 0) return false;
    if (kind == SOLDIERRANK) return SoldierRankData.militaryUpgradeTimes < value;
    if (kind == HONOR) return PlayerData.milRank < value;
    return std::ranges::any_of(getSeqPlanes(), [&](const Plane* plane) { return fallsShort(*plane, kind, value); });
}

void checkDialogue(Int kind, Int value) {
    if (!isLimit(kind, value)) return;
    // The finished sentence travels in extparam as the sole entry of a list, while the code
    // selects the dialogue line.
    Dialogs::showDialog("Dialogue",
                        {.param = {{"code", LIMIT_DIALOGUE}}, .extparam = Value::list({getContent(kind, value)})});
}

std::string getContent(Int kind, Int value) {
    return L(110107, {getTypeText(kind), getNumText(kind, value)});
}

std::string getTypeText(Int kind) {
    std::vector<std::string> words;
    for (const Word word : wordsOf(kind)) words.push_back(L(word));
    return Strings::join(words, " ");
}

std::string getNumText(Int kind, Int value) {
    switch (kind) {
    // Reverses the combined star number: 34 is worded with 3 stars and 4 sub-stars.
    case PLANE_STAR: return L(1619, {value / SUB_STARS_PER_STAR, value % SUB_STARS_PER_STAR});
    case FITTING_QUALITY:
    // The range check guards the table lookup; a grade outside 1 to 6 gives an empty text.
    case RUNE_QUALITY: return value >= 1 && value <= std::ssize(GRADE_TEXTS) ? L(GRADE_TEXTS[value - 1]) : "";
    case SOLDIERRANK: return L(110105, {SQL::getMilitary(value)["level"], SQL::getMilitary(value)["rank"]});
    case HONOR: return value == 0 ? "" : SQL::getMilrank(value)["name"].toText();
    default: return L(110099, {value});
    }
}

} // namespace sortie::WarLimitController
