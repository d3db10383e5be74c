/*
 * Keeps one table of shops and builds from it the tab strip, the entry functions and the lowest
 * unlock level. The hub embeds the page of the chosen tab and replaces it when another tab is
 * tapped. The entry functions check the lock before they open the hub, then pass the page's name
 * and the target as its parameters. Unlock state and red dots are asked for anew at every drawing
 * and not stored.
 */
#include "app/view/Store/ShopsLead.h"

#include "app/controller/RobController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"

#include <algorithm>
#include <utility>

namespace sortie {
namespace {

struct Shop {
    std::string_view page;
    int icon;
    // Called with false it is a silent check for drawing; with true, as on a tap, it also tells
    // the player why the shop is locked.
    Unlock::Check isUnlock;
    std::function<Int()> unlockLv;
    Int name;
    bool (*hint)() = nullptr;

    // A shop without a hint function never shows a dot.
    bool hasHint() const { return hint && hint(); }
};

/// Shops that open at the same level keep this order.
std::vector<Shop> allShops() {
    using namespace Unlock;
    // Each row gives the page's registered name, the number in its icon file, the lock check, the
    // unlock level and the text id of its name. Only the arena shop has a hint. A new shop needs a
    // row here to get a tab.
    return {
        {"Store", 3, isNormalStore, getNormalStoreLv, 4041},
        {"TacticShop", 9, isTacticStore, getTacticStoreLv, 111325},
        {"MysShop", 2, isArmamentBlackStore, getArmamentBlackStoreLv, 4042},
        {"PvpStore", 1, isPVP, getPVPLv, 4044, RobController::checkArenaShopHint},
        {"UnionStore", 4, isUnionStore, getUnionLv, 4043},
        {"EquipStore", 5, isEquipStore, getEquipStoreLv, 4046},
        {"WorldBossStore", 6, isBossShop, getBossShopLv, 4045},
        {"SpyActionStore", 8, isSpyAction, getSpyActionLv, 110192},
        {"MunitionStore", 7, isMunition, getMunitionLv, 110373},
        {"BattlefieldStore", 10, isBattlefield, getBattlefieldLv, 4047},
        {"ArenaWorldWarStore", 11, isArenaWorldWar, getArenaWorldWarLv, 4048},
    };
}

/// A strip of all shops over the page of the chosen one. `_param` names that page, and `_extparam` is its target.
class ShopHub final : public Screen {
    void controlRegister() override {
        strip().onScroll([this] { refreshArrows(); });
    }

    void onEnter() override {
        _shopList = allShops();
        std::ranges::stable_sort(_shopList, {}, [](const Shop& shop) { return shop.unlockLv(); });
        const auto wanted = std::ranges::find(_shopList, _param.toText(), &Shop::page);
        // The index refers to the sorted list, so the search has to follow the sort. A name that
        // matches no page opens the first tab, the shop with the lowest unlock level.
        _curTab = wanted == _shopList.end() ? 0 : static_cast<int>(wanted - _shopList.begin());
        _dropGuideParam = _extparam;
        refreshUI();
        createShopContent();
        // The strip must have its items before it can be scrolled to the chosen tab, and the
        // arrows come last because they depend on the scroll position. The tab is counted from one
        // here, hence the added 1.
        TaskCodeHelp::setOffset(strip(), _curTab + 1, static_cast<int>(_shopList.size()));
        refreshArrows();
    }

    /// Draws the strip. The page is made anew only when another shop is chosen, so that a redraw of what is shown
    /// leaves the page on the tab and the place where the player is; the page redraws itself.
    void refreshUI() override {
        strip().setItems(_shopList.size(), [this](Widget& cell, int index) { drawTab(cell, index); });
        // During a guide the strip stays still, so the tab that a step points at cannot be dragged
        // away.
        strip().setDragEnabled(!GuideManager::isGuideStart());
    }

    void addGuide() override {
        // This is an index into the sorted strip, counted from zero. It meets the black market as
        // long as exactly two shops sort ahead of it.
        constexpr int mysteryTab = 2;
        if (Widget* tab = strip().cellAt(mysteryTab)) addStepUI("Btn_mysShop", tab->widget("btn_tips"));
        addStepUI("Btn_close", "btn_close");
    }

    void checkUIHint() override {
        strip().forEachCell([this](Widget& cell, int index) { showHint(cell, index); });
        refreshArrows();
        // The embedded page has hints of its own and is asked in turn, if there is one yet.
        if (_page) _page->checkUIHint();
    }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    void drawTab(Widget& cell, int index) {
        const Shop& shop = _shopList[index];
        const bool isLocked = !shop.isUnlock(false), isCurrent = index == _curTab;
        // A locked shop is grey even when it is the current one, as can happen when the hub falls
        // back to the first tab.
        const Color nameColor = isLocked ? Colors::grey : isCurrent ? Colors::btn_highlight : Colors::btn_normal;
        cell.label("lbl_name").setText(L(shop.name)).setColor(nameColor);
        cell.image("img_icon").setPicture(fmt::format("ui/icon/IconShop{}.png", shop.icon)).setGrey(isLocked);
        cell.widget("img_choose").setVisible(isCurrent);
        cell.widget("img_lock").setVisible(isLocked);
        // The tap keeps the index, not the reference to the shop, which is only good for this
        // drawing.
        onTap(cell.widget("btn_tips"), Sound::tabSwitch, [this, index] { btnChooseShop(index); });
        showHint(cell, index);
    }

