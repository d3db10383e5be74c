/*
 * Splits the player's runes into one bucket for each grade and lists the buckets that are not
 * hidden. m_data holds the full buckets and runeData the ones on show; btnTypeSearch empties a
 * bucket of runeData or restores it from m_data and then refills the list. refreshRuneData has to
 * run before that, or there is nothing to restore from. The buckets are indexed by the grade
 * itself, the hidden flags and the button names by grade - 1.
 */
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/view/Plane/RuneTexts.h"
#include "app/view/Rune/RuneResearch.h"
#include "app/view/common/RuneCell.h"

// The rune research screen's second tab: every rune the player owns, by grade, with grades that can be hidden.
namespace sortie {
namespace {

constexpr Int grades = 5;
constexpr Color inTheBag{204, 0, 153};
// From grade 1 at E up to grade 5 at A.
constexpr std::string_view starButtons[] = {"Button_E", "Button_D", "Button_C", "Button_B", "Button_A"};

std::string_view starButton(Int grade) {
    return starButtons[grade - 1];
}

} // namespace

void RuneResearch::refreshRuneData() {
    // A copy, so that sorting leaves the order of the shared data alone. Sorting before the split
    // keeps the quality order within each bucket.
    RuneEntries all = RuneData.model_data;
    RuneController::sortByQuality(all);
    for (RuneEntries& bucket : m_data) bucket.clear();
    for (const RuneEntry& rune : all) {
        // A grade outside 1 to 5 has no button, so such a rune is left out of the list.
        if (rune.grade() >= 1 && rune.grade() <= grades) m_data[rune.grade()].push_back(rune);
    }
    runeData = m_data;
}

/// A grade is hidden while its button is lit.
std::array<bool, 5> RuneResearch::getStars() {
    std::array<bool, 5> hidden{};
    for (Int grade = 1; grade <= grades; ++grade) hidden[grade - 1] = button(starButton(grade)).bright();
    return hidden;
}

void RuneResearch::refreshRuneUIByStar(const std::array<bool, 5>& hidden) {
    stars = hidden;
    fillList("scv_list", getDataByStar(stars),
             [this](Widget& cell, const RuneEntry& rune) { showRuneInfo(cell, rune); });
}

std::vector<RuneEntry> RuneResearch::getDataByStar(const std::array<bool, 5>& hidden) const {
    std::vector<RuneEntry> rows;
    // From the highest grade down, so the best runes head the list.
    for (Int grade = grades; grade >= 1; --grade) {
        if (!hidden[grade - 1]) rows.insert(rows.end(), runeData[grade].begin(), runeData[grade].end());
    }
    return rows;
}

void RuneResearch::btnTypeSearch(Int grade) {
    Button& star = button(starButton(grade));
    // The light is switched first and then read: a button that has just been lit hides its grade.
    star.setBright(!star.bright());
    runeData[grade] = star.bright() ? RuneEntries{} : m_data[grade];
    refreshRuneUIByStar(getStars());
}

void RuneResearch::showRuneInfo(Widget& cell, const RuneEntry& rune) {
    const Rune& record = rune.onlinedata;
    // At level 0 no level is passed to the cell at all.
    RuneCell::in(cell.widget("pnl_icon"))
        .show(rune.localdata, record.lv != 0 ? std::optional(record.lv) : std::nullopt)
        .setMark("lbl_equip", record.place != 0);
    cell.label("Text_1_0").setText(rune.localdata["name"].toText());
    cell.image("img_3").setPicture(Asset::getItemGrade(rune.grade()));
    cell.label("Text_5").setText(record.lv);

    Label& carrier = cell.label("Text_7");
    // Place 0 means that the rune is carried by no plane, so there is no plane to look up.
    if (record.place != 0) {
        const Plane& plane = PlaneController::getPlaneInfoById(record.planeId);
        // A UAV fighter has a row of its own.
        const Row row = PlaneController::getUnitRow(plane.code);
        carrier.setText(row["name"].toText());
        if (const auto color = RuneController::getRuneLabelColorByGrade(row["grade"].toInt()))
            carrier.setTextColor(*color);
    } else {
        carrier.setText(L(14020)).setTextColor(inTheBag);
    }

    // There is no row past the last level. Such a rune, like a white one, shows "0"; otherwise 30
    // experience out of 100 reads 30/100 followed by the unit text.
    const Row next = SQL::getBookUpgrade(rune.grade(), record.lv + 1);
    const bool grows = rune.grade() != ITEM_QUALITY::WHITE && next;
    cell.label("Text_11").setText(grows ? fmt::format("{}/{}{}", record.exp, next["exp"].toInt(), L(14021)) : "0");
    cell.label("Text_12").setText(RuneTexts::attribute(record.code, record.lv));
    cell.label("Text_13").setText(RuneTexts::worth(rune));
    onTap(cell.button("btn_toequip"), Sound::baseButton, [this] { btnPlaneMain(); });
}

} // namespace sortie
