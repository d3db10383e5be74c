/*
 * Shows the inventory as a strip of tabs above a list of rows, with one action button for a row
 * that has something to do. The chosen tab decides which rows are read, and drawing them also
 * restarts a one-second timer that counts down limited items and drops expired ones. Row actions
 * lead to a request, to the count chooser or to another screen. The list changes afterwards
 * through the notices registered here, two of which BagActions pushes.
 */
#include "app/controller/EquipController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Bag/BagActions.h"
#include "app/view/MainCity/MainCity.h"
#include "app/view/PlaneLottery/PlaneLottery.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>
#include <cmath>

namespace sortie {
namespace {

// A tab without a `check` has no dot, so the pointer may stay null.
struct Tab {
    Int type = 0;
    Int title = 0;
    bool (*check)() = nullptr;

    bool hasDot() const { return check && check(); }
};
// The order is that of the strip, and both `uavFragmentTab` and the number in `_param` depend on
// it. A tab moved or put in before the UAV fragments needs `uavFragmentTab` changed as well.
constexpr Tab tabs[] = {
    {TOOL_TYPE::GIFT, 110341, BagController::checkItemHint},
    {TOOL_TYPE::COST, 110342},
    {TOOL_TYPE::EQCL, 110344},
    {TOOL_TYPE::ZJSP, 110345, BagController::checkPlaneFragmentHint},
    {TOOL_TYPE::UAVSP, 111261, BagController::checkUAVFragmentHint},
    {TOOL_TYPE::EQUIP, 110346},
    {TOOL_TYPE::CL, 110343},
};
// `uavFragmentTab` counts from 0, while `_param` counts from 1: the UAV fragments are index 4 here
// and tab 5 for a caller.
constexpr int tabCount = std::ssize(tabs), uavFragmentTab = 4;

/// A tab's dot is near its right end: these say how much of a tab may be cut off before the dot is out of view.
constexpr float leftDotMargin = 0.12f, rightDotMargin = 0.22f;
constexpr std::string_view expiryTimer = "BagMainLimitToolTimer";

/// The inventory, in seven tabs. `_param` may be the number of the tab to start on, from 1.
class BagMain final : public Screen {
    void controlRegister() override {
        strip().onScroll([this] { showArrows(); });
        // The supply chests hold what comes to the bag once they are opened.
        onTap("btn_treasure", Sound::windowOpen, [] { MainCity::btnTreasure(); });
    }

    void noticeRegister() override {
        // The gift and compose notices come once a reply has been handled, so counts on screen
        // change after the request has succeeded and not when the button is tapped.
        refreshOn({Notice::DROPGUIDE_REFRESH, Notice::BUY_SPY_SUCCESS, Notice::BUY_OIL_SUCCESS,
                   Notice::GIFT_USE_SUCCESS, Notice::COMPOSE_PLANE_SUCCESS,
                   Notice::PLANE_UPGRADESTAR_EQUIP_COMPONENT_SUCCESS});
    }

    void onEnter() override {
        // A guide step on the compose button overrides `_param`, because that step can be attached
        // only while the UAV fragments are shown.
        const bool teachesComposing =
            GuideManager::getNextUIName() == "Btn_compose" || GuideManager::getUIName() == "Btn_compose";
        // Numbers out of range are brought to the nearest tab: 0 gives index 0, and 9 becomes 7
        // and so index 6.
        _tab = teachesComposing ? uavFragmentTab : std::clamp<int>(_param.toInt(1), 1, tabCount) - 1;
        refresh();
        strip().centerOnCell(_tab);
        strip().scrollToPage(strip().page(), false);
    }

    void addGuide() override {
        // With no rows there is no first cell, and the compose step is then left out.
        Widget* first = list().cellAt(0);
        if (first && _tab == uavFragmentTab) addStepUI("Btn_compose", first->button("btn_center"));
        addStepUI("Btn_back", "btn_close");
    }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    void refreshData() override { _rows = BagController::getTabRows(tabs[_tab].type); }

    void refreshUI() override {
        widget("btn_warnning").setVisible(_rows.empty());
        fillList("lsv_title", tabs, [this](Widget& cell, const Tab& tab, int index) { showTab(cell, tab, index); });
        showArrows();
        fillList("lsv_items", _rows, [this](Widget& cell, const BagRow& row) { showRow(cell, row); });
        // Started on every redraw, since `countDown` removes the timer when no row of the tab has
        // an end, and the next tab may have one.
        everySecond(expiryTimer, [this] { countDown(); });
        countDown();
    }

