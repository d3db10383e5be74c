/*
 * Switches between the entry of the spy tower and the stage in progress; a curStage of 0 means the
 * entry. `_data` is a copy of the shared SpyActionData, renewed by refreshData and
 * refreshStageData, and comparing the two shows whether the stage has moved on. A stage plays its
 * interlude, brings in the suspects one by one and then opens them to taps, with `_index` marking
 * the phase. A choice is sent to the server, and the recorded result decides which popup opens.
 * SPYACTION_RETURN then leads back here through onReturn.
 */
#include "app/view/SpyAction/SpyAction.h"
#include "app/controller/SpyActionController.h"
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/Store/ShopsLead.h"
#include "app/view/common/SpyActionTyping.h"
#include "engine/core/Codec.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Timeline.h"

namespace sortie {
namespace {

constexpr std::string_view weekClockKey = "SpyAction";
constexpr int slotCount = 5;
// The order is that of the positions 1 to 5 in which the suspects appear. The position is also
// what goes to the server as the option.
constexpr std::array<std::string_view, slotCount> slotNames{"Panel_2", "Panel_2_0", "Panel_2_0_0", "Panel_2_1",
                                                            "Panel_2_0_1"};
// Frames of two timelines: the interlude runs to 50 in "Tower", while in "Tower_cell" a cell
// appears up to 35 and is selected from 30 to 36.
constexpr int interludeEnd = 50, appearEnd = 35, selectFrom = 30, selectEnd = 36;
constexpr double appearStep = 0.25, settleSeconds = 29.0 / 24;
constexpr double bubbleSeconds = 2;
constexpr float portraitSelected = 0.45f, portraitNormal = 0.4f;
constexpr int helpRow = 5;
constexpr int costSpaces = 7;
/// `index` while the suspects may be tapped; 0 before they appear and once a choice was sent.
constexpr int allShown = -1;

using SpyActionController::Suspect;

/// The spy tower: the entry with its counters and the week's best, or a stage of the run in progress, whose suspects
/// appear one by one, talk, and wait for the player to name one of them.
class SpyAction final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(110153), helpRow);
        onTap("btn_ok", Sound::baseButton, [this] { btnStartOrReset(); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("SpyActionReward"); });
        onTap("btn_exchange", Sound::windowOpen, [] { SpyActionScreen::btnExchange(); });
        // The ranking opens only after the server has answered the request for the current state.
        onTap("btn_rank", Sound::windowOpen,
              [this] { send("SpyAction_GetInfo", Value::map(), [this] { open("SpyActionRank"); }); });
        onTap("btn_sweep", Sound::windowOpen, [this] { btnSweep(); });
        for (int position = 1; position <= slotCount; ++position) {
            Widget& slot = widget(slotNames[position - 1]);
            // Silent: the tap sounds only when the suspect takes it.
            onTap(slot.widget("pnl_touch"), Sound::none, [this, position] { touchOption(position); });
            onTap(slot.widget("btn_choose"), Sound::baseButton, [this, position] { btnChoose(position); });
        }
    }

    void noticeRegister() override {
        on(Notice::SPYACTION_RETURN, [this] { onReturn(); });
    }

    void onEnter() override {
        _data = {};
        // Hides everything first, because refreshUI leaves the choice between entry and stage to a
        // delayed call and nothing stale should show until then.
        initUI();
        refreshData();
        refreshUI();
    }

    void addGuide() override { addStepUI("Btn_begin", "btn_ok"); }

    void initUI() {
        for (const char* hidden : {"pnl_interlude", "Panel_21", "Panel_11", "lbl_spyStinger"})
            widget(hidden).setVisible(false);
        for (const std::string_view slot : slotNames) widget(slot).setVisible(false);
    }

    void refreshData() override {
        _data.curStage = SpyActionData.curStage;
        _data.score = SpyActionData.score;
        _data.curTopStage = SpyActionData.curTopStage;
        _data.challengeTimes = SpyActionData.challengeTimes;
    }

    void refreshUI() override {
        label("lbl_integral").setText(_data.score);
        label("lbl_towertop").setText(L(10002, {_data.curTopStage}));
        everySecond(weekClockKey, [this] { tickWeek(); });
        // Fills the label at once instead of a second later. It follows the registration, so that
        // a week already over stops the clock just set.
        tickWeek();
        after(0, [this] {
            if (_data.curStage == 0)
                showEntry();
            else
                showStage();
        });
    }

    /// The time left of the week, until the week is over.
    void tickWeek() {
        // Whole seconds, rounded down and never below zero: 90,500 ms left count as 90, and 500 ms
        // past the end count as 0, which also stops the clock.
        const Int left =
            std::max<Int>(0, floorDiv(SpyActionData.endTime - PlayerData.KAV_SERVER_TIME, Time::msPerSecond));
        label("lbl_endTime").setText(L(110167, {ExWord::timeConvert2(left)}));
        if (left == 0) stopEverySecond(weekClockKey);
    }

    // ---- The entry

    void showEntry() {
        // refreshData leaves this count out. btnSweep therefore reads the copy only after it has
        // found curStage to be 0.
        _data.resetTimes = SpyActionData.resetTimes;
        widget("pnl_interlude").setVisible(false);
        widget("Panel_21").setVisible(false);
        widget("Panel_11").setVisible(true);
        widget("btn_sweep").setVisible(true);
        for (const std::string_view slot : slotNames) widget(slot).setVisible(false);
        // The entry has three states. With 2 challenges left it shows 2 under the challenge
        // caption; with none left but 1 reset it shows 1 under the reset caption, together with
        // Image_53; with neither it shows 0 and the button is dimmed.
        const Int c = _data.challengeTimes, r = _data.resetTimes;
        label("lbl_challenge").setVisible(c != 0);
        label("lbl_reset").setVisible(c == 0);
        label("lbl_time").setText(c != 0 ? c : r);
        label("lbl_1").setVisible(c != 0 || r == 0);
        widget("Image_53").setVisible(c == 0 && r != 0);
        label("lbl_2").setText(L(60004) + std::string(costSpaces, ' ') + std::to_string(SpyActionState::RESET_PRICE));
        button("btn_ok").setBright(c != 0 || r != 0);
        SpyActionController::typeOut(widget("pnl_dialogue"), L(110155), true);
        fillList("lsv_rank", SpyActionData.rankList, [](Widget& cell, const ScoreEntry& entry, int index) {
            cell.widget("img_stripe").setVisible(index % 2 == 1);
            cell.label("lbl_name").setText(PlayerText::name(entry.player.name));
            cell.label("lbl_score").setText(entry.score);
            cell.label("lbl_rank").setText(entry.rank);
        });
    }

    // ---- A stage

    void refreshStageData() {
        Rows rows = SQL::getSpyActionByMap(_data.curStage);
        _data.optionTable = SpyActionController::getRoleTable(rows);
        _data.spyStinger = SpyActionController::getSpyStingerInfo(_data.curStage);
        const auto state = SpyActionData.spyActionState.find(_data.curStage);
        _data.state = state == SpyActionData.spyActionState.end() ? SpyActionState::Stage{} : state->second;
        // A stage without a record has had no choice yet, and 0 is what the rest of the class
        // takes for that. It is set explicitly rather than left to the default of the type.
        if (state == SpyActionData.spyActionState.end()) _data.state.option = 0;
        // If a choice is on record, the stage opens with that suspect selected.
        _data.curOption = _data.state.option;
        setIndex(0);
    }

    /// The suspects take taps only once all have come into view, and not after a choice was sent: until then their
    /// cells do not offer themselves to a finger.
    void setIndex(int index) {
        _index = index;
        for (const std::string_view slot : slotNames)
            widget(slot).widget("pnl_touch").setTouchEnabled(index == allShown);
    }

    void showStage() {
        // Comes first, since it loads the suspects, closes the taps and sets `_index` back to 0,
        // from which cellByCell counts.
        refreshStageData();
        widget("Panel_11").setVisible(false);
        widget("btn_sweep").setVisible(true);
        widget("Panel_21").setVisible(true);
        widget("pnl_interlude").setVisible(true);
        widget("pnl_earth").setVisible(true);
        // The slots hold their places from the start, but cells and bubbles stay hidden until
        // their turn.
        for (const std::string_view slot : slotNames) emptySlot(widget(slot), true);
        widget("pnl_interlude").run(Timeline::load("Tower").play({.to = interludeEnd, .onLastFrame = [this] {
                                                                      widget("pnl_earth").setVisible(false);
                                                                      // Back to the first frame before hiding, so that the
                                                                      // next stage doesn't begin with the last picture of
                                                                      // this interlude.
                                                                      Timeline::load("Tower").showFrame(
                                                                          widget("pnl_interlude"), 0);
                                                                      widget("pnl_interlude").setVisible(false);
                                                                      // The suspects are started from the last frame of
                                                                      // the interlude, so none comes into view while it
                                                                      // still runs.
                                                                      cellByCell();
                                                                  }}));
        Widget& title = label("fnt_chapter").setText(L(10002, {_data.curStage}));
        title.setScale(1);
        title.run(sequence(scaleTo(0.3, 1.5f), scaleTo(0.2, 1.f)));
        widget("img_lost").setVisible(false);
        // Both score values are kept in hundredths: 150 is shown as 1.5.
        const SpyActionController::Stinger& stinger = _data.spyStinger;
        label("lbl_spyStinger").setVisible(stinger.isVisible);
        if (stinger.isVisible)
            label("lbl_spyStinger")
                .setText(L(111340, {stinger.typeDes, stinger.scoreValue / 100.0, stinger.doubleScoreValue / 100.0}));
    }

    void emptySlot(Widget& slot, bool shown) {
        slot.setVisible(shown);
        slot.widget("pnl_cell").setVisible(false);
        slot.widget("pnl_dialogue").setVisible(false);
    }

    /// The suspects come into view a quarter of a second apart; taps count once the last has settled.
    void cellByCell() {
        // Raised before the cell is drawn, because reloadOptionCell plays the appearing animation
        // only for the position equal to `_index`.
        ++_index;
        reloadOptionCell(_index);
        const bool more = _index < static_cast<int>(_data.optionTable.size());
        // With five suspects the cells start at 0, 0.25, 0.5, 0.75 and 1 second. The last one
        // waits 0.25 + 29/24 seconds more, so taps open after about 2.46 seconds.
        after(more ? appearStep : appearStep + settleSeconds, [this, more] {
            if (more)
                cellByCell();
            else
                setIndex(allShown);
        });
    }

    // Does not check its range: the position must lie between 1 and the number of suspects.
    Suspect suspectAt(int position) const { return _data.optionTable[position - 1]; }

    // Draws one slot in one of three ways: coming into view, just selected, or at rest. A cell
    // that loses its selection falls into the last case and jumps back to its settled frame with
    // the smaller portrait.
    void reloadOptionCell(int position, bool selectionChanged = false) {
        Widget& slot = widget(slotNames[position - 1]);
        // A slot without a suspect stays empty in its place, so that the grid keeps its rows and the others stand
        // where they came into view.
        if (position > static_cast<int>(_data.optionTable.size())) return emptySlot(slot, true);
        slot.setVisible(true);
        Widget& cell = slot.widget("pnl_cell");
        cell.setVisible(true);
        const Suspect suspect = suspectAt(position);
        const bool selected = position == _data.curOption;
        cell.label("lbl_name").setText(suspect.name);
        cell.image("img_avatar")
            .setPicture(Asset::getRoleHead(suspect.photo))
            .setScale(selected ? portraitSelected : portraitNormal);
        cell.widget("img_choose").setVisible(selected);
        Button& choose = cell.button("btn_choose");
        // Hidden at each redraw; showChoose brings it back when the cell's animation has ended.
        choose.setVisible(false);
        // The caption differs once a choice is on record, as the button then reopens the outcome
        // instead of sending a choice.
        choose.setText(L(_data.state.option != 0 ? 1209 : 110186));
        const Timeline timeline = Timeline::load("Tower_cell");
        // True only while the suspects appear, for once all are shown `_index` is -1 and matches
        // no position.
        if (position == _index) {
            cell.run(timeline.play({.to = appearEnd, .onLastFrame = [this, position] {
                                        // Concerns a stage entered again after a choice: the
                                        // suspect chosen then gets the button without a tap.
                                        if (position == _data.curOption) showChoose(position);
                                    }}));
            dialogueBubble(slot.widget("pnl_dialogue"), suspect, true);
        } else if (selectionChanged && selected) {
            // The sweep button gives way as soon as a suspect is selected, and returns with the
            // next showStage or showEntry.
            widget("btn_sweep").setVisible(false);
            cell.run(timeline.play(
                {.from = selectFrom, .to = selectEnd, .onLastFrame = [this, position] { showChoose(position); }}));
        } else {
            timeline.showFrame(cell, appearEnd);
            if (selected && _index == allShown) showChoose(position);
        }
    }

    /// A selection animation that ends after the selection moved on, or after a choice went out, shows nothing.
    void showChoose(int position) {
        if (position != _data.curOption || _isChoosing) return;
        widget(slotNames[position - 1]).button("btn_choose").setVisible(true);
    }

    /// A suspect talks, one random line after another, until a choose button is pressed.
    void dialogueBubble(Widget& bubble, const Suspect& suspect, bool isFirstTurn) {
        // Ends a loop still running on this bubble, so that two of them never write to the same
        // label.
        bubble.stopAllActions();
        bubble.label("lbl_dialogue").setText({});
        // Only a suspect coming into view sets the flag; later turns merely read it. When
        // btnChoose clears it, each bubble finishes its current line and disappears at its next
        // turn.
        if (isFirstTurn) _bubblesTalk = true;
        const std::vector<std::string> lines = Strings::split(suspect.dialogue_1, ";");
        if (!_bubblesTalk || lines.empty()) return void(bubble.setVisible(false));
        bubble.setVisible(true);
        const std::string& line = lines[Random::shared().between(0, static_cast<Int>(lines.size()) - 1)];
        // The line is typed out, stays for two seconds and is hidden, then the method calls itself
        // for another. The suspect is captured by value, as the caller's object is gone by the
        // time these callbacks run.
        SpyActionController::typeOut(bubble, line, true, [this, &bubble, suspect] {
            bubble.run(sequence(delay(bubbleSeconds), hide(),
                                call([this, &bubble, suspect] { dialogueBubble(bubble, suspect, false); })));
        });
    }

    void touchOption(int position) {
        // setIndex opens the touch area of all five slots, empty ones included, so the range check
        // keeps an empty slot from reaching suspectAt.
        if (_index != allShown || position > static_cast<int>(_data.optionTable.size())) return;
        Music::playEffect(Sound::baseButton);
        // After a choice is on record the selection is fixed: a tap on another suspect only names
        // the one chosen.
        if (_data.state.option != 0) {
            if (position != _data.state.option) Message::show(L(110161, {suspectAt(_data.state.option).name}));
            return;
        }
        if (position == _data.curOption) return;
        _data.curOption = position;
        // All slots are redrawn, since one suspect gains the selection and another may lose it.
        for (int slot = 1; slot <= slotCount; ++slot) reloadOptionCell(slot, true);
    }

    void btnChoose(int position) {
        if (_isChoosing) return;
        _bubblesTalk = false;
        // A copy, because refreshStageData replaces the table of suspects before the outcome is
        // shown.
        const Suspect suspect = suspectAt(position);
        // The choice is already on record, so its outcome opens again without a second request.
        // The reply is empty then, so a win reopened this way has no rewards to list.
        if (position == _data.state.option) return optionConfirm(Value::map(), suspect);
        holdChoice(true);
        send(
            "SpyAction_Choose", {{"option", position}, {"map", _data.curStage}},
            [this, suspect](const Value& reply) {
                holdChoice(false);
                // Fetches the recorded result that optionConfirm decides by, and closes the
                // suspects to taps again. curStage is not renewed here, so the lookup is for the
                // stage the choice was made in, even if the shared data has moved on; onReturn
                // later notices the difference.
                refreshStageData();
                optionConfirm(reply, suspect);
            },
            [this](const Value& refusal) { choiceFailed(refusal); });
    }

    /// One choice a stage: from the press until its answer, no suspect takes a tap and no choose button a press.
    void holdChoice(bool isHeld) {
        _isChoosing = isHeld;
        // Releasing the hold does not open the taps again. The caller settles that, with
        // setIndex(allShown) after a failure or by loading the stage anew.
        if (isHeld) setIndex(0);
        for (const std::string_view slot : slotNames) widget(slot).button("btn_choose").setEnabled(!isHeld);
    }

    /// A refused choice leaves the stage as it was. A lost one may have reached the server, so the stage is read anew
    /// before anyone may be named again.
    void choiceFailed(const Value& refusal) {
        const auto release = [this] {
            holdChoice(false);
            setIndex(allShown);
        };
        // A present value means that the server answered and refused; an empty one means that no
        // answer came. If the second request below fails as well, the screen is released as it
        // stands.
        if (refusal.isPresent()) return release();
        send(
            "SpyAction_GetInfo", Value::map(),
            [this] {
                // Must come before the redraw, because showChoose shows no button while a choice
                // is being held.
                holdChoice(false);
                refreshData();
                refreshUI();
            },
            release);
    }

    static Value suspectRecord(const Suspect& suspect) {
        return {{"name", suspect.name},
                {"photo", suspect.photo},
                {"dialogue_1", suspect.dialogue_1},
                {"dialogue_2", suspect.dialogue_2}};
    }

    // Chooses the popup from the recorded type of the stage, so the record has to be loaded before
    // this is called. A win takes its rewards from the reply, whereas a fight or a question takes
    // them from the outcome row.
    void optionConfirm(const Value& reply, const Suspect& suspect) {
        const SpyActionState::Stage& state = _data.state;
        // Once all stages are passed, the result counts as a pass whatever type the record holds.
        const Int kind = SpyActionData.isAllPass ? SpyActionState::TYPE_PASS : state.type;
        // Looked up by the realOption of the record, not by the position that was pressed.
        const Row outcome = SpyActionController::getOptionResult(state.map, state.realOption);
        const Value role = suspectRecord(suspect);
        switch (kind) {
        case SpyActionState::TYPE_PASS:
            open("SpyActionWin",
                 {.param = {{"scoreGot", reply["scoreGot"]},
                            {"extraRewardList", reply["extraRewardList"]},
                            {"rewardList", reply["rewardList"]}},
                  .extparam = {{"type", SpyActionState::TYPE_PASS}, {"stage", _data.curStage}, {"role", role}}});
            break;
        case SpyActionState::TYPE_FIGHT:
            open("SpyActionFight",
                 {.param = {{"code", outcome.id()},
                            {"map", outcome["map"]},
                            {"reward", Goods::toList(SpyActionController::getReward(outcome, "extraReward"))}},
                  .extparam = role});
            break;
        case SpyActionState::TYPE_GUESS:
            open("SpyActionGuess",
                 {.param = {{"questionNum", state.questionNum},
                            {"question", Value::listOf(state.question)},
                            {"reward", Goods::toList(SpyActionController::getReward(outcome, "extraReward"))},
                            {"map", outcome["map"]}},
                  .extparam = role});
            break;
        default:
            // Any other type counts as a loss. The image stays until showStage hides it for the
            // next stage.
            widget("img_lost").setVisible(true);
            open("SpyActionLose", {.param = {{"type", SpyActionState::TYPE_FAIL}, {"stage", _data.curStage}}});
        }
    }

    void onReturn() {
        if (SpyActionData.isAllPass) open("SpyActionLose", {.param = {{"type", SpyActionState::TYPE_ALLPASS}}});
        // Kept before refreshData overwrites it, as the comparison below needs the stage that was
        // on screen.
        const Int stage = _data.curStage;
        refreshData();
        // A stage left for later stays as it stands. The entry comes back from the server, also after a sweep, which
        // leaves it with other counts, score and ranks.
        if (_data.curStage == stage && stage != 0) return;
        // If stage 3 was on screen and the data now says 3, nothing is redrawn; if it says 4,
        // stage 4 is drawn at once; if it says 0, the server is asked first and the entry drawn
        // from its answer.
        if (_data.curStage != 0) return refreshUI();
        send("SpyAction_GetInfo", Value::map(), [this] {
            refreshData();
            refreshUI();
        });
    }

    // ---- The buttons

    void btnStartOrReset() {
        // Start and reset share this handler. The data is copied before the redraw, which takes
        // the stage to show from that copy.
        const auto started = [this] {
            GuideManager::count();
            refreshData();
            refreshUI();
            Global::UIPushNotice(Notice::SPYACTION_CHALLENGE_TIMES_CHANGE);
        };
        // A challenge left is used without asking. Only when none is left is a reset offered, with
        // its price to confirm, and without either a message is all that happens.
        if (_data.challengeTimes > 0) return send("SpyAction_Start", Value::map(), started);
        if (_data.resetTimes > 0) {
            confirm(L(110176), L(110177, {SpyActionState::RESET_PRICE}),
                    whileAlive([this, started] { send("SpyAction_Reset", Value::map(), started); }));
            return;
        }
        Message::show(L(17023));
    }

    void btnSweep() {
        if (!Unlock::isSpyActionSweep()) return;
        // A sweep needs a record of an earlier run, so a missing or empty one ends here with a
        // message.
        if (!SpyActionData.spyActionRecord || SpyActionData.spyActionRecord.empty())
            return void(Message::show(L(111448)));
        const auto sweep = [this] {
            send("SpyAction_Sweep", Value::map(), [this](const Value& reply) {
                open("SweepAll", {.param = {{"spyScoreList", reply["rewardList"]}}});
                // This screen listens to the notice itself: its onReturn reads the counts, score
                // and ranks anew.
                Global::UIPushNotice(Notice::SPYACTION_RETURN);
            });
        };
        // The price is confirmed only at the entry, with no challenge left and a reset to spend.
        // In a running stage, or with a challenge left, the request goes out at once.
        if (_data.curStage == 0 && _data.challengeTimes == 0 && _data.resetTimes > 0)
            confirm(L(111449), L(111450, {SpyActionState::RESET_PRICE}), whileAlive(sweep));
        else
            sweep();
    }

    /// What the screen shows, as it was when it last read the state.
    struct Shown {
        Int curStage = 0, score = 0, curTopStage = 0, challengeTimes = 0, resetTimes = 0;
        std::vector<Suspect> optionTable;
        SpyActionController::Stinger spyStinger;
        SpyActionState::Stage state;
        // The suspect selected on screen, 0 for none. It can run ahead of `state.option`, which
        // holds the choice on record.
        Int curOption = 0;
    };
    Shown _data;
    // 0 before the first suspect, then the position of the one coming into view, and allShown once
    // taps count.
    int _index = 0;
    // `_isChoosing` holds from the press until the choice is answered or its failure dealt with,
    // and blocks a second press meanwhile.
    bool _bubblesTalk = false, _isChoosing = false;
};

const ScreenEntry<SpyAction> entry{"SpyAction", {.layout = "Tower", .banner = true, .footer = false}};

} // namespace

void SpyActionScreen::btnExchange(const Value& target) {
    ShopsLead::btnSpyActionShop(target);
}

// Makes the shop reachable by name from elsewhere, with the sought item handed on as the target;
// the button on the screen passes none.
const GoToEntry toSpyStore{"SpyAction:btnExchange", [](const Value& sought) { SpyActionScreen::btnExchange(sought); }};

} // namespace sortie
