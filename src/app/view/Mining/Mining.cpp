/*
 * Shows one kind of mine at a time, lets the player collect from, unlock and upgrade its mines,
 * and registers a way into the mining war that works without this screen. The controller keeps the
 * mine record; the screen holds a snapshot of the chosen kind and a parallel list of timer
 * figures, matched by index. Replies go into the controller first, then the snapshot is read again
 * and the affected row reloaded. A one-second timer renews the stock figures and redraws the whole
 * list if the record has changed underneath.
 */
#include "app/controller/MiningController.h"
#include "app/controller/MiningWarController.h"
#include "app/data/MiningWarData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/Mining/MiningCoins.h"

#include <cmath>

namespace sortie {
namespace {

constexpr Int helpRow = 18;
constexpr Int msPerDay = 86'400'000;
constexpr Int tabTitles[] = {110134, 110135, 110136};
constexpr RedPoint::Placement tabDot{.dx = -15, .dy = -15, .scale = 1.5f};
constexpr int unlockSweepFrames = 15;
constexpr double unlockSweepRate = 30;
constexpr float unlockSweepStretch = 1.11f;
// Marks the full-mine animation on a cell, so that refreshStock can tell whether it is running and
// stop it alone.
constexpr int fullTimelineTag = 4101;

/// The first sub-mine's condition decides whether a kind is open to the player at all.
Int levelToOpen(Int type) {
    const std::vector<SubMine> mines = MiningController::refreshMineData(type);
    // A kind without mines yields 0, which no level falls below, so its tab counts as open.
    return mines.empty() ? 0 : mines.front().conditionValue;
}

// Compares what can change in the record while the screen is up. A difference makes MiningTimer
// redraw the rows; stock that merely grows with time is worked out in the timer figures instead.
bool isSameState(const SubMine& one, const SubMine& other) {
    return one.isUnlocked == other.isUnlocked && one.lv == other.lv && one.tempReward == other.tempReward &&
           one.lastChangeTime == other.lastChangeTime;
}

/// Opens the mining war from wherever it is asked for, whether or not the mines are open.
void btnGoMiningWar() {
    if (!MiningWarController::isOpenTime()) return void(Message::show(L(111403)));
    // The dialog is opened from the reply, so the war's information has been requested and
    // answered before it is shown.
    Requests::send("MiningWar_GetInfo", Value::map(), [] { Dialogs::showDialog("MiningWar"); });
}
// Registered during static initialisation, so the target can be found by its name without a Mining
// screen existing.
const GoToEntry toMiningWar{"Mining:btnGoMiningWar", [](const Value&) { btnGoMiningWar(); }};

/// The player's mines: three kinds as tabs, and the five mines of the chosen kind, whose stock counts up by the second.
class Mining final : public Screen {
    void controlRegister() override {
        bindHelp("btn_desc", Sound::baseButton, L(101315), helpRow);
        onTap("btn_get_0", Sound::baseButton, [this] { collect(0); });
        onTap("btn_miningpvp", Sound::baseButton, [] { btnGoMiningWar(); });
        get<RecyclingView>("lsv_Mine").onCellTouched([this](Widget&, int index) {
            // Rows count from 0 and positions from 1, since 0 means "all mines" to collect. The
            // first row therefore collects position 1.
            collect(index + 1);
            Music::playEffect(Sound::baseButton);
        });
    }

    void noticeRegister() override {
        on(Notice::MINING_UPGRADE_SUCCESS, [this](const Value& reply) {
            // The reply's subType is the mine's position, the same number the requests send.
            refreshCell(reply["subType"].toInt(), reply["miningData"]);
            Message::show(L(101326));
        });
    }

