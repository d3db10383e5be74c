/*
 * Builds the body of a card from top to bottom: the item tip, the basic figures, the sections of a
 * plane or of a UAV, and the description. The section functions append to the same row builder, so
 * the order of the calls is the order on screen. An owned unit supplies its own figures, and
 * otherwise they come from the tables. Sections that may lack data test for it before adding their
 * title, so that no heading stands alone.
 */
#include "app/view/Plane/PlaneDetailSections.h"

#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "app/view/Plane/PlaneTexts.h"

#include <fmt/format.h>

namespace sortie {
namespace {

/// Hit points, attack, physical and magic defence, in words.
using Figures = std::array<std::string, 4>;

// The order of `figures` is fixed as hit points, attack, physical defence, magic defence. A caller
// that fills them in another order would put values under the wrong labels without any error.
void showFigures(Widget& panel, const PlaneCard& card, const Figures& figures) {
    panel.label("lbl_name_atk").setText(PlaneTexts::attackName(card.record) + ": ");
    panel.label("lbl_attr_hp").setText(figures[0]);
    panel.label("lbl_attr_atk").setText(figures[1]);
    panel.label("lbl_attr_pdf").setText(figures[2]);
    panel.label("lbl_attr_mdf").setText(figures[3]);
}

/// The four bonuses of a research or rising-star row.
Figures bonusesOf(Row row, std::string (*format)(Int)) {
    // The sign is added here and the caller picks the number format. With plain numbers, 120
    // becomes "+120".
    const auto bonus = [&](std::string_view column) { return "+" + format(row[column].toInt()); };
    return {bonus("hp"), bonus("attack"), bonus("physicalDefense"), bonus("magicDefense")};
}

Figures baseFigures(const PlaneCard& card) {
    using std::to_string;
    // An owned unit shows what it has grown to. The table values below serve for a card without
    // one, such as another grade of a UAV.
    if (const Plane& unit = card.info) {
        return {to_string(unit.hp), to_string(PlaneTexts::attackOf(unit, card.record)), to_string(unit.physicalDefense),
                to_string(unit.magicDefense)};
    }
    // A UAV's own row is not the source of its basic figures: they are read from its reform row at
    // level 0, under column names of their own. That is why each cell is given two names.
    const Row base = card.isUAV() ? SQL::getUAVReform(card.record.id(), 0) : card.record;
    const auto cell = [&](const char* ofPlane, const char* ofUAV) {
        return base[card.isUAV() ? ofUAV : ofPlane].toText();
    };
    return {cell("hp", "basicHp"), cell("Attack", "basicAttack"), cell("physicalDefense", "basicPhysicalDefense"),
            cell("magicDefense", "basicMagicDefense")};
}

Widget& reloadItemTip(PlaneRows& rows, const PlaneCard& card) {
    Widget& tip = rows.addTip(card.itemCode(), card.itemType(), card.record["grade"].toInt());
    PlaneRows::showProgress(tip, card.fragment);
    // The label belongs to fragments only, so it is hidden when the card is that of a whole unit.
    tip.label("lbl_tipDes").setText(card.fragment["des"].toText()).setVisible(bool(card.fragment));
    return tip;
}

void reloadBaseAttr(PlaneRows& rows, const PlaneCard& card) {
    Widget& panel = rows.add("Panel_1");
    const Int grade = card.record["grade"].toInt();
    panel.image("img_portrait").setPicture(PlaneTexts::portrait(card.record));
    panel.label("lbl_unitName").setText(card.record["name"].toText()).setColor(Colors::ofGrade(grade));
    panel.label("lbl_class").setText(PlaneController::getPlaneTypeDes(card.record["type"].toInt()));
    panel.image("img_grade").setPicture(Asset::getItemGrade(grade));
    panel.label("lbl_level").setText(card.info.lv);
    showFigures(panel, card, baseFigures(card));
}

void reloadFettersInfo(PlaneRows& rows, const PlaneCard& card) {
    const Int code = card.record.id();
    const Rows fetters = PlaneController::getFettersByCode(code);
    if (fetters.empty()) return;
    rows.addTitle(L(1032));
    // A negative place marks a helper, and the flag asks for the fetters that are open among
    // helpers.
    const auto open = PlaneController::getPlaneOpenFetters(code, card.info.place < 0);
    for (const Row fetter : fetters) {
        // A unit at place 0 has no active fetter, even if its code is in the open set. The state
        // changes the wording, not the colour.
        const bool isActive = card.info.place != 0 && open.contains(fetter.id());
        rows.addFetter(
            L(isActive ? 24003 : 24001, {PlaneTexts::fetterPartners(fetter, code), PlaneTexts::fetterBonus(fetter)}),
            Colors::var_white);
    }
}

void reloadReformAttr(PlaneRows& rows, const PlaneCard& card) {
    const auto bonuses = PlaneTexts::reformBonuses(card.record.id());
    if (bonuses.empty()) return;
    rows.addTitle(L(1030));
    rows.addReformLevels(bonuses, card.info.reformLv, {":", Colors::var_white});
}

void reloadUAVReformInfo(PlaneRows& rows, const PlaneCard& card) {
    const auto bonuses = PlaneTexts::uavReformBonuses(card.record.id());
    if (bonuses.empty()) return;
    rows.addTitle(L(1030));
    rows.addReformLevels(bonuses, 0, {"：", Colors::grey});
}

void reloadFlushAttr(PlaneRows& rows, const PlaneCard& card) {
    using namespace PlaneController;
    const Plane& plane = card.info;
    // Gives the amount and its limit, so 120 of at most 300 reads "120/300". The limit depends on
    // grade, level and code as well as on the kind of attribute, so each figure looks up its own.
    const auto ofMost = [&](Int amount, Int kind) {
        return fmt::format("{}/{}", amount, getAttrMax(card.record["grade"].toInt(), plane.lv, plane.code, kind));
    };
    rows.addTitle(L(1034));
    showFigures(rows.add("Panel_6"), card,
                {ofMost(plane.flushHp, FLUSH_HP), ofMost(plane.flushAttack, FLUSH_ATTACK),
                 ofMost(plane.flushPhysicalDefense, FLUSH_PHYSICAL_DEFENSE),
                 ofMost(plane.flushMagicDefense, FLUSH_MAGIC_DEFENSE)});
}

void reloadResearchAttr(PlaneRows& rows, const PlaneCard& card) {
    rows.addTitle(L(1035));
    rows.add("Panel_7_rune").label("lbl_line").setText(L(1038, {card.info.researchLv}));
    showFigures(rows.add("Panel_6"), card,
                bonusesOf(SQL::getPlaneResearch(card.info.researchLv), PlaneTexts::wholePercent));
}

void reloadUpgradeStarAttr(PlaneRows& rows, const PlaneCard& card) {
    const Row step = SQL::getPlaneRisingStar(card.info.code, card.info.star, card.info.subStar);
    // No row for this star and sub-star means no section, title included.
    if (!step) return;
    rows.addTitle(L(1036));
    showFigures(rows.add("Panel_6"), card, bonusesOf(step, [](Int amount) { return std::to_string(amount); }));
}

void reloadRuneAttr(PlaneRows& rows, const PlaneCard& card) {
    if (card.info.book.empty()) return;
    rows.addTitle(L(1037));
    for (const auto& [slot, id] : card.info.book) {
        const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(id);
        // The book holds ids only. An id without a rune entry is passed over, and the other slots
        // still show.
        if (!rune) continue;
        const Int grade = rune->localdata["grade"].toInt();
        Label& line = rows.add("Panel_7_rune").label("lbl_line");
        // A rune of grade 3 and level 5 in slot 2 fills in 2, its name, 3 and 5, each number after
        // its word from the language table.
        line.setText(fmt::format("{}{}: {} {}{} {}{}", L(1039), slot, rune->localdata["name"].toText(), L(1040), grade,
                                 L(1041), rune->onlinedata.lv));
        // A grade without a colour of its own falls back to white.
        line.setColor(RuneController::getRuneLabelColorByGrade(grade).value_or(Colors::var_white));
    }
}

void reloadSkillInfo(PlaneRows& rows, const PlaneCard& card) {
    rows.addTitle(L(1042));
    Int position = 0;
    // Positions count from 1, as the increment comes before the call.
    for (const Row skill : PlaneTexts::skillsOf(card.record)) rows.addSkill(skill, ++position, card.info.researchLv);
}

void reloadDescription(PlaneRows& rows, const PlaneCard& card) {
    rows.addTitle(L(card.isUAV() ? 111373 : 1033));
    rows.addDescription(card.record[card.isUAV() ? "des" : "description"].toText());
}

void addPlaneSections(PlaneRows& rows, const PlaneCard& card) {
    reloadFettersInfo(rows, card);
    reloadReformAttr(rows, card);
    // These four sections read what a unit has grown, which a card without an owned unit does not
    // have. Fetters, reform levels and skills are found by code or row and show in either case.
    if (card.info) {
        reloadFlushAttr(rows, card);
        reloadResearchAttr(rows, card);
        reloadUpgradeStarAttr(rows, card);
        reloadRuneAttr(rows, card);
    }
    reloadSkillInfo(rows, card);
}

} // namespace

// Has to make the same choice as `itemCode`, fragment first, because the two are used as a pair to
// count the item and to compose it. A UAV opened by its fragment gives UAVSP, and the same UAV
// opened by id gives UAV.
Int PlaneCard::itemType() const {
    if (fragment) return isUAV() ? TOOL_TYPE::UAVSP : TOOL_TYPE::ZJSP;
    return isUAV() ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE;
}

Widget& addCardSections(PlaneRows& rows, const PlaneCard& card) {
    // The tip is one of the rows, so the returned reference is of use only until the builder is
    // restarted. The caller has to take the new one after each rebuild.
    Widget& tip = reloadItemTip(rows, card);
    reloadBaseAttr(rows, card);
    card.isUAV() ? reloadUAVReformInfo(rows, card) : addPlaneSections(rows, card);
    reloadDescription(rows, card);
    return tip;
}

} // namespace sortie