    void showHint(Widget& cell, int index) {
        RedPoint::hint(cell.widget("img_icon"), _shopList[index].hasHint(), {.dx = -10, .dy = -10});
    }

    void btnChooseShop(int index) {
        // A tap on the current tab does nothing, so the page is not rebuilt and the player keeps
        // the place. The lock is asked only after that, and the check itself shows the reason.
        if (index == _curTab || !_shopList[index].isUnlock(true)) return;
        GuideManager::count();
        // Strip and page both read `_curTab`, so it changes before either is redrawn.
        _curTab = index;
        refreshUI();
        createShopContent();
        // A page may put out its tab's dot as it is left.
        checkUIHint();
        // The steps are added again because the strip has just been redrawn and its cells may be
        // others.
        addGuide();
    }

    void createShopContent() {
        const std::string page(_shopList[_curTab].page);
        // Taking the target out leaves an empty value behind, so a shop chosen later highlights
        // nothing.
        _page = embedPage("lsv_shop", page, {.param = std::exchange(_dropGuideParam, {})});
        // The notice is put off until the current call is over, so that the page is in place
        // before the listeners hear of it. The name is captured by value because the player may
        // have chosen another tab by then.
        after(0, [page] { Global::UIPushNotice(Notice::SHOP_COIN_CHANGED, page); });
    }

    /// An arrow carries the dots of the tabs that are mostly out of view on its side.
    void refreshArrows() {
        const int count = static_cast<int>(_shopList.size());
        const auto hidden = TaskCodeHelp::showStripArrows(strip(), count, widget("img_arrowL"), widget("img_arrowR"));
        const auto anyHint = [this](int from, int to) {
            return std::ranges::any_of(_shopList.begin() + from, _shopList.begin() + to, &Shop::hasHint);
        };
        // `before` is the number of tabs hidden on the left and `after` the index of the first one
        // hidden on the right. With 11 tabs, 2 and 8 mean that the left arrow asks tabs 0 and 1
        // and the right one tabs 8 to 10. An empty range gives no dot.
        RedPoint::hint(widget("img_arrowL"), anyHint(0, hidden.before));
        RedPoint::hint(widget("img_arrowR"), anyHint(hidden.after, count));
    }

    RecyclingView& strip() { return get<RecyclingView>("scv_shops"); }

    std::vector<Shop> _shopList;
    int _curTab = 0;
    /// Only the first page of a visit gets it.
    Value _dropGuideParam;
    Handle<Screen> _page;
};

const ScreenEntry<ShopHub> entry{
    "ShopsLead", {.layout = "ShopsLead", .banner = true, .footer = false, .background = Background::common}};
// Makes the level available through the seam, so callers of `getShopsMinUnlockLv` need not include
// this view.
const SeamEntry lowestLevel{Seams::getShopsMinUnlockLv, ShopsLead::getMinUnlockLv};

} // namespace

namespace ShopsLead {

void btnShop(std::string_view page, const Value& target) {
    // The list stays in a local variable because `shop` points into it until the end of the
    // function.
    const std::vector<Shop> shops = allShops();
    const auto shop = std::ranges::find(shops, page, &Shop::page);
    // A misspelled name is reported and opens nothing, unlike in the hub, where it would end up on
    // the first tab.
    if (shop == shops.end()) return diagnostic("no shop is named {}", page);
    if (!shop->isUnlock(true)) return;
    // The target may belong to a screen that closes with the hub.
    ScreenOptions options{.param = page, .extparam = target};
    // An open hub is closed and opened again, because it reads the page and the target only in
    // `onEnter`.
    if (Dialogs::isOpen("ShopsLead")) Dialogs::closeDialog("ShopsLead");
    Dialogs::showDialog("ShopsLead", std::move(options));
}

// This and the functions below differ only in the name they pass, which has to equal a `page` in
// `allShops`.
void btnStore(const Value& target) {
    btnShop("Store", target);
}

void btnTacticShop(const Value& target) {
    btnShop("TacticShop", target);
}

void btnMysShop(const Value& target) {
    btnShop("MysShop", target);
}

void btnArenaShop(const Value& target) {
    btnShop("PvpStore", target);
}

void btnGuildShop(const Value& target) {
    btnShop("UnionStore", target);
}

void btnEquipShop(const Value& target) {
    btnShop("EquipStore", target);
}

void btnBossShop(const Value& target) {
    btnShop("WorldBossStore", target);
}

void btnSpyActionShop(const Value& target) {
    btnShop("SpyActionStore", target);
}

void btnMunitionShop(const Value& target) {
    btnShop("MunitionStore", target);
}

void btnBattlefieldStore(const Value& target) {
    btnShop("BattlefieldStore", target);
}

void btnArenaWorldWarStore(const Value& target) {
    btnShop("ArenaWorldWarStore", target);
}

Int getMinUnlockLv() {
    // The search starts at this level, which therefore caps the result: levels 12, 8 and 30 give
    // 8, while an empty table or only higher levels would give 100.
    constexpr Int highestLevel = 100;
    Int lowest = highestLevel;
    for (const Shop& shop : allShops()) lowest = std::min(lowest, shop.unlockLv());
    return lowest;
}

} // namespace ShopsLead
} // namespace sortie