    void onEnter() override {
        // The chosen kind must be set first, because the mine data, the tabs and the timer all
        // read it.
        resourceSelect = MiningState::GOLD_MINE_TYPE;
        resImgList = MiningController::refreshResourceImgList();
        curResourceData = MiningController::refreshMineData(resourceSelect);
        // While a guide runs, both lists are locked against dragging, which keeps the cells it
        // points at in place.
        const bool fixed = GuideManager::isGuideStart();
        get<RecyclingView>("lsv_Resource").setDragEnabled(!fixed);
        get<RecyclingView>("lsv_Mine").setDragEnabled(!fixed);
        drawTabs();
        drawMines();
        MiningTimer();
        everySecond("MiningTimer", [this] { MiningTimer(); });
        const bool warShown = MiningWarController::isMiningWarRunning();
        button("btn_miningpvp").setVisible(warShown);
        label("lbl_time").setText(L(111408)).setVisible(warShown);
    }

    void onExit() override { MiningController::clearStockHints(); }

    void btnClose() override {
        Dialogs::showDialog("MainCity");
        close();
    }

    void checkUIHint() override {
        // Back on top, as once the mining war has closed and reloaded the record, the mines follow it at once.
        MiningTimer();
        drawTabs();
        // Looks at the chosen kind alone, as btn_get_0 collects from that kind; the other kinds
        // show their dots on their tabs.
        const bool anyToCollect = std::ranges::any_of(curResourceData, [this](const SubMine& mine) {
            return MiningController::checkSubMineHint(resourceSelect, mine.position,
                                                      MiningController::MineButton::collect);
        });
        RedPoint::hint(button("btn_get_0"), anyToCollect);
        RedPoint::hint(button("btn_miningpvp"), MiningWarData.getMiningWarRewardList().hasClaimable);
    }

    void addGuide() override {
        RecyclingView& tabs = get<RecyclingView>("lsv_Resource");
        // cellAt may have no cell to give, in which case the step is not registered.
        if (Widget* first = tabs.cellAt(0)) addStepUI("ResourceCell1", first->image("img_choose"));
        if (Widget* first = get<RecyclingView>("lsv_Mine").cellAt(0)) {
            addStepUI("Btn_unlock", first->button("btn_unlock"));
            addStepUI("Btn_get", first->image("Image_26"));
        }
    }

    // ---- Tabs

    void drawTabs() {
        get<RecyclingView>("lsv_Resource").setItems(std::size(MiningState::checkTbl), [this](Widget& cell, int index) {
            drawTab(cell, MiningState::checkTbl[index]);
            // The handler captures the index rather than the cell, as the list reuses its cells
            // for other rows.
            onTap(cell.button("btn_tab"), [this, index] { chooseTab(MiningState::checkTbl[index]); });
        });
    }

    void drawTab(Widget& cell, Int type) {
        // Kinds are numbered from 1, so kind 1 takes title 110134 and the first picture.
        const std::size_t index = static_cast<std::size_t>(type - 1);
        const Int level = levelToOpen(type);
        const bool isClosed = PlayerData.lv < level;
        const bool isChosen = type == resourceSelect;
        cell.label("lbl_title")
            .setText(L(tabTitles[index]))
            .setTextColor(isChosen ? Colors::btn_highlight : Colors::btn_normal);
        Image& picture = cell.image("img_resource");
        // The picture list is loaded at run time and may be shorter than the tabs; a missing entry
        // leaves the cell's picture alone.
        if (index < resImgList.size()) picture.setPicture(fmt::format("ui/Common/{}.png", resImgList[index]));
        isClosed ? SpecialEffects::setImageGrey(picture) : SpecialEffects::setImageLight(picture);
        cell.label("lbl_tips").setText(isClosed ? L(110066, {level}) : "").setVisible(isClosed);
        cell.image("img_choose").setVisible(isChosen);
        cell.button("btn_tab").setEnabled(!isChosen);
        RedPoint::hint(cell.button("btn_tab"), MiningController::checkMineHint(type), tabDot);
    }

