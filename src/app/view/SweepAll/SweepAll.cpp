/*
 * Plays back a list of settled fights. On entering, the results are read once and a timed sequence
 * adds one row after another, each landing and then pushing the earlier ones up. Along the way the
 * drop goal, if there is one, is counted up inside `_extparam`, which the way-back button reads at
 * the end. After the last row the screen may be closed, and the animated rows are then replaced by
 * a plain scrolling list of all results.
 */
#include "app/controller/MarqueeController.h"
#include "app/controller/PlayerController.h"
#include "app/data/BesiegeData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/SweepAll/SweepResults.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr std::size_t ITEMS_SHOWN = 3;
constexpr int ROWS_STANDING = 3;
constexpr double STEP_SECONDS = 0.25, SETTLE_SECONDS = 0.1;
/// Lifts one or two rows to the top of the list.
constexpr float SHORT_LIST_LIFT = 105;
constexpr float EFFECT_SCALE = 2;
constexpr int ARROW_LAST_FRAME = 30;
constexpr Int BAG_PLANE_FRAGMENTS = 4;

std::string nameInGradeColor(Int code) {
    const Row item = BagController::getItemRecordFromAllTblByCodeType(code).row;
    return MarqueeController::getColorString(item["grade"].toInt(), item["name"].toText());
}

void fillRow(Widget& row, const SweepResult& result) {
    row.label("lbl_times").setText(result.title);
    row.label("lbl_exp").setText(result.exp);
    row.label("lbl_gold").setText(result.gold);
    row.widget("lbl_expCaption").setVisible(!result.isSpyStage);
    row.widget("img_gold").setVisible(!result.isSpyStage);
    // A row has room for the first three goods only; the goal still counts those left out.
    const auto shownEnd = result.items.begin() + std::min(result.items.size(), ITEMS_SHOWN);
    showRewards(row.widget("pnl_items"), std::vector(result.items.begin(), shownEnd));
}

/// The results of fights that were settled without a battle, revealed one by one. `_param` holds a list for
/// `readSweepResults`. `_extparam` is the drop goal {`dropId`, `curNum`, `needNum`, `from`}, if the player is after
/// one.
class SweepAll final : public Screen {
    void controlRegister() override {
        onTap("btn_confirm", [this] { btnClose(); });
        onTap("panel_bg", [this] { btnClose(); });
    }

    void onEnter() override {
        _results = readSweepResults(_param);
        if (hasGoal()) showGoal();
        std::vector<Action> steps;
        // Each step adds a row and waits 0.25 s. With four results the rows come at 0, 0.25, 0.5
        // and 0.75 s, `finish` runs at 1 s and the full list replaces them at 1.25 s.
        for (int number = 1; number <= loopNum(); ++number)
            steps.push_back(sequence(call([this, number] { addRow(number); }), delay(STEP_SECONDS)));
        run(sequence(sequence(steps), call([this] { finish(); }), delay(STEP_SECONDS),
                     call([this] { showFullList(); })));
    }

    void btnClose() override {
        // Confirm and background taps both end here, so neither can cut the reveal short, nor
        // close the screen while a siege trigger is set.
        if (!_isFinished || BesiegeData.isTrigger) return;
        Global::UIPushNotice(Notice::SWEEP_SUCCESSFUN);
        close();
    }

    int loopNum() const { return static_cast<int>(_results.size()); }
    bool hasGoal() const { return _extparam["needNum"].optInt().has_value(); }

    void showOutcome(std::string_view markup) {
        // The goal and the fragment message share this one label, so the later call wins.
        widget("pnl_result").setVisible(true);
        setMarkup("lbl_result", markup);
    }

    void showGoal() {
        showOutcome(
            L(111162, {nameInGradeColor(_extparam["dropId"].toInt()), _extparam["curNum"], _extparam["needNum"]}));
    }

    // ---- The reveal. Rows count from 1, and are tagged with their number.

