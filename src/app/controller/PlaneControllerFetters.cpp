/*
 * Fetters and joint attacks are judged against the formation's cells, as if the given plane had
 * already taken its place and the one it replaces had gone. Members are compared by code, with
 * zeros and the plane itself removed first. A fetter's members may stand in the grid or among the
 * helpers, while the partners of a joint attack must be in the main grid.
 */
#include "app/controller/PlaneController.h"

#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "engine/core/Strings.h"

#include <algorithm>

// What planes gain from flying together: fetters and joint attacks.
namespace sortie::PlaneController {
namespace {

constexpr Int membersOfAFetter = 5;

std::string bonusText(Int textId, const Value& hundredths) {
    return L(textId, {hundredths.toDouble() / 100}) + "％";
}

} // namespace

Rows getFettersByCode(Int code) {
    Rows fetters;
    for (const Int id : Strings::splitInts(SQL::getPlane(code)["fetterId"].toText())) {
        if (const Row fetter = SQL::getPlaneFetters(id)) fetters.push_back(fetter);
    }
    return fetters;
}

std::vector<Int> getFetterMembers(Row fetter) {
    std::vector<Int> codes;
    for (Int member = 1; member <= membersOfAFetter; ++member)
        codes.push_back(fetter.cell("planeCode", member).toInt());
    return codes;
}

std::map<Int, Row> getPlaneOpenFetters(Int code, bool isHelper, Int position) {
    // Helper places are negative, so the sign is set here and callers may pass either one.
    const Int replaced = FormationData.planesOn.at(isHelper ? -std::abs(position) : std::abs(position)).localData.id();
    const auto areInPlace = [&](const std::vector<Int>& members) {
        return std::ranges::all_of(members, [&](Int member) { return member != replaced && isInPlace(member); });
    };

    std::map<Int, Row> open;
    // First come the fetters of the planes already in the grid that name this code. The owner and
    // the newcomer are both taken out of the members, and the rest must be in place.
    for (const FormationCell& cell : FormationData.planesOn.main) {
        const Int owner = cell.localData.id();
        if (!cell.onlineData().isPlane() || owner == replaced) continue;
        for (const Row fetter : getFettersByCode(owner)) {
            const std::vector<Int> partners = resetFettersData(owner, getFetterMembers(fetter));
            if (isHasJiban(code, partners) && areInPlace(resetFettersData(code, partners))) open[fetter.id()] = fetter;
        }
    }
    // A helper completes the fetters of others, but its own are not opened.
    if (isHelper) return open;
    // The map is keyed by fetter id, so a fetter found in both passes is held once.
    for (const Row fetter : getFettersByCode(code)) {
        if (areInPlace(resetFettersData(code, getFetterMembers(fetter)))) open[fetter.id()] = fetter;
    }
    return open;
}

std::vector<Int> resetFettersData(Int code, std::vector<Int> codes) {
    std::erase_if(codes, [&](Int member) { return member == 0 || member == code; });
    return codes;
}

bool isHasJiban(Int code, const std::vector<Int>& codes) {
    return std::ranges::find(codes, code) != codes.end();
}

std::string getDataLink(Row fetter) {
    std::vector<std::string> bonuses;
    if (fetter["addhit"].toInt() != 0) bonuses.push_back(bonusText(23015, fetter["addhit"]));
    if (fetter["addhp"].toInt() != 0) bonuses.push_back(bonusText(23018, fetter["addhp"]));
    return Strings::join(bonuses, ",");
}

Int getComListNum(Row plane, Int replacedCode) {
    const std::vector<Int> team = Strings::splitInts(plane["comList"].toText());
    // A partner that makes way breaks the joint attack, although its cell still holds it at this
    // moment.
    if (replacedCode != 0 && isHasJiban(replacedCode, team)) return 0;
    const std::vector<Int> partners = resetFettersData(plane.id(), team);
    // The test for an empty list is needed because an empty list passes `isAllCodeInOnPlaceTeam`.
    return !partners.empty() && isAllCodeInOnPlaceTeam(partners) ? 1 : 0;
}

} // namespace sortie::PlaneController
