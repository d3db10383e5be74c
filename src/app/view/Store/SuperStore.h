#pragma once

#include "app/manager/core/Screen.h"
#include "app/view/Store/StoreSales.h"

namespace sortie {

/// The base of every shop page: tabs, the grid of goods, their limits and buttons, and the highlight of the good that
/// the where-to-get guide seeks (`_param` is then {path: "DropGuide", code}). A plain page names its store type and
/// nothing else. See docs/shops.md.
class SuperStore : public Screen {
public:
    struct Tab {
        Int location = 0;
        Int title = 0; ///< A UI text.
    };

    /// Without tabs it lists location 0.
    explicit SuperStore(Int storeType, std::vector<Tab> tabs = {});

    void refreshData() override;
    void refreshUI() override;

protected:
    // A page that overrides one of these steps calls the base's as well.
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;

    // ---- What a page may decide

    /// The rows of the current tab.
    virtual std::vector<StoreRow> getDataList() const;
    /// The first tab to show: the one that sells the sought good, or else the leftmost.
    virtual Int getDropGuideSubType() const;
    virtual std::optional<OtherLimit> getOtherLimit() const { return {}; }
    virtual LimitFlags getLimitTbl(const StoreRow& row) const;

    virtual void setCellItem(StoreCell& cell, const StoreRow& row);
    virtual void setCost(StoreCell& cell, const StoreRow& row);
    virtual void setLimitLbls(StoreCell& cell, const StoreRow& row);
    /// Runs last, for whatever else the page's cells show.
    virtual void setOtherCellNodes(StoreCell& /*cell*/, const StoreRow& /*row*/) {}

    virtual void btnBuy(const StoreRow& row);
    virtual void btnCostLimit(const StoreRow& row);
    virtual void btnBuyDirectly(const StoreRow& row);

    // ---- What a page may use

    void btnTab(Int location);
    Int curTab() const { return _curTab; }
    /// The button of a tab, for its red dot or the tutorial.
    Button& tabButton(Int location);
    std::optional<Int> soughtCode() const;
    const std::vector<StoreRow>& itemList() const { return _itemList; }
    RecyclingView& goodsList() { return get<RecyclingView>("scv_list"); }
    void setDropGuideAni(StoreCell& cell, const StoreRow& row);

private:
    void createList();
    void dropGuildSkip();
    void btnOtherLimit(const StoreRow& row);

    Int _storeType;
    std::vector<Tab> _tabs;
    Int _curTab = 0;
    std::vector<StoreRow> _itemList;
};

} // namespace sortie
