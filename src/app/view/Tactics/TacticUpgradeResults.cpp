/*
 * Shows the result of tactic upgrades in two popups, one for a single tactic and one for many.
 * Both share a base that fills the popup, plays its opening frames, and accepts a dismissal only
 * after the last of them. Dismissing plays the closing frames and then closes the screen. The
 * single popup rebuilds the old state by lowering a copy of the tactic by one level, while the
 * list compares a snapshot passed as the screen's data with the bag as it is now.
 */
#include "app/controller/TacticsController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/PrintOut.h"
#include "app/view/Tactics/TacticTexts.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/TacticCell.h"
#include "engine/scene/Actions.h"

#include <array>

namespace sortie {
namespace {

constexpr int openedFrame = 25, closedFrame = 30;

/// A popup that celebrates an upgrade. It can be dismissed once, after it has finished opening.
class UpgradeResult : public Screen {
protected:
    // These two hooks run at most once per opening: onOpened when the opening frames end,
    // onDismissed just before the closing frames start.
    virtual void onOpened() {}
    virtual void onDismissed() {}

    void onEnter() override {
        refresh();
        Music::playEffect("levelUp");
        playTimeline({.to = openedFrame, .onLastFrame = [this] {
                          _canDismiss = true;
                          onOpened();
                      }});
    }

private:
    bool _canDismiss = false;

    void controlRegister() override {
        // The button is silent while it does nothing: before the popup has opened, and once it is closing.
        onTap("btn_confirm", Sound::none, [this] {
            // The flag has to be read for the sound before btnClose runs, because btnClose clears
            // it.
            if (_canDismiss) Music::playEffect(Sound::windowClose);
            btnClose();
        });
    }

    void btnClose() override {
        // The exchange reads and clears the flag in one step, so a second tap during the closing
        // frames returns here and cannot start the timeline or onDismissed again.
        if (!std::exchange(_canDismiss, false)) return;
        onDismissed();
        playTimeline({.from = openedFrame, .to = closedFrame, .onLastFrame = [this] { close(); }});
    }
};

/// Compares the tactic {id} with what it was a level ago.
class TacticsUpgrade final : public UpgradeResult {
    static constexpr double flashDelay = 0.5;
    static constexpr int flashFrames = 14, flashRate = 24;
    // The old effect appears as the panels settle, the new one with the flash.
    static constexpr double beforeDelay = 5.0 / 24, afterDelay = 0.5, fadeInSeconds = 0.125, fadeOutSeconds = 0.2;

    void onEnter() override {
        // The guide is hidden while the popup opens; onOpened asks for it again once the button
        // works.
        GuideManager::hide();
        UpgradeResult::onEnter();
        after(flashDelay, [this] {
            TaskCodeHelp::runPlistAni(widget("pnl_side2").widget("pnl_icon"), "GetP", flashFrames, flashRate,
                                      {.loops = 1, .scale = {1.2f, 1.2f}});
        });
    }

    void addGuide() override { addStepUI("Btn_confirm", "btn_confirm"); }
    void onOpened() override { GuideManager::checkShow("TacticsUpgrade"); }
    void onDismissed() override {
        GuideManager::count();
        for (PrintOut* effect : _effects) {
            // Both entries are null if refreshUI did not find the tactic, so each is checked
            // before it fades.
            if (effect) effect->run(fadeOut(fadeOutSeconds));
        }
    }

    void refreshUI() override {
        // Cleared before the lookup, so that the early return leaves no pointers from an earlier
        // refresh behind.
        _effects = {};
        const auto found = BagData.tactics.find(_param["id"].toInt());
        if (found == BagData.tactics.end()) return;
        // A copy, so lowering the level leaves the bag alone. A tactic now at level 5 is shown as
        // 4 on side 1 and 5 on side 2.
        Tactic before = found->second;
        --before.lv;
        showSide(1, before);
        showSide(2, found->second);
    }

    // The side must be 1 or 2: it completes the widget names and, less one, indexes _effects.
    void showSide(int side, const Tactic& tactic) {
        Widget& panel = widget(fmt::format("pnl_side{}", side));
        TacticsController::createTacticCell(panel.widget("pnl_icon"), &tactic, TacticsController::TYPE_1);
        showGradeName(panel.label("lbl_name"), tactic.row);
        PrintOut& effect = setMarkup(fmt::format("lbl_effect{}", side), describeTactic(tactic, true));
        // A refresh may come while an earlier fade is still running. Stopping it and going back to
        // zero opacity lets the new fade start from a known state.
        effect.stopAllActions();
        effect.setOpacity(0);
        effect.run(sequence(delay(side == 1 ? beforeDelay : afterDelay), fadeIn(fadeInSeconds)));
        _effects[side - 1] = &effect;
    }

    std::array<PrintOut*, 2> _effects{};
};

/// Lists the tactics that have risen. Its data is the bag's tactics as they were before.
class TacticUpgradeAll final : public UpgradeResult {
    static constexpr int circleFirstFrame = 6;
    std::vector<Tactic> _risen;

    void onEnter() override {
        UpgradeResult::onEnter();
        TaskCodeHelp::playLayoutAni(widget("pnl_circle"), "TacticsUpgradeAll",
                                    {.from = circleFirstFrame, .to = openedFrame, .loop = true});
    }

    // Walks the old snapshot, so a tactic that was not owned then is not listed, nor is one that
    // has since gone. One that went from 3 to 5 is listed once, with its present record; one still
    // at 3 is left out.
    void refreshData() override {
        _risen.clear();
        for (const auto& [id, old] : data<Bucket<Tactic>>()) {
            const auto now = BagData.tactics.find(id);
            if (now != BagData.tactics.end() && now->second.lv > old.lv) _risen.push_back(now->second);
        }
        TacticsController::sort(_risen);
    }

    void refreshUI() override {
        fillList("list_risen", _risen, [this](Widget& cell, const Tactic& tactic) {
            TacticsController::createTacticCell(cell.widget("pnl_icon"), &tactic, TacticsController::TYPE_2);
            showGradeName(cell.label("lbl_name"), tactic.row);
            // The old level comes from the snapshot by the tactic's id. The lookup relies on that
            // id being the key the tactic was found under in refreshData.
            cell.label("lbl_oldLv").setText(L(111339, {data<Bucket<Tactic>>().at(tactic.id).lv}));
            cell.label("lbl_newLv").setText(tactic.lv);
        });
    }
};

const ScreenEntry<TacticsUpgrade> oneEntry{"TacticsUpgrade",
                                           {.layout = "TacticsUpgrade", .popup = true, .showNoCheckGuide = true}};
const ScreenEntry<TacticUpgradeAll> allEntry{"TacticUpgradeAll",
                                             {.layout = "TacticsUpgradeAll", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