    void chooseTab(Int type) {
        // The level comes first, so a closed kind is refused with a message and the present choice
        // stays. With 20 needed, level 19 is turned away and level 20 let in.
        if (const Int level = levelToOpen(type); PlayerData.lv < level) return void(Message::show(L(110053, {level})));
        if (type == resourceSelect) return void(GuideManager::count(true));
        resourceSelect = type;
        drawTabs();
        // Reads the new kind's mines before drawMines, which draws from this snapshot. The tabs
        // need only resourceSelect and can be drawn earlier.
        curResourceData = MiningController::refreshMineData(resourceSelect);
        drawMines();
        MiningTimer();
    }

    // ---- Mines

    void drawMines() {
        // The timer figures must match the snapshot before the list is filled, because the cell
        // callback goes on to refreshStock, which reads both at the same index.
        curTimerData = MiningController::refreshTimerData(curResourceData);
        get<RecyclingView>("lsv_Mine").setItems(curResourceData.size(), [this](Widget& cell, int index) {
            drawMine(cell, index);
            refreshStock(cell, index);
        });
    }

    void drawMine(Widget& cell, int index) {
        const SubMine& mine = curResourceData[index];
        // Copied for the tap handlers: they outlive this call, while the reference into
        // curResourceData ends as soon as the snapshot is replaced.
        const Int position = mine.position;
        cell.label("lbl_MineName").setText(mine.name);
        cell.label("lbl_MineLV").setText(L(2103, {mine.lv})).setVisible(mine.isUnlocked);
        cell.image("img_Mine").setPicture(fmt::format("ui/BG/{}.png", mine.subTypepicture));
        cell.widget("pnl_Lock").setVisible(!mine.isUnlocked);
        cell.label("lbl_lock").setText(mine.vipLimit != 0 ? L(110139, {mine.vipLimit}) : "");
        cell.widget("pnl_resource").setVisible(mine.isUnlocked);

        Button& upgrade = cell.button("btn_upgrade");
        // A needDiamond of 0 marks a mine that cannot go higher. The button is dimmed but still
        // answers a tap, and upgradeMine then shows a message.
        const bool isTop = mine.needDiamond == 0;
        upgrade.setVisible(mine.isUnlocked);
        upgrade.setText(L(isTop ? 110071 : 110072));
        upgrade.setBright(!isTop);
        onTap(upgrade, Sound::baseButton, [this, position] { upgradeMine(position); });
        RedPoint::hint(upgrade, MiningController::checkSubMineHint(resourceSelect, position,
                                                                   MiningController::MineButton::upgrade));

        Button& unlock = cell.button("btn_unlock");
        const bool byDiamonds = mine.condition == SubMine::Condition::diamonds;
        // conditionValue is a level or a diamond price depending on condition, so this comparison
        // means something only when byDiamonds is false; the uses below test byDiamonds first.
        const bool levelReached = PlayerData.lv >= mine.conditionValue;
        unlock.setVisible(!mine.isUnlocked);
        unlock.setBright(byDiamonds || levelReached);
        unlock.setText(byDiamonds ? "" : L(levelReached ? 110070 : 110066, {mine.conditionValue}));
        cell.image("img_diom").setVisible(byDiamonds);
        cell.label("lbl_diom").setText(L(110067, {mine.conditionValue}));
        onTap(unlock, Sound::baseButton, [this, position] { unlockMine(position); });
        RedPoint::hint(
            unlock, MiningController::checkSubMineHint(resourceSelect, position, MiningController::MineButton::unlock));
    }

    void MiningTimer() {
        // Shown again from the stack, as after the mining war, the screen gets no entry: the record may be new.
        std::vector<SubMine> latest = MiningController::refreshMineData(resourceSelect);
        // A different number of mines also counts as a change. Without this check the rows would
        // keep old levels and locks after the record was replaced elsewhere.
        if (!std::ranges::equal(latest, curResourceData, isSameState)) {
            curResourceData = std::move(latest);
            // drawMines renews the timer figures and the stock of the rows itself, so nothing is
            // left to do here.
            return drawMines();
        }
        curTimerData = MiningController::refreshTimerData(curResourceData);
        get<RecyclingView>("lsv_Mine").forEachCell([this](Widget& cell, int index) { refreshStock(cell, index); });
    }

