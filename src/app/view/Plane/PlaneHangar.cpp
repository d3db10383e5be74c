/*
 * Lists what the player holds, one kind to a tab, three cards to a line. A refresh turns the
 * player's data for the current tab into lines, headers included, and the recycling table draws
 * its cells from them. Units are grouped by where they serve, and fragments by whether they
 * suffice for a unit. A tap on a card opens the growth screen for a unit in service and the
 * catalogue card for a spare unit or a stack of fragments.
 */
#include "app/controller/PlaneController.h"
#include "app/controller/SortController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

// Starts at 1 and has no gaps, because the tab names are indexed by tab - 1 and the clamp and the
// loop run from the first value to the last.
enum Tab { planesTab = 1, fragmentsTab, uavsTab, uavFragmentsTab };
constexpr std::size_t columns = 3;

/// An owned unit, or else a stack of fragments.
struct Entry {
    // The catalogue row of the unit, or the fragment row of the stack. Code that has to tell the
    // two apart tests `unit`, which is empty for fragments.
    Row localdata;
    Plane unit = {};
    BagItem fragments = {};
};

/// A line of the list: a header, or up to three entries.
struct Line {
    std::string header = {};
    std::vector<Entry> entries = {};
};

std::vector<Entry> unitsWhere(Int type, bool (*belongs)(const Plane&)) {
    std::vector<Entry> entries;
    for (const auto& [id, unit] : PlaneData.planes)
        if (unit.type == type && belongs(unit)) entries.push_back({PlaneController::getUnitRow(unit.code), unit});
    // The sort gets its values through this projection, under dotted names that tell row columns
    // from the unit's own data.
    Sort::by(entries, SortController::planeHangarSortTable, [](const Entry& entry) {
        return Value{{"localdata.grade", entry.localdata["grade"]},
                     {"onlinedata.force", entry.unit.force},
                     {"onlinedata.code", entry.unit.code}};
    });
    return entries;
}

/// Those that are enough for a unit come first.
std::vector<Entry> fragmentsOf(Int type) {
    std::vector<Entry> entries;
    for (const auto& [id, stack] : BagData.planes) {
        // The bag keeps both kinds of fragments together. A stack of the other kind may be looked
        // up in the wrong table here, but the type test below drops it, and a stack without a row
        // is dropped as well.
        const Row row = type == TOOL_TYPE::ZJSP ? SQL::getPlaneFragment(stack.code) : SQL::getUAVFragment(stack.code);
        if (stack.type == type && row) entries.push_back({.localdata = row, .fragments = stack});
    }
    Sort::by(entries, SortController::planeHangarSortTableWithFunc, [](const Entry& entry) {
        return Value{{"localdata.grade", entry.localdata["grade"]}};
    });
    // Has to follow the sort, and has to be stable to keep the sorted order within both halves.
    // Where 50 are needed, a stack of 50 moves to the front and one of 49 stays behind.
    std::ranges::stable_partition(
        entries, [](const Entry& entry) { return entry.fragments.num >= entry.localdata["needNum"].toInt(); });
    return entries;
}

std::vector<Line> getCellDataList(Int tab) {
    std::vector<Line> lines;
    const auto addGroup = [&lines](const std::string& header, const std::vector<Entry>& entries) {
        // A header is a line without entries, which is how the cell heights and the cells
        // recognise it. An empty group adds none.
        if (!header.empty() && !entries.empty()) lines.push_back({header});
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // Index 0 starts a line too, so a group never continues the last line of the one
            // before. Seven entries give lines of 3, 3 and 1.
            if (index % columns == 0) lines.emplace_back();
            lines.back().entries.push_back(entries[index]);
        }
    };
    const auto flies = [](const Plane& unit) { return unit.place > 0; };
    // `planeId` is the plane that a UAV is attached to. One that is attached is in service
    // although its own place may be 0.
    const auto isSpare = [](const Plane& unit) { return unit.place == 0 && unit.planeId == 0; };
    switch (tab) {
    case fragmentsTab: addGroup("", fragmentsOf(TOOL_TYPE::ZJSP)); break;
    case uavFragmentsTab: addGroup("", fragmentsOf(TOOL_TYPE::UAVSP)); break;
    case uavsTab:
        addGroup(L(110389), unitsWhere(TOOL_TYPE::UAV, flies));
        addGroup(L(111271),
                 unitsWhere(TOOL_TYPE::UAV, [](const Plane& uav) { return uav.place <= 0 && uav.planeId != 0; }));
        addGroup(L(111272), unitsWhere(TOOL_TYPE::UAV, isSpare));
        break;
    // Covers the tab of the planes.
    default:
        addGroup(L(110389), unitsWhere(TOOL_TYPE::PLANE, flies));
        addGroup(L(110390), unitsWhere(TOOL_TYPE::PLANE, [](const Plane& plane) { return plane.place < 0; }));
        addGroup(L(110391), unitsWhere(TOOL_TYPE::PLANE, isSpare));
    }
    return lines;
}