    void addRow(int number) {
        Widget& rows = widget("pnl_reveal");
        // Adding row 4 removes row 1. For the first three rows the tag asked for is 0 or less,
        // which no row has.
        rows.removeChildByTag(number - ROWS_STANDING);
        Widget& row = rows.addChild(widget("lsv_results").instantiate("pnl_cell"));
        fillRow(row, _results[number - 1]);
        // Under the rows before it, so that it grows in without covering them.
        row.setTag(number).setLocalOrder(-number).setAnchor({0.5, 0}).setPosition(rows.width() / 2, 0);
        row.setOpacity(0).setScale(1.5);
        // The row lands after 0.3 s, shrinking from 1.5 times its size, and then moves up for 0.1
        // s. `makeRoom` reads the tag while this sequence is being built, so `setTag` has to come
        // first.
        row.run(sequence(together(fadeIn(0.15), scaleTo(0.2, 1.2f)), scaleTo(SETTLE_SECONDS, 1), makeRoom(row)));
        Music::playEffect("storeRefresh");
        TaskCodeHelp::createPuEffect(widget("pnl_effect"), "varnel_saodang", {.scale = EFFECT_SCALE});

        // Held back until the last row, so that the outcome does not appear before its fight. With
        // a goal set, the goal text written below replaces it.
        if (const std::optional<Goods> fragment = raidedFragment(_param); fragment && number == loopNum())
            showOutcome(L(110817, {nameInGradeColor(fragment->code)}));
        if (hasGoal()) countTowardsGoal(_results[number - 1]);
    }

    /// Moves a row that has landed out of the way of the next, and those before it with it, so that it never slides
    /// over them.
    Action makeRoom(const Widget& row) {
        // With three or more rows the lift is 0 and the last row stays where it landed. With two,
        // the first rises by its height plus 105 and the second by 105, which leaves them stacked.
        // A single row skips the early return and rises by its height plus 105.
        const int number = row.tag();
        const float lift = loopNum() < ROWS_STANDING ? SHORT_LIST_LIFT : 0;
        if (number == loopNum() && number > 1) return moveBy(SETTLE_SECONDS, {0, lift});
        const float rise = row.height() + lift;
        // Captures the number and not the row. The earlier rows are looked up when the move
        // starts, since some may have been removed by then.
        return together(moveBy(SETTLE_SECONDS, {0, rise}), call([this, number, rise] {
                            for (Node* earlier : widget("pnl_reveal").children()) {
                                if (earlier->tag() < number) earlier->run(moveBy(SETTLE_SECONDS, {0, rise}));
                            }
                        }));
    }

    void countTowardsGoal(const SweepResult& result) {
        for (const Goods& item : result.items) {
            // Adds to the stored goal itself: with 3 of 10 and a fight that gave 2, the text
            // becomes 5 of 10 and the next row starts from 5.
            if (item.code == _extparam["dropId"].toInt()) _extparam.add("curNum", item.num);
        }
        showGoal();
    }

    void finish() {
        _isFinished = true;
        button("btn_confirm").setVisible(true);
        // Runs after all rows have been counted, so `curNum` is final when the button's text and
        // target are chosen.
        if (_extparam["from"]) offerWayBack(_extparam["from"].toText());
        if (PlayerController::takeLevelUp()) open("LevelUp");
    }

    void offerWayBack(const std::string& from) {
        // Only a player who came from `PlaneTrain` and has reached the needed number is sent to
        // the bag; otherwise the button reopens the screen named in `from`.
        const bool canCompose = from == "PlaneTrain" && _extparam["curNum"].toInt() >= _extparam["needNum"].toInt();
        playTimeline({.to = ARROW_LAST_FRAME, .loop = true});
        button("btn_back").setText(L(canCompose ? 111287 : 111163)).setVisible(true);
        onTap("btn_back", Sound::windowOpen,
              [this, from, canCompose] { canCompose ? open("BagMain", {.param = BAG_PLANE_FRAGMENTS}) : open(from); });
    }

    void showFullList() {
        ChapterController::raisePendingAlarm(layout());
        // The reveal keeps only the last few rows, so the full list takes over to let the player
        // scroll through all of them.
        widget("pnl_reveal").removeAllChildren();
        fillList("lsv_results", _results, fillRow).scrollToEnd();
    }

    std::vector<SweepResult> _results;
    bool _isFinished = false;
};

const ScreenEntry<SweepAll> entry{"SweepAll", {.layout = "RaiderSweep", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
