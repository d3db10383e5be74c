/*
 * Turns the units of the chosen tab into list lines, a heading for each grade followed by rows of
 * up to three cards, and shows how many of them the player has collected. A tab sets `_tab` and
 * refreshes, which rebuilds `_lines` for the list and `_codes` for the totals in the same order. A
 * tapped card hands all of `_codes` to `PokedexHangar`, with the touched one flagged.
 */
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// The first four are numbered as their nations are.
constexpr std::array<std::string_view, 5> tabs{"btn_cn", "btn_us", "btn_su", "btn_eu", "btn_uav"};
// `uavTab` is the one-based place of the last tab. `highestGrade` must match the length of both
// name tables below, which are read at the grade minus 1.
constexpr Int uavTab = 5, highestGrade = 6;
constexpr std::size_t columns = 3;
constexpr float headingHeight = 56, cardsHeight = 180;
constexpr Int planeGradeNames[] = {27001, 27002, 27003, 27004, 27005, 27006};
// Differs from the plane names at grades 3 to 5.
constexpr Int uavGradeNames[] = {27001, 27002, 111380, 111381, 111382, 27006};

bool isCollected(Int code) {
    return PlayerData.planePokedex.has(code);
}

/// The collection book: every plane by nation and every UAV, in colour once the player has owned one.
class Pokedex final : public Screen {
    /// The heading of a grade with all its codes, or a line of cards.
    struct Line {
        std::optional<Int> grade;
        std::vector<Int> codes;
    };

    void controlRegister() override {
        for (Int tab = 1; tab <= uavTab; ++tab) onTap(tabs[tab - 1], Sound::tabSwitch, [this, tab] { btnType(tab); });
        onTap("btn_close", Sound::baseButton, [this] { btnClose(); });
    }

    // The list goes back to the top after the refresh, because the new tab has its own lines and
    // the old position means nothing there.
    void btnType(Int tab) {
        _tab = tab;
        refresh();
        get<RecyclingTable>("lsv_list").scrollToCell(0);
    }

    void refreshData() override {
        // Tabs 1 to 4 double as nation numbers in the plane table, so their order can't change
        // freely. The UAV tab takes its whole table.
        const Rows units = _tab == uavTab ? Rows(SQL::getUAV().begin(), SQL::getUAV().end())
                                          : SQL::getPlane().getArrDataByField("nation", _tab);
        // Both lists are rebuilt on each refresh, and without the clearing they would grow by a
        // full tab every time.
        _lines.clear();
        _codes.clear();
        // Runs from grade 6 down to 1, so the best come first. A unit with a grade outside that
        // range gets no card and isn't counted in the totals.
        for (Int grade = highestGrade; grade >= 1; --grade) {
            std::vector<Int> codes;
            for (const Row unit : units)
                if (unit["grade"] == grade) codes.push_back(unit.id());
            // A grade without units gets no heading.
            if (codes.empty()) continue;
            _lines.push_back({grade, codes});
            for (std::size_t index = 0; index < codes.size(); ++index) {
                // Starts a line of cards at index 0, 3, 6 and so on, so seven units make lines of
                // 3, 3 and 1. The new line has no grade, which is what marks it as cards.
                if (index % columns == 0) _lines.emplace_back();
                _lines.back().codes.push_back(codes[index]);
                _codes.push_back(codes[index]);
            }
        }
    }

    void refreshUI() override {
        markLitTab({tabs[0], tabs[1], tabs[2], tabs[3], tabs[4]}, int(_tab - 1));
        // Counts over the whole tab, whereas each heading counts its own grade.
        const auto collected = std::ranges::count_if(_codes, isCollected);
        label("lbl_process").setText(fmt::format("{}/{}", collected, _codes.size()));
        bar("bar_process").setPercent(_codes.empty() ? 0 : 100. * double(collected) / double(_codes.size()));
        // Headings and cards differ in height, so the list asks for each line. The bound is tested
        // first so that an index past the end never reads `_lines`.
        get<RecyclingTable>("lsv_list").setCellLengths([this](int index) {
            return index < std::ssize(_lines) && _lines[index].grade ? headingHeight : cardsHeight;
        });
        fillList("lsv_list", _lines, [this](Widget& cell, const Line& line) { reloadItemCell(cell, line); });
    }

    void reloadItemCell(Widget& cell, const Line& line) {
        // Both panels are set each time, because a reused cell may have held the other kind of
        // line.
        cell.widget("pnl_header").setVisible(line.grade.has_value());
        cell.widget("pnl_cards").setVisible(!line.grade);
        if (line.grade) {
            // Grades count from 1 and the tables from 0, so grade 6 reads entry 5.
            const Int name = (_tab == uavTab ? uavGradeNames : planeGradeNames)[*line.grade - 1];
            cell.label("txt_title")
                .setText(L(name))
                .setTextColor(Colors::ofGrade(*line.grade))
                .setOutline(Colors::outline_white, 1);
            cell.label("txt_percent")
                .setText(fmt::format("{}/{}", std::ranges::count_if(line.codes, isCollected), line.codes.size()));
            return;
        }
        for (std::size_t column = 0; column < columns; ++column) {
            Widget& holder = cell.widget(fmt::format("pnl_card{}", column + 1));
            // A short last line hides its spare holders, which may still carry cards from an
            // earlier use.
            holder.setVisible(column < line.codes.size());
            if (column >= line.codes.size()) continue;
            const Int code = line.codes[column];
            PlaneCell& card = PlaneCell::in(holder, PlaneCell::TYPE_1).show(code).refreshNodeGray(!isCollected(code));
            if (!isCollected(code)) card.refreshBg();
            card.refreshSelectedBtn(false);
            // The card under the finger is marked for as long as it is pressed.
            Global::addTouch(card, {.onPress = [&card] { card.refreshSelectedBtn(true); },
                                    .onTap = [this, code] { touchCallback(code); },
                                    .sound = std::string(Sound::baseButton),
                                    .onRelease = [&card] { card.refreshSelectedBtn(false); }});
        }
    }

    // The whole tab is passed on in display order, so the hangar can step through it. Only the
    // touched code gets a true `flag`, from which the hangar takes its starting place.
    void touchCallback(Int touched) {
        std::vector<Value> catalogue;
        for (const Int code : _codes) {
            catalogue.push_back(Value{{"code", code},
                                      {"type", _tab == uavTab ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE},
                                      {"flag", code == touched},
                                      {"isHasPlane", isCollected(code)}});
        }
        open("PokedexHangar", {.param = Value::listOf(catalogue)});
    }

    Int _tab = 1;
    std::vector<Line> _lines;
    // The codes of all cards in the order shown, without headings.
    std::vector<Int> _codes;
};

const ScreenEntry<Pokedex> entry{
    "Pokedex",
    {.layout = "Pokedex", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