    RecyclingView& strip() { return get<RecyclingView>("lsv_title"); }
    RecyclingView& list() { return get<RecyclingView>("lsv_items"); }

    // ---- Tabs

    void showTab(Widget& cell, const Tab& tab, int index) {
        Button& face = cell.button("btn_item");
        face.setText(L(tab.title)).setBright(index != _tab);
        titleTab(face, index == _tab);
        RedPoint::hint(face, tab.hasDot(), {.dx = -4, .dy = 2, .scale = 0.8f});
        // Silent here because `chooseTab` plays the sound itself, and only when the tab really
        // changes.
        onTap(face, Sound::none, [this, index] { chooseTab(index); });
    }

    void chooseTab(int index) {
        // Stores the new index and compares the old one in a single step; a tap on the open tab
        // ends here, keeping the scroll position.
        if (std::exchange(_tab, index) == index) return;
        refresh();
        list().scrollToStart();
        Music::playEffect(Sound::tabSwitch);
    }

    /// Each arrow stands for the tabs that are out of view on its side, dots included.
    void showArrows() {
        // Both ends are positions in tabs, with fractions for a tab that is partly cut off.
        const auto [left, right] = TaskCodeHelp::getShownCellsIndexRange(strip(), tabCount);
        // With `left` at 0.5 this is ceil(0.62) - 1 = 0, as the first tab's dot can still be seen;
        // at 0.9 it is ceil(1.02) - 1 = 1, and that dot now counts for the arrow. The clamp keeps
        // the pointers below within the array when the strip is pulled past its end.
        const int hiddenBefore = std::clamp<int>(std::ceil(left + leftDotMargin) - 1, 0, tabCount);
        // With `right` at 4.5 this is 4, so the tab at index 4 counts as hidden although half of
        // it shows; at 4.9 it is 5, and its dot counts as seen.
        const int hiddenFrom = std::clamp<int>(std::floor(right + rightDotMargin), 0, tabCount);
        const float scrolled = strip().scrolled().x;
        // An arrow needs at least one unit of scroll left on its side, so a tiny remainder at
        // either end does not bring it up.
        widget("btn_L").setVisible(scrolled >= 1);
        widget("btn_R").setVisible(scrolled <= strip().scrollRange().x - 1);
        RedPoint::hint(widget("btn_L"), std::ranges::any_of(tabs, tabs + hiddenBefore, &Tab::hasDot), {.dx = -8});
        RedPoint::hint(widget("btn_R"), std::ranges::any_of(tabs + hiddenFrom, tabs + tabCount, &Tab::hasDot),
                       {.dx = -8});
    }

    // ---- Rows

    void showRow(Widget& cell, const BagRow& row) {
        const auto level = row.lv > 0 ? std::optional("Lv" + std::to_string(row.lv)) : std::nullopt;
        ItemCell& icon = ItemCell::in(cell.widget("pnl_icon")).show({row.code, row.type, row.num}, {.level = level});
        icon.setMark("img_timelimit", row.beginTime > 0);
        // On a row that can be composed, the compound mark takes the place of the battle and chain
        // marks.
        if (row.canCompose()) {
            icon.setMark("img_compound");
            icon.setMark("img_battle", false);
            icon.setMark("img_chain", false);
        }
        cell.label("lbl_name")
            .setText(row.record["name"].toText())
            .setColor(EquipController::getEquipMaterialColor(row.record["grade"].toInt()));
        // Some records carry their text in `des`, which is used when `description` is empty.
        const Value description = row.record["description"];
        cell.label("lbl_des").setText((description ? description : row.record["des"]).toText());
        showTimeLeft(cell, row);
        showAction(cell.button("btn_center"), row);
    }