/// All planes, UAVs and fragments that the player holds, a kind to a tab. `_param` may be the tab to start on.
class PlaneHangar final : public Screen {
    static constexpr std::array<std::string_view, 4> tabs{"btn_hangar", "btn_debris", "btn_uav", "btn_uav_debris"};

    void initWidget() override {
        // A parameter out of range goes to the nearest tab: 0 gives 1 and 9 gives 4.
        _curTab = std::clamp<Int>(_param.toInt(planesTab), planesTab, uavFragmentsTab);
        constexpr float headerHeight = 56;
        // The card height is read once, when the callback is made. The lines are looked up at each
        // call, so heights follow the current tab.
        list().setCellLengths([this, cards = list().cellSize().height](int index) {
            return _lines[index].entries.empty() ? headerHeight : cards;
        });
    }

    void controlRegister() override {
        for (Int tab = planesTab; tab <= uavFragmentsTab; ++tab)
            onTap(tabs[tab - 1], Sound::tabSwitch, [this, tab] { btnTab(tab); });
    }

    void noticeRegister() override {
        refreshOn({Notice::PLANE_PLACE_SUCCESS, Notice::COMPOSE_PLANE_SUCCESS, Notice::PLANE_OFFPLACE_SUCCESS});
    }

    // The screens that it leads to may have grown a unit or moved a UAV.
    void checkUIHint() override { refresh(); }

    RecyclingTable& list() { return get<RecyclingTable>("lsv_1"); }

    void btnTab(Int tab) {
        _curTab = tab;
        refresh();
        // The new tab has other lines, so the old scroll position means nothing in it.
        list().scrollToStart();
    }

    void refreshData() override { _lines = getCellDataList(_curTab); }

    void refreshUI() override {
        markTab({tabs[0], tabs[1], tabs[2], tabs[3]}, int(_curTab - 1));
        for (const std::string_view tab : tabs)
            button(tab).setTextColor(tab == tabs[_curTab - 1] ? Colors::btn_highlight : Colors::btn_normal);
        widget("img_empty").setVisible(_lines.empty());
        fillList("lsv_1", _lines, [this](Widget& cell, const Line& line) { reloadItemCell(cell, line); });
    }

    // Cells are reused, so each part is set for headers and cards alike, or a cell would keep what
    // it showed before.
    void reloadItemCell(Widget& cell, const Line& line) {
        cell.widget("pnl_hangarcell").setVisible(line.entries.empty());
        cell.label("lbl_header").setText(line.header);
        for (std::size_t column = 0; column < columns; ++column) {
            Widget& holder = cell.widget(fmt::format("pnl_card{}", column + 1));
            holder.setVisible(column < line.entries.size());
            // Guards the index: on a line with one entry, the second and third holders are hidden
            // and `entries` is not read for them.
            if (holder.visible()) showEntry(holder, line.entries[column]);
        }
    }

    void showEntry(Widget& holder, const Entry& entry) {
        PlaneCell& card = PlaneCell::in(holder, PlaneCell::TYPE_9);
        card.refreshCell(entry.localdata, entry.unit ? PlaneGrowth(entry.unit) : PlaneGrowth(entry.fragments));
        card.refreshChain(0);
        if (entry.unit.place == 0) PlaneController::checkPlaneLinkVisible(card);
        // Lit while the finger is down. A move changes nothing, and any other phase puts the light
        // out.
        holder.onTouch([&card](TouchPhase phase, const Touch&) {
            if (phase != TouchPhase::Moved) card.refreshSelectedBtn(phase == TouchPhase::Began);
        });
        // The entry is captured by value because `_lines` is replaced at each refresh.
        onTap(holder, Sound::windowOpen, [this, entry] { btnPlane(entry); });
    }

    // A unit at place 0 with planeId 7 is an attached UAV and opens the growth screen, while one
    // with both at 0 is spare and opens the card.
    void btnPlane(const Entry& entry) {
        const Plane& unit = entry.unit;
        if (!unit) {
            // These are the keys by which the card tells which fragment table to read.
            const char* key = entry.fragments.type == TOOL_TYPE::UAVSP ? "uavFragmentCode" : "fragmentCode";
            open("PlaneDetail", {.param = {{key, entry.fragments.code}}});
        } else if (unit.place != 0 || unit.planeId != 0) {
            open("PlaneInfo", {.param = {{"planeId", unit.id}, {"isHelper", unit.place < 0}}});
        } else {
            open("PlaneDetail", {.param = {{"id", unit.id}}});
        }
    }

    Int _curTab = planesTab;
    std::vector<Line> _lines;
};

const ScreenEntry<PlaneHangar> entry{
    "PlaneHangar",
    {.layout = "Hangar", .banner = true, .footer = true, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