    void refreshStock(Widget& cell, int index) {
        // The lists are replaced at different moments, so a row beyond either of them is skipped
        // rather than read out of range.
        if (index >= std::ssize(curResourceData) || index >= std::ssize(curTimerData)) return;
        const SubMine& mine = curResourceData[index];
        const SubMineTimer& timer = curTimerData[index];
        // cd is the milliseconds per unit, so 600'000 gives 144 a day. The test above zero also
        // keeps the division valid.
        if (mine.isUnlocked && mine.cd > 0) cell.label("lbl_CD").setText(L(21005, {floorDiv(msPerDay, mine.cd)}));
        Image& picture = cell.image("img_Mine");
        picture.removeAllChildren();
        const bool isFull = mine.isUnlocked && timer.cdLeft == 0;
        Image& full = cell.image("img_full1");
        // This runs each second, so the loop is started only if it is not already playing;
        // otherwise it would begin again on every tick.
        if (isFull && !cell.hasAction(fullTimelineTag))
            TaskCodeHelp::playLayoutAni(cell, "Mining", {.loop = true}, fullTimelineTag);
        // Needed after collecting and also for a reused cell, which may still carry the animation
        // of a full mine it showed before.
        if (!isFull) cell.stopAction(fullTimelineTag);
        full.setVisible(isFull);
        cell.label("lbl_inventory").setText(L(110056, {timer.tempReward}));
        cell.label("lbl_maxinventory").setText(L(110140, {mine.inventory}));
        cell.widget("par_get").setVisible(mine.isUnlocked && timer.tempReward != 0);
    }

    /// A mine that a reply has changed, drawn again with the rest of the kind's figures.
    void refreshCell(Int position, const Value& miningData) {
        // The controller has to take in the reply before the snapshot is read back, or the row
        // would be drawn from the old record.
        MiningController::updateMineData(miningData);
        curResourceData = MiningController::refreshMineData(resourceSelect);
        curTimerData = MiningController::refreshTimerData(curResourceData);
        RecyclingView& list = get<RecyclingView>("lsv_Mine");
        // Position 3 is row 2. The other rows get their stock from MiningTimer below.
        list.reloadCell(static_cast<int>(position) - 1);
        MiningTimer();
    }

    // The pointer leads into curResourceData and is good only until that list is next replaced;
    // callers copy what their callbacks need. Null if the kind has no such position.
    const SubMine* mineAt(Int position) const {
        const auto found = std::ranges::find(curResourceData, position, &SubMine::position);
        return found != curResourceData.end() ? &*found : nullptr;
    }

    Int stockAt(Int position) const {
        // Position 0 wraps round to the largest index and fails the bound below, so it yields 0
        // like any position past the end.
        const auto index = static_cast<std::size_t>(position - 1);
        return index < curTimerData.size() ? curTimerData[index].tempReward : 0;
    }

    // ---- Actions

    void collect(Int position) {
        // Position 0 stands for the whole kind and passes this test; a single empty mine ends here
        // without a request.
        if (position != 0 && stockAt(position) == 0) return void(Message::show(L(110058)));
        for (const SubMine& mine : curResourceData) {
            if (position != 0 && mine.position != position) continue;
            // The coins fly before the request goes out, while the timer figures still hold the
            // amounts being collected.
            if (mine.isUnlocked && stockAt(mine.position) != 0) flyCoins(mine.position, stockAt(mine.position));
        }
        // Kept by value, as the player may choose another tab before the reply arrives and the
        // hints to clear belong to the kind that was collected.
        const Int type = resourceSelect;
        send("Mining_Get", {{"type", std::to_string(type)}, {"subType", position}},
             [this, type, position](const Value& reply) {
                 GuideManager::count(true);
                 MiningController::clearStockHints(type, position);
                 // A copy is essential: refreshCell assigns a new list to curResourceData, which
                 // would invalidate a loop running over it.
                 const std::vector<SubMine> shown = curResourceData;
                 for (const SubMine& mine : shown)
                     if ((position == 0 && mine.isUnlocked) || mine.position == position)
                         refreshCell(mine.position, reply["miningData"]);
             });
    }

