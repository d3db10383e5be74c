/*
 * Drives a shop page from one store type and a list of tabs. The current tab decides which rows
 * `refreshData` copies into `_itemList`, and `refreshUI` draws the tabs and cells from that copy.
 * When the page was opened by the where-to-get guide, the sought good first decides the starting
 * tab and is then flagged and scrolled to after the list is built. A tap on a cell's button goes
 * through `btnBuy`, which either explains the limit in the way or goes on to the purchase.
 */
#include "app/view/Store/SuperStore.h"

#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int sweepFrames = 15, sparkleFrames = 30;
constexpr double highlightRate = 24;

/// The need mark gives way to the marks that share its corner.
void markNeed(ItemCell& item, const StoreRow& row) {
    // Reads what the item cell shows at this moment, so it has to run after `setGoods` has drawn
    // the item.
    const bool isMarked = item.widget("img_battle").visible() || item.widget("img_compoundSoon").visible();
    item.setMark("img_need", !isMarked && BagController::isInNeed(row.goodCode, row.goodType));
}

} // namespace

SuperStore::SuperStore(Int storeType, std::vector<Tab> tabs) : _storeType(storeType), _tabs(std::move(tabs)) {}

void SuperStore::controlRegister() {
    if (!_tabs.empty()) widget("pnl_tabs").setVisible(true);
    for (const Tab& tab : _tabs) {
        Button& tabKey = tabButton(tab.location);
        tabKey.setText(L(tab.title)).setVisible(true);
        onTap(tabKey, Sound::tabSwitch, [this, tab] { btnTab(tab.location); });
    }
}

void SuperStore::noticeRegister() {
    // A store type without a protocol has no purchase notice to listen for.
    if (const auto protocol = StoreController::getProtocol(_storeType)) refreshOn({protocol->notice});
    // The daily limits go by the VIP level.
    refreshOn({Notice::VIP_LV_UP});
}

void SuperStore::onEnter() {
    _curTab = getDropGuideSubType();
    refresh();
}

// ---- Tabs and rows

Button& SuperStore::tabButton(Int location) {
    // Buttons are named by the tab's place in the list, not by its location: tabs at locations 3
    // and 7 use `btn_tab1` and `btn_tab2`. The location must be one of `_tabs`, as the search has
    // no answer for others.
    const auto position = std::ranges::find(_tabs, location, &Tab::location) - _tabs.begin();
    return button(fmt::format("btn_tab{}", position + 1));
}

void SuperStore::btnTab(Int location) {
    _curTab = location;
    // Scrolls back before the refresh, so that it does not undo the offset `dropGuildSkip` may set
    // for the sought good.
    goodsList().scrollToStart();
    refresh();
}

std::optional<Int> SuperStore::soughtCode() const {
    if (_param["path"] != "DropGuide") return std::nullopt;
    return _param["code"].toInt();
}

Int SuperStore::getDropGuideSubType() const {
    // Tabs are searched in their listed order, so a good sold in two of them opens the first. With
    // no tabs the loop finds nothing and the result is location 0.
    if (const std::optional<Int> code = soughtCode())
        for (const Tab& tab : _tabs)
            for (const StoreRow& row : StoreController::getItemFromTempByLocation(_storeType, tab.location))
                if (row.goodCode == *code) return tab.location;
    return _tabs.empty() ? 0 : _tabs.front().location;
}

std::vector<StoreRow> SuperStore::getDataList() const {
    return StoreController::getItemFromTempByLocation(_storeType, _curTab);
}

void SuperStore::refreshData() {
    _itemList = getDataList();
}

void SuperStore::refreshUI() {
    for (const Tab& tab : _tabs) {
        // The current tab's button is disabled, so tapping it again does not reload the list or
        // lose the scroll position.
        tabButton(tab.location).setEnabled(tab.location != _curTab);
        titleTab(tabButton(tab.location), tab.location == _curTab);
    }
    createList();
    dropGuildSkip();
}

void SuperStore::createList() {
    goodsList().setItems(_itemList.size(), [this](Widget& root, int index) {
        // Cells are drawn from `_itemList` as it is at that moment, which after `refreshData` may
        // be shorter than the count given here.
        if (index >= std::ssize(_itemList)) return;
        StoreCell cell(root);
        setCellItem(cell, _itemList[index]);
    });
}

