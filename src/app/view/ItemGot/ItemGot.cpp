/*
 * Shows a list of obtained goods in a popup, plays its opening and then ends it. onEnter chooses
 * plane cards or item cells for the whole list, and a single row or a grid by its length. settle
 * follows once the opening time has passed and either starts a closing timer or waits for a tap.
 * Both lead to btnClose, which plays the closing frames before finish closes the screen and runs
 * the callback.
 */
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr std::string_view layoutName = "BgItem_1";
constexpr int ambientTag = 123;
constexpr double openingSeconds = 5 / 24.0, lingerSeconds = .6, fadeSeconds = .2;
constexpr std::size_t itemsPerRow = 4, planesPerRow = 2;
constexpr Size itemRoom{120, 120}, planeRoom{250, 195};
/// More rows than this scroll; the half row shows that they do.
constexpr float itemRowsInView = 3.5f, planeRowsInView = 2.4f;

bool isAircraft(const Goods& goods) {
    return goods.type == TOOL_TYPE::PLANE || goods.type == TOOL_TYPE::UAV;
}

// Adds up entries with the same code, keeping the order of first appearance: code 7 x2, code 9 x1,
// code 7 x3 becomes 7 x5, 9 x1. The other fields come from the first entry of a code.
std::vector<Goods> mergedByCode(const std::vector<Goods>& entries) {
    std::vector<Goods> merged;
    for (const Goods& entry : entries) {
        const auto same = std::ranges::find(merged, entry.code, &Goods::code);
        if (same == merged.end())
            merged.push_back(entry);
        else
            same->num += entry.num;
    }
    return merged;
}

/// Announces what the player has just obtained, and closes by itself or on a tap.
class ItemGot final : public Screen {
    void onEnter() override {
        const std::vector<Goods> entries = Goods::parseList(_param);
        // One entry that is no aircraft switches the whole list to item cells, since room and
        // perRow depend on this flag. An empty list counts as all aircraft and ends in an empty
        // row.
        _isAllPlane = std::ranges::all_of(entries, isAircraft);
        // Merging comes before the length check, so five items of which two share a code still fit
        // the row of four. Aircraft are not merged and keep one card per entry.
        const std::vector<Goods> shown = _isAllPlane ? entries : mergedByCode(entries);

        Music::playEffect("propGet");
        playTimeline({.to = 25});
        if (shown.size() > perRow())
            showGrid(shown);
        else
            showRow(shown);
        after(openingSeconds, [this] { settle(); });
    }

    std::size_t perRow() const { return _isAllPlane ? planesPerRow : itemsPerRow; }
    Size room() const { return _isAllPlane ? planeRoom : itemRoom; }

    /// Returns the cell and the grade of what it shows.
    std::pair<Widget&, Int> fillCell(Widget& holder, const Goods& goods) {
        if (_isAllPlane) {
            PlaneCell& card = PlaneCell::in(holder, PlaneCell::TYPE_1).show(goods.code);
            card.setTouchEnabled(true);
            return {card, card.pTemp().grade};
        }
        ItemCell& cell = ItemCell::in(holder).show(goods);
        return {cell.setSwallowTouches(true), cell.record().row["grade"].toInt()};
    }

    void showGrid(const std::vector<Goods>& entries) {
        constexpr float gap = 20;
        auto& grid = get<RecyclingGrid>("lsv_item");
        // Five items make 5 / 4 = 1.25, rounded up to 2 rows and a height of 2 * (120 + 20) = 280.
        // Twenty items make 5 rows, cut to 3.5, which gives 490.
        const float rows = std::ceil(static_cast<float>(entries.size()) / static_cast<float>(perRow()));
        const float rowsInView = std::min(rows, _isAllPlane ? planeRowsInView : itemRowsInView);
        widget("pnl_item").setVisible(false);
        grid.setCellsPerLine(static_cast<int>(perRow())).setCellTemplate(*makeNode<Widget>(room())).setGap({gap, gap});
        grid.setHeight(rowsInView * (room().height + gap)).setVisible(true);
        fillList("lsv_item", entries, [this](Widget& holder, const Goods& goods) { fillCell(holder, goods); });
    }

    void showRow(const std::vector<Goods>& entries) {
        for (const Goods& goods : entries) {
            const auto [cell, grade] = fillCell(widget("pnl_item").add<Widget>(room()), goods);
            const Vec2 scale{cell.width() / ItemCell::side, cell.height() / ItemCell::side};
            if (grade >= ITEM_QUALITY::PURPLE)
                TaskCodeHelp::runPlistAni(cell.widget("img_bg_empty"), "purpleItem", 16, 12, {.scale = scale * 1.1f});
            cell.setOpacity(0).run(fadeIn(fadeSeconds));
            TaskCodeHelp::runPlistAni(*cell.parent(), "zhuangbeichuxian", 14, 30, {.loops = 1, .scale = scale});
        }
    }

    void settle() {
        // If btnClose has already run, going on would restart the decorations it stopped.
        if (_closing) return;
        for (const char* decoration : {"img_circle", "img_title"})
            TaskCodeHelp::playLayoutAni(widget(decoration), layoutName, {.from = 5, .to = 25, .loop = true},
                                        ambientTag);
        if (!_extparam["isCloseWithClick"].toBool()) {
            after(lingerSeconds, [this] { btnClose(); });
            return;
        }
        TaskCodeHelp::playLayoutAni(widget("lbl_tip").setVisible(true), layoutName,
                                    {.from = 10, .to = 34, .loop = true});
        onTap("pnl_main", Sound::windowClose, [this] { btnClose(); });
    }

    void btnClose() override {
        // exchange returns the old value, so a second call while the closing frames play does
        // nothing.
        if (std::exchange(_closing, true)) return;
        for (const char* decoration : {"img_circle", "img_title", "lbl_tip"}) widget(decoration).stopAllActions();
        playTimeline({.from = 26, .to = 30, .onLastFrame = [this] { finish(); }});
    }

    void finish() {
        // Copied to a local first, so that the call after close does not depend on a member of the
        // closed screen.
        const Callback closeCallFunc = _callback;
        close();
        closeCallFunc();
    }

    bool _isAllPlane = false, _closing = false;
};

const ScreenEntry<ItemGot> entry{"ItemGot", {.layout = "BgItem_1", .popup = true}};

} // namespace
} // namespace sortie
