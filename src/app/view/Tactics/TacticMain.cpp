/*
 * Manages which tactics are carried into battle. Everything revolves around the selected slot: it
 * decides which tactic heads the list, what each row's replace button says and which slot `place`
 * changes. `refreshData` copies the listable tactics out of `BagData`, and `refreshUI` draws the
 * slots from `BagData` and the rows from that copy. Changes are sent as requests, and their
 * replies lead to a notice or a direct refresh.
 */
#include "app/battle/BattleManager.h"
#include "app/battleX/Battle.h"
#include "app/controller/TacticsController.h"
#include "app/data/Codes.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Unlock.h"
#include "app/view/Tactics/TacticTexts.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/TacticCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int helpRow = 1, lastSlot = TacticState::BATTLE_SLOTS;
constexpr std::string_view refreshNotice = Notice::TACTICMAIN_REFRESH_TACTIC_LIST;

/// Null for an empty slot. Good until the next reply.
const Tactic* tacticIn(Int slot) {
    for (const auto& [id, tactic] : BagData.tactics) {
        if (tactic.place == slot) return &tactic;
    }
    return nullptr;
}

/// A tactic that has not been assembled yet has no cost row, and is neither listed nor upgraded.
bool isAssembled(const Tactic& tactic) {
    return tactic.lv > 0;
}

/// Sets tactics into the three battle slots, upgrades them and shows them in a demonstration fight.
class TacticMain final : public Screen {
    // Stays between 1 and `lastSlot`; there is always a selected slot, even when it is empty.
    Int _selectedSlot = 1;
    // A position in the list and not a tactic, so after the list changes the same row is marked,
    // whatever it then holds.
    int _highlightedRow = 0;
    std::vector<Tactic> _tactics;

