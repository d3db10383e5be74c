/*
 * Turns rows of the game tables into the strings that the plane and UAV screens display. Reform
 * bonuses are built in steps: the level rows are fetched, each is reduced to its first raised
 * attribute, and that amount is worded as a flat number or a percentage. Fetter and skill helpers
 * read their ids from a row and look up the rows behind them. Nothing is kept between calls.
 */
#include "app/view/Plane/PlaneTexts.h"

#include "app/controller/PlaneController.h"
#include "app/controller/SortController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "engine/core/Strings.h"

namespace sortie::PlaneTexts {
namespace {

constexpr Int flatAttribute = 1;
/// The `type` of a reform row whose bonus reaches other planes.
constexpr Int forTheWing = 2, forTheNation = 3;
constexpr std::size_t shownReformLevels = 12, shownSkills = 3;

// A flat attribute prints its amount as it is, another one as a whole percentage: 250 becomes 250
// or 2％. The two defence kinds take their wording from text 23016 with a blank argument, and the
// value is put after it.
std::string attributeGain(Row attribute, Int amount) {
    const std::string value = attribute["type"] == flatAttribute ? std::to_string(amount) : wholePercent(amount);
    const Int kind = attribute["attrType"].toInt();
    if (kind == PLANE_ATTR::PHYSICAL_DEFENSE || kind == PLANE_ATTR::MAGIC_DEFENSE) return L(23016, {""}) + value;
    return attribute["nameCN"].toText() + "+" + value;
}

} // namespace

std::string attackName(Row unitRow) {
    return PlaneController::getAttackNameByPlaneType(unitRow["type"].toInt(), unitRow["attackType"].toInt());
}

Int attackOf(const Plane& unit, Row unitRow) {
    return PlaneController::getRealAttackByPlaneType(unitRow["type"].toInt(), unit.physicalAttack, unit.magicAttack,
                                                     unit.attack);
}

std::string portrait(Row unitRow) {
    return Asset::path("planePortrait/", unitRow["picture"]);
}

std::string percent(Int hundredths) {
    return Strings::number(static_cast<double>(hundredths) / 100) + "％";
}

// Integer division drops the fraction, so 250 gives 2％ and 99 gives 0％, where percent() would keep
// the decimals.
std::string wholePercent(Int hundredths) {
    return std::to_string(hundredths / 100) + "％";
}

std::string reformBonus(Row reform) {
    const std::string reach = reform["type"] == forTheWing ? L(23028) : reform["type"] == forTheNation ? L(23029) : "";
    // The order of the attribute table decides which bonus is named when several columns are above
    // zero. A row that raises none yields an empty string.
    for (const Row attribute : SQL::getAttrType()) {
        const Int amount = reform[attribute["attrName"].toText()].toInt();
        if (amount > 0) return reach + attributeGain(attribute, amount);
    }
    return "";
}

std::vector<std::string> reformBonuses(Int planeCode) {
    Rows levels = SQL::getPlaneReform(planeCode);
    Sort::by(levels, SortController::planeInfoSortList);
    // Sorting comes before the cut, so the levels kept are the first twelve in sort order. The
    // minimum stops resize() from padding a shorter list with blank rows.
    levels.resize(std::min(levels.size(), shownReformLevels));
    std::vector<std::string> bonuses;
    for (const Row level : levels) bonuses.push_back(reformBonus(level));
    return bonuses;
}

std::vector<std::string> uavReformBonuses(Int uavCode) {
    std::vector<std::string> bonuses;
    // The next level to ask for is the list's size plus one, so the push in the body moves the
    // loop on. It ends at the first level without a row.
    while (const Row level = SQL::getUAVReform(uavCode, std::ssize(bonuses) + 1))
        bonuses.push_back(L(111268) + "=" + level["harmIncrease"].toText() + "%");
    return bonuses;
}

std::string fetterPartners(Row fetter, Int ownCode, bool coloured) {
    std::string names;
    for (const Int code : PlaneController::resetFettersData(ownCode, PlaneController::getFetterMembers(fetter))) {
        const Row partner = SQL::getPlane(code);
        const std::string name = "【" + partner["name"].toText() + "】";
        names += coloured ? Colors::span(Colors::ofGrade(partner["grade"].toInt()), name) : name;
    }
    return names;
}

std::string fetterBonus(Row fetter) {
    std::vector<std::string> bonuses;
    // A bonus of zero is left out. An attack of 1250 is worded with 12.5％, and a fetter with
    // neither bonus gives just the blank.
    if (const Int attack = fetter["addhit"].toInt()) bonuses.push_back(L(23015, {percent(attack)}));
    if (const Int hp = fetter["addhp"].toInt()) bonuses.push_back(L(23018, {percent(hp)}));
    return " " + Strings::join(bonuses, "，");
}

Rows skillsOf(Row unitRow) {
    Rows skills;
    for (const Int id : Strings::splitInts(unitRow["skillList"].toText()))
        if (skills.size() < shownSkills) skills.push_back(SQL::getSkill(id));
    return skills;
}

} // namespace sortie::PlaneTexts