    void showAction(Button& action, const BagRow& row) {
        // Sets title, sound and handler together, so that each branch below leaves the button
        // complete. The handlers copy the row, because `_rows` is replaced on refresh while a cell
        // may still hold its handler.
        const auto offer = [&](Int title, std::string_view sound, std::function<void()> handler) {
            onTap(action.setText(L(title)), sound, std::move(handler));
        };
        action.setVisible(row.type != TOOL_TYPE::CL && !row.isDjq);
        RedPoint::hint(action, row.isReady());
        // The order matters: a fragment row with enough pieces must meet `canCompose` before
        // `isFragment`, or it would only ever show its plane. Types that match nothing lead to the
        // places where the item is found.
        if (row.type == TOOL_TYPE::GIFT)
            offer(40006, Sound::baseButton, [this, row] { use(row); });
        else if (row.type == TOOL_TYPE::LTDJ)
            offer(40006, Sound::windowOpen, PlaneLottery::btnUpstageManufac);
        else if (row.canCompose())
            offer(40008, Sound::windowOpen, [this, row] { compose(row); });
        else if (row.isFragment())
            offer(2003, Sound::windowOpen, [this, row] { showPlaneOf(row); });
        else
            offer(40007, Sound::windowOpen, [this, row] {
                openPopup("DropGuide", {.param = {{"code", row.code}, {"type", row.type}}});
            });
    }

    void showTimeLeft(Widget& cell, const BagRow& row) {
        // Times are in milliseconds: 90,500 left give 90 seconds. An end of 0 means no limit, and
        // in the last second before the end the result is 0, which hides the label.
        const Int seconds = row.endTime == 0 ? 0 : (row.endTime - PlayerData.KAV_SERVER_TIME) / 1000;
        cell.label("lbl_time").setText(ExWord::timeConvert2(seconds)).setVisible(seconds > 0);
    }

    void countDown() {
        // A removal redraws everything and returns, as the cells on screen still follow the old
        // rows and `_rows[index]` below would no longer match them.
        if (BagController::removeExpired(_rows)) return refresh();
        // A row's `endTime` itself serves as the test, nonzero meaning that the row is limited.
        if (std::ranges::none_of(_rows, &BagRow::endTime)) return Clock::removeTimeFun(expiryTimer);
        list().forEachCell([this](Widget& cell, int index) { showTimeLeft(cell, _rows[index]); });
    }

    // ---- Actions

    void use(const BagRow& gift) {
        // The checks run from level to VIP to price, and the first that applies decides what the
        // player sees.
        const Row bag = SQL::getGiftBag(gift.code);
        const Int level = bag["lvLimit"].toInt(), vip = bag["vipLimit"].toInt(), cost = bag["cost"].toInt();
        if (PlayerData.lv < level) {
            alert({.alertTitle = L(90001), .alertContent = L(25004, {level})});
        } else if (PlayerData.vipLv < vip) {
            // The price of the whole stack is used only to pick the text: at a cost of 20 with 5
            // gifts, a player with fewer than 100 diamonds is told the total as well. Yes leads to
            // "Recharge" either way.
            const Int total = cost * gift.num;
            confirm(L(90001), PlayerData.diamond < total ? L(110328, {vip, total}) : L(110145, {vip}),
                    [this] { open("Recharge"); });
        } else if (cost > 0) {
            // A gift with a price is opened one at a time, so that the price in the question is
            // what one opening costs.
            confirm(L(90001), L(110146, {cost}), [gift] { BagActions::openGift(gift, 1); });
        } else if (gift.num == 1 || bag["type"] == GIFT_TYPE::CHOOSE_PLANE) {
            BagActions::openGift(gift, 1);
        } else {
            open("BagUse", {.data = gift});
        }
    }

    void compose(const BagRow& fragments) {
        // The chooser appears once two planes are possible: with 50 fragments needed, 99 are
        // composed at once into one plane and 100 ask for a number. The direct request carries no
        // `multiple`, while the chooser sends the number of fragments to spend.
        if (fragments.num >= 2 * fragments.needNum()) return void(open("BagUse", {.data = fragments}));
        send("Bag_PlaneCompose", {{"code", fragments.code}, {"type", fragments.type}},
             [fragments] { BagActions::showComposed(fragments, 1); });
    }

    void showPlaneOf(const BagRow& fragments) {
        // The detail screen is given the fragment's code, so the key has to say which kind of
        // fragment it is.
        const char* key = fragments.type == TOOL_TYPE::UAVSP ? "uavFragmentCode" : "fragmentCode";
        open("PlaneDetail", {.param = {{key, fragments.code}}});
    }

    // An index into `tabs`, from 0; it must stay within the array, as `refreshData` uses it
    // unchecked.
    int _tab = 0;
    // In the order of the cells in "lsv_items", which the countdown relies on.
    std::vector<BagRow> _rows;
};

const ScreenEntry<BagMain> entry{
    "BagMain", {.layout = "BagMainNew", .banner = true, .footer = true, .background = Background::common}};

} // namespace
} // namespace sortie