    Widget& slotPanel(Int slot) { return widget(fmt::format("pnl_tactic{}", slot)); }

    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(111091), helpRow);
        onTap("btn_autoUpgrade", Sound::windowClose, [this] { btnAutoUpgrade(); });
        onTap("btn_getMore", Sound::windowOpen, [this] {
            openPopup("DropGuide", {.param = {{"code", CNSM_CODE::RAND_TACTICS}, {"type", TOOL_TYPE::GIFT}}});
        });
        for (Int slot = 1; slot <= lastSlot; ++slot) {
            onTap(slotPanel(slot).widget("btn_select"), [this, slot] { btnSelectSkill(slot); });
            onTap(slotPanel(slot).widget("btn_unload"), [this, slot] {
                // `place` works on the selected slot, so the slot being unloaded has to be
                // selected first.
                _selectedSlot = slot;
                place(0);
            });
        }
    }

    void noticeRegister() override { refreshOn({refreshNotice}); }

    void addGuide() override {
        addStepUI("Btn_close", "btn_close");
        addStepUI("Btn_list2", slotPanel(2).widget("btn_select"));
    }

    void refreshData() override {
        _tactics.clear();
        for (const auto& [id, tactic] : BagData.tactics) {
            // Tactics in any slot are left out here, and the selected slot's own is put in front
            // after sorting. With A in slot 1, B in slot 2 and C and D free, selecting slot 1
            // lists A followed by C and D in sorted order; B is not shown.
            if (tactic.place == 0 && isAssembled(tactic)) _tactics.push_back(tactic);
        }
        TacticsController::sort(_tactics);
        if (const Tactic* placed = tacticIn(_selectedSlot)) _tactics.insert(_tactics.begin(), *placed);
    }

    void refreshUI() override {
        for (Int slot = 1; slot <= lastSlot; ++slot) showSlot(slot);
        fillList("list", _tactics, [this](Widget& cell, const Tactic& tactic, int row) { showRow(cell, tactic, row); });
    }

    void showSlot(Int slot) {
        Widget& panel = slotPanel(slot);
        const Tactic* tactic = tacticIn(slot);
        // A slot that holds a tactic counts as open whatever `Unlock` says, so that it can still
        // be selected and unloaded.
        const bool isClosed = !tactic && !Unlock::isTacticOpen(slot);
        for (const char* name : {"lbl_name", "pnl_icon", "btn_unload"})
            panel.widget(name).setVisible(tactic != nullptr);
        panel.widget("img_add").setVisible(!tactic && !isClosed);
        panel.widget("pnl_lock").setVisible(isClosed);
        panel.widget("img_chosen").setVisible(slot == _selectedSlot);
        panel.widget("btn_select").setEnabled(!isClosed);
        if (tactic) {
            showGradeName(panel.label("lbl_name"), tactic->row);
            TacticsController::createTacticCell(panel.widget("pnl_icon"), tactic);
        } else if (isClosed) {
            panel.label("lbl_lock")
                .setText(slot == lastSlot ? L(111334) : L(1622, {Unlock::getTacticOpenLv(slot).value_or(0)}));
        }
    }

    void showRow(Widget& cell, const Tactic& tactic, int row) {
        showGradeName(cell.label("lbl_name"), tactic.row);
        TacticsController::createTacticCell(cell.widget("pnl_icon"), &tactic, TacticsController::TYPE_1);
        cell.label("lbl_effect").setText(L(111332) + " " + describeTactic(tactic));
        // `atkDelay` is a number of battle intervals, so multiplying by the interval's length
        // gives the time to show.
        const double cooldown = static_cast<double>(tactic.row["atkDelay"].toInt()) * Battle::INTERVAL;
        cell.label("lbl_cooldown").setText(L(111330, {cooldown}));
        cell.label("lbl_uses").setText(L(111331, {tactic.row["limit"].toInt()}));
        cell.widget("img_chosen").setVisible(row == _highlightedRow);
        showProgress(cell, tactic);
        bindRow(cell, tactic, row);
    }

    static void showProgress(Widget& cell, const Tactic& tactic) {
        const Int cost = TacticsController::getUpgradeNeedAmount(tactic.grade, tactic.lv);
        // At the top level the cost is a marker and not an amount, so the bar is simply full.
        // Otherwise 5 copies towards a cost of 20 fill 25 percent, and 30 copies stop at 100 while
        // the label still shows 30.
        const bool isTop = cost == TacticState::TACTIC_UPGRADE_COST_MAX;
        const double share = isTop ? 1 : std::min(1.0, static_cast<double>(tactic.num) / static_cast<double>(cost));
        cell.get<ProgressBar>("bar_copies").setPercent(100 * share);
        cell.label("lbl_copies").setText(isTop ? L(110404) : L(111328, {tactic.num, cost}));
    }

    void bindRow(Widget& cell, const Tactic& tactic, int row) {
        // Copied out for the handlers, because `tactic` refers into `_tactics`, which
        // `refreshData` clears.
        const Int id = tactic.id, demonstration = tactic.row["iconType"].toInt();
        const bool isPlaced = tactic.place == _selectedSlot;
        // Three cases: this tactic is in the selected slot, another one is, or the slot is empty.
        // In the first the button unloads, passing 0 to `place`; in the others it passes this
        // tactic's id.
        cell.button("btn_replace").setText(L(isPlaced ? 24005 : tacticIn(_selectedSlot) ? 2154 : 111336));
        cell.widget("btn_upgrade").setVisible(TacticsController::isCanUpgrade(id));
        onTap(cell.widget("btn_replace"), [this, id, isPlaced] { place(isPlaced ? 0 : id); });
        onTap(cell.widget("btn_upgrade"), [this, id] { btnUpgrade(id); });
        onTap(cell.widget("btn_preview"), [demonstration] { BattleManager.enterTacticShow(demonstration); });
        onTap(cell.widget("pnl_row"), std::string_view(), [this, row] {
            // Stores the new row and compares the old one, so tapping the marked row again redraws
            // nothing. The data is unchanged, so only the drawing is repeated.
            if (std::exchange(_highlightedRow, row) != row) refreshUI();
        });
        // The tutorial points at the first row only; without this check later rows would register
        // under the same step names.
        if (row != 0) return;
        addStepUI("Btn_tactics1", cell.widget("btn_upgrade"));
        addStepUI("Btn_equip", cell.widget("btn_replace"));
    }

    void btnSelectSkill(Int slot) {
        // Tapping the selected slot again does nothing, and so does not advance the tutorial
        // either.
        if (slot == _selectedSlot) return;
        _selectedSlot = slot;
        refresh();
        GuideManager::count(true);
    }

    /// Puts a tactic into the selected slot; 0 empties it.
    void place(Int id) {
        // The request carries the whole arrangement, not just the change. With tactics 5, none and
        // 9 in the slots and slot 2 selected, placing 7 sends 5, 7, 9, and 0 stands for an empty
        // slot.
        Value placeList = Value::list();
        for (Int slot = 1; slot <= lastSlot; ++slot) {
            const Tactic* placed = tacticIn(slot);
            placeList.push(slot == _selectedSlot ? id : placed ? placed->id : 0);
        }
        // An unload button has just selected its slot, which must show even if the request is refused.
        refresh();
        send("Bag_TacticPlace", {{"placeList", placeList}}, [] {
            Global::UIPushNotice(refreshNotice);
            GuideManager::count(true);
        });
    }

    void btnUpgrade(Int id) {
        if (!TacticsController::isCanUpgrade(id)) return;
        send("Bag_TacticUpgrade", {{"tacticId", id}}, [this, id] {
            GuideManager::count(true);
            open("TacticsUpgrade", {.param = {{"id", id}}});
            refresh();
        });
    }

    void btnAutoUpgrade() {
        if (!TacticsController::isHavaCanUpgrade()) return void(Message::show(L(111338)));
        // The capture copies the tactics before the request goes out, so the result screen gets
        // them as they were before the upgrade even though `BagData` may have changed by the time
        // of the reply.
        send("Tactic_UpgradeAll", Value::map(), [this, tacticList = BagData.tactics] {
            Global::UIPushNotice(refreshNotice);
            open("TacticUpgradeAll", {.data = tacticList});
        });
    }

    void btnClose() override {
        GuideManager::count();
        // With nothing new to mark as seen the screen closes at once; otherwise it closes only
        // when the reply arrives.
        if (std::ranges::none_of(BagData.tactics, [](const auto& owned) { return owned.second.isNew; })) return close();
        send("Bag_TacticToOld", Value::map(), [this] { close(); });
    }
};

const ScreenEntry<TacticMain> entry{
    "TacticMain", {.layout = "Tactics", .footer = false, .background = Background::activity, .chatButton = false}};

} // namespace
} // namespace sortie
