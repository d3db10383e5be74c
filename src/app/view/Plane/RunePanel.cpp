/*
 * Draws the rune slots of the hub's current plane and routes a tap by the state of the slot.
 * refreshData() copies the fitted runes into _runeList, and both refreshUI() and btnType() rely on
 * that copy, so it has to be renewed before the slots are redrawn. A RUNE_PLACE_SUCCESS notice
 * triggers a refresh, as does the reply to fitting all runes at once.
 */
#include "app/controller/HangerController.h"
#include "app/controller/RuneController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Plane/HubPanel.h"
#include "app/view/common/RuneCell.h"

namespace sortie {
namespace {

/// The hub's rune tab: a plane's eight rune slots, and fitting the best runes into all of them.
class RunePanel final : public HubPanel {
    void noticeRegister() override { refreshOn({Notice::RUNE_PLACE_SUCCESS}); }

    void onEnter() override {
        refresh();
        playTimeline();
        after(0, [this] { addGuide(); });
    }

    void addGuide() override {
        addStepUI("Btn_rune1", "pnl_rune1");
        GuideManager::checkShow("PlaneMain");
    }

    void refreshData() override {
        // Clearing first keeps a rune that was taken off from lingering in its slot.
        _runeList.clear();
        for (const auto& [slot, runeId] : PlaneData.find(curPlaneId()).book) {
            // Ids without a record are skipped, so a slot found in _runeList has a rune that can
            // be shown.
            if (const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(runeId)) _runeList[slot] = *rune;
        }
    }

    void refreshUI() override {
        for (Int slot = 1; slot <= RuneState::MAX_POS; ++slot) {
            const auto fitted = _runeList.find(slot);
            Widget& holder = slotPanel(slot);
            RuneFrameCell& cell = RuneFrameCell::in(holder).setUIContent(
                slot, fitted == _runeList.end() ? nullptr : &fitted->second, PlayerData.lv);
            // The cell is made once; a second call only replaces the handler.
            onTap(cell.widget("btn_select"), Sound::windowOpen, [this, slot] { btnType(slot); });
        }
        checkUIHint();
    }

    void checkUIHint() override {
        for (Int slot = 1; slot <= RuneState::MAX_POS; ++slot)
            RedPoint::hint(slotPanel(slot), HangerController::checkPlaneRuneHint(curPlaneId(), slot));
    }

    // Slots count from 1, and slot 3 is the widget "pnl_rune3"; the layout needs such a panel for
    // every slot up to MAX_POS.
    Widget& slotPanel(Int slot) { return widget(fmt::format("pnl_rune{}", slot)); }

    // A locked slot only tells the level that opens it. An open one leads to the rune's details if
    // it is filled and to the choice of a rune if it is empty; just the last case counts as a
    // guide step.
    void btnType(Int slot) {
        if (!RuneController::isOpenRunePositon(slot))
            return void(Message::show(L(7208, {RuneController::getRuneOpenLv(slot)})));
        if (_runeList.contains(slot))
            return void(open("RuneInfo", {.param = {{"planeId", curPlaneId()}, {"index", slot}}}));
        GuideManager::count();
        open("PlaneCross", {.param = {{"planeId", curPlaneId()}, {"bookPosition", slot}}});
    }

public:
    void btnPutAllOn() override {
        const RuneController::Fitting fitting = RuneController::getPutOnAllData(curPlaneId());
        // With nothing to fit, no request is sent and the player is offered the rune research
        // dialog instead.
        if (fitting.onBooks.empty()) {
            alert({.alertTitle = L(29032), .alertContent = L(111239), .okBtnTitle = L(110691), .yesCallback = [] {
                       Dialogs::showDialog("RuneResearch");
                   }});
            return;
        }
        Value onBooks = Value::map();
        // The slot numbers become text keys: rune 57 for slot 2 is sent as "2" with the value 57.
        for (const auto& [slot, runeId] : fitting.onBooks) onBooks.set(std::to_string(slot), runeId);
        send("Rune_PutOnAll", {{"planeId", curPlaneId()}, {"onBooks", onBooks}}, [this] {
            GuideManager::count(true);
            Message::show(L(111238));
            refresh();
        });
    }

private:
    std::map<Int, RuneEntry> _runeList;
};

const ScreenEntry<RunePanel> entry{"RunePanel", {.layout = "Plane_rune", .noTouchGuard = true}};

} // namespace
} // namespace sortie