    void flyCoins(Int position, Int amount) {
        Widget* cell = get<RecyclingView>("lsv_Mine").cellAt(static_cast<int>(position) - 1);
        if (!cell) return;
        MiningCoins::fly(cell->image("img_Mine"), resourceSelect, amount);
    }

    void unlockMine(Int position) {
        const SubMine* mine = mineAt(position);
        if (!mine) return;
        const bool byDiamonds = mine->condition == SubMine::Condition::diamonds;
        const Int needed = mine->conditionValue;
        // The requirement is measured against diamonds or level according to the condition: with
        // 50 needed, level 49 gets a message, while 49 diamonds lead to an offer to open Recharge.
        const Int figure = byDiamonds ? PlayerData.diamond : PlayerData.lv;
        if (figure < needed) {
            if (!byDiamonds) return void(Message::show(L(110053, {needed})));
            return void(
                confirm(L(29032), L(110054, {needed}) + " " + L(10025), [] { Dialogs::showDialog("Recharge"); }));
        }
        // A level condition costs nothing, so it goes straight to the server; spending diamonds is
        // confirmed first, and only the yes button sends.
        if (!byDiamonds) return sendUnlock(position);
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(29032),
               .alertContent = L(110085, {needed}),
               .yesBtnTitle = L(1209),
               .cancelBtnTitle = L(12070),
               .yesCallback = [this, position] { sendUnlock(position); }});
    }

    void sendUnlock(Int position) {
        send("Mining_Unlock", {{"type", std::to_string(resourceSelect)}, {"subType", position}},
             [this, position](const Value& reply) {
                 GuideManager::count(true);
                 refreshCell(position, reply["miningData"]);
                 // The cell is looked up after refreshCell has reloaded the row, so the sweep
                 // plays on the cell now showing the unlocked mine.
                 if (Widget* cell = get<RecyclingView>("lsv_Mine").cellAt(static_cast<int>(position) - 1)) {
                     // The highlight frame itself stays unseen; the sweep over it must not take on its transparency.
                     Image& highlight = cell->image("Image_26");
                     highlight.setCascadeOpacity(false);
                     TaskCodeHelp::runPlistAni(highlight, "storecell2", unlockSweepFrames, unlockSweepRate,
                                               {.loops = 1, .scale = {1, unlockSweepStretch}});
                 }
             });
    }

    void upgradeMine(Int position) {
        const SubMine* mine = mineAt(position);
        if (!mine) return;
        if (mine->needDiamond == 0) return void(Message::show(L(110057)));
        // Nothing changes here yet; the row is redrawn when MINING_UPGRADE_SUCCESS reaches
        // noticeRegister.
        open("MiningUpgrade", {.param = {{"subType", position}, {"type", resourceSelect}}, .data = curResourceData});
    }

    Int resourceSelect = MiningState::GOLD_MINE_TYPE;
    std::vector<std::string> resImgList;
    // A snapshot of the chosen kind, replaced as a whole and compared with the controller's record
    // by MiningTimer.
    std::vector<SubMine> curResourceData;
    // Runs parallel to curResourceData and must be rebuilt whenever that list is replaced, since
    // stock is looked up by index.
    std::vector<SubMineTimer> curTimerData;
};

const ScreenEntry<Mining> entry{
    "Mining", {.layout = "Mining", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
