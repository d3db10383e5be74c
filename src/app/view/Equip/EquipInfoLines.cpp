/*
 * Turns the levels and attributes of a piece into marked-up text. Both describe functions take the
 * real state and the state that counts on the plane, build at most two attribute lines from the
 * first, and add the second in brackets where the levels differ. The lines come from linesOf,
 * which words and sorts one kind of amount at a time.
 */
#include "app/controller/SortController.h"
#include "app/lib/Colors.h"
#include "app/view/Equip/EquipInfo.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace sortie::EquipInfo {
namespace {

using namespace EquipController;

constexpr std::size_t shownLines = 2;
constexpr double hundredthsInAPercent = 100;

std::string inRed(std::string_view text) {
    return Colors::span(Colors::g_red, text);
}

std::vector<AttrLine> linesOf(const AttrTable& table, bool isPercent) {
    std::vector<AttrLine> lines;
    for (const auto& [type, amount] : isPercent ? table.percent : table.value) {
        // The text is filled in afterwards, because textIn reads the type and the kind from the
        // line itself.
        AttrLine& line = lines.emplace_back(AttrLine{type, isPercent, PlaneData.ATTR_NAME_TBL(type), {}});
        line.attr = line.textIn(table);
    }
    Sort::by(lines, SortController::equipInfoSortList, [](const AttrLine& line) {
        return Value{{"typeOrder", PlaneData.ATTR_SORT_TBL(line.type)}};
    });
    return lines;
}

} // namespace

std::string AttrLine::textIn(const AttrTable& table) const {
    const auto& amounts = isPercent ? table.percent : table.value;
    // An attribute missing from the other table counts as 0, so its bracket still gets a figure.
    const Int amount = amounts.contains(type) ? amounts.at(type) : 0;
    // Shares are stored in hundredths of a percent: 150 gives "1.5％".
    return isPercent ? Strings::number(static_cast<double>(amount) / hundredthsInAPercent) + "％"
                     : std::to_string(amount);
}

std::vector<AttrLine> getCurAttrDesTbl(const AttrTable& table) {
    std::vector<AttrLine> lines = linesOf(table, false);
    // Each kind is sorted by itself, so appending the shares keeps them behind every flat amount.
    for (AttrLine& share : linesOf(table, true)) lines.push_back(std::move(share));
    return lines;
}

void addVirAttrDes(std::vector<AttrLine>& lines, const AttrTable& effective) {
    // Matches by attribute and not by position: a line "120" whose effective amount is 100 becomes
    // "120  (100) ".
    for (AttrLine& line : lines) line.attr += getVirtualAttrDes(line.textIn(effective));
}

std::vector<AttrLine> getAttrDesList(std::vector<AttrLine> lines) {
    // The minimum keeps resize from padding a shorter list with blank lines.
    lines.resize(std::min(lines.size(), shownLines));
    return lines;
}

std::string getVirtualAttrDes(const std::string& text) {
    return "  " + inRed("(" + text + ")") + " ";
}

std::string getEquipmentTransLvDes(Int realTransLv, Int grade) {
    return Colors::span(Colors::ofGrade(grade), fmt::format("+{}", realTransLv));
}

Growth describeStrength(const Equipment& piece) {
    // Where nothing lowers the piece, the effective state is the real one, and the comparison
    // below adds no brackets.
    const EquipState state = stateOf(piece), effective = getEquipVirtualInfo(piece).value_or(state);
    Growth growth{std::to_string(state.lv), getAttrDesList(getCurAttrDesTbl(getEquipStrengthenAttrTbl(state)))};
    if (effective.lv != state.lv) {
        growth.level += getVirtualAttrDes(std::to_string(effective.lv));
        addVirAttrDes(growth.lines, getEquipStrengthenAttrTbl(effective));
    }
    // Level 50 that counts as 40, with a maximum of 80, reads "50  (40) / 80". Without a known
    // maximum the piece's own level stands in.
    growth.level += fmt::format("/ {}", getEquipMaxLv(piece).value_or(piece.lv));
    return growth;
}

Growth describeReform(const Equipment& piece) {
    const EquipState state = stateOf(piece), effective = getEquipVirtualInfo(piece).value_or(state);
    const bool isPart = isComponent(piece.code);
    Growth growth{isPart ? fmt::format("+{}", state.transformLv)
                         : getEquipmentTransLvDes(state.realTransLv, state.grade),
                  getAttrDesList(getCurAttrDesTbl(getEquipTransformAttrTbl(state)))};
    // The test is on transformLv for both kinds, although equipment shows its realTransLv in the
    // colour of the grade.
    if (effective.transformLv == state.transformLv) return growth;
    // Equipment gets its brackets piece by piece, so that only they are red and the figure keeps
    // the colour of its effective grade.
    growth.level +=
        isPart ? getVirtualAttrDes(fmt::format("+{}", effective.transformLv))
               : "  " + inRed("(") + getEquipmentTransLvDes(effective.realTransLv, effective.grade) + inRed(")");
    addVirAttrDes(growth.lines, getEquipTransformAttrTbl(effective));
    return growth;
}

} // namespace sortie::EquipInfo