void SuperStore::dropGuildSkip() {
    const std::optional<Int> code = soughtCode();
    if (!code) return;
    const auto sought = std::ranges::find(_itemList, *code, &StoreRow::goodCode);
    // `_itemList` holds the current tab only, so this is also reached when the player switches to
    // a tab that does not sell the good.
    if (sought == _itemList.end()) return Log::info("掉落引导无效，引导目标无该物品(code = {})", *code);
    // The flag lives in this page's copy of the row and is lost when `refreshData` replaces the
    // list, so each `refreshUI` sets it again. The list was built before the flag was set, hence
    // the reload of that one cell.
    sought->dropGuide = true;
    const int index = static_cast<int>(sought - _itemList.begin());
    goodsList().reloadCell(index);
    // The position counts from 1: the third of ten goods passes 3 and 10.
    TaskCodeHelp::setOffset(goodsList(), index + 1, static_cast<int>(_itemList.size()));
}

// ---- A cell

LimitFlags SuperStore::getLimitTbl(const StoreRow& row) const {
    return StoreController::getLimitTbl(row, getOtherLimit());
}

void SuperStore::setCellItem(StoreCell& cell, const StoreRow& row) {
    StoreSales::setGoods(cell, row);
    markNeed(ItemCell::in(cell.itemBgImg), row);
    setCost(cell, row);
    setLimitLbls(cell, row);
    // The handler keeps its own copy of the row, because `_itemList` may be replaced while the
    // button is still on screen.
    StoreSales::setCellBtnState(cell, row, getLimitTbl(row), [this, row] { btnBuy(row); });
    setDropGuideAni(cell, row);
    setOtherCellNodes(cell, row);
}

void SuperStore::setCost(StoreCell& cell, const StoreRow& row) {
    StoreSales::setCost(cell, row, getLimitTbl(row).costLimit, Colors::normal);
}

void SuperStore::setLimitLbls(StoreCell& cell, const StoreRow& row) {
    // A row whose `limitOthers` is 0 is not bound by the page's second limit and shows its
    // purchase count instead.
    if (const std::optional<OtherLimit> other = getOtherLimit(); other && row.limitOthers != 0)
        StoreSales::setOtherLimitLbls(cell, row, *other);
    else
        StoreSales::setTimesLimitLbls(cell, row);
}

void SuperStore::setDropGuideAni(StoreCell& cell, const StoreRow& row) {
    // The list reuses its cells, so effects left by an earlier good are removed even when this row
    // is not the sought one.
    cell.cellBgImg.removeAllChildren();
    cell.root.widget("img_sought").setVisible(row.dropGuide);
    if (!row.dropGuide) return;
    constexpr Vec2 cellScale{1.6f, 1.6f};
    TaskCodeHelp::runPlistAni(cell.cellBgImg, "storecell2", sweepFrames, highlightRate,
                              {.loops = 1, .scale = cellScale});
    TaskCodeHelp::runPlistAni(cell.cellBgImg, "storecell1", sparkleFrames, highlightRate, {.scale = cellScale});
}

// ---- Buying

void SuperStore::btnBuy(const StoreRow& row) {
    // The first limit found is the one explained: a good that is both sold out and too dear
    // reports the count, not the price. Only with no limit in the way does `window` matter, where
    // 0 buys at once and any other value opens `BuyEnsure`.
    const LimitFlags limits = getLimitTbl(row);
    if (limits.otherLimit) return btnOtherLimit(row);
    if (limits.timesLimit) return StoreSales::btnTimesLimit(row);
    if (limits.costLimit) return btnCostLimit(row);
    if (row.window == 0) return btnBuyDirectly(row);
    open("BuyEnsure", {.data = Purchase{row}});
}

void SuperStore::btnOtherLimit(const StoreRow& row) {
    // An unlimited good has no remaining count, so the text gets 0 for it.
    const Int left = StoreController::isUnlimited(row) ? 0 : StoreController::getTimesLeft(row);
    if (const std::optional<OtherLimit> other = getOtherLimit()) Message::show(other->text(row.limitOthers, left));
}

void SuperStore::btnCostLimit(const StoreRow& row) {
    StoreSales::btnCostLimit(StoreController::getDescriptionByType(row.buyWay));
}

void SuperStore::btnBuyDirectly(const StoreRow& row) {
    StoreSales::btnBuyDirectly(row);
}

} // namespace sortie
