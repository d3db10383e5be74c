/*
 * Shows the result of a won fight and leads on to the next one, by a tap or by itself. Entering
 * resets the widgets, fills them from the server's reply and runs one tagged action, which drops
 * the stars, raises the experience bar and only then enables the buttons. While
 * `WarData.autoFight` is on, that action ends in the same method as the Next button. Closing and
 * going on both pass through `leave`, which hands a plane won over to the windows that show it
 * afterwards.
 */
#include "app/battle/ResultModes.h"
#include "app/controller/WarController.h"
#include "app/controller/WarLimitController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/WarControllerViews.h"

#include <fmt/format.h>

#include <algorithm>

namespace sortie {
namespace {

constexpr std::size_t REWARDS_SHOWN = 4;
constexpr double FRAME = 1.0 / 24;
constexpr double ENTRY_DELAY = 0.1, FIRST_STAR_DELAY = 8 * FRAME, STAR_PAUSE = 5 * FRAME;
constexpr double SECONDS_PER_PERCENT = 0.01, AUTO_FIGHT_PAUSE = 3;
constexpr float STAR_DROP_SCALE = 3;
constexpr int REVEAL_TAG = 1101;
/// How many rows of a lesson each way out covers.
constexpr Int LESSON_ROWS_TO_CITY = 3, LESSON_ROWS_TO_NEXT_FIGHT = 4;

// Exp 50 of a needed 200 gives 25. A level whose needed exp reads as 0 gives 0, not a division by
// zero.
double expPercent(Int exp, Int level) {
    const double needed = SQL::getLevel(level)["exp"].toDouble();
    // A share of the bar: numbers beyond it would raise the bar for ages, with the buttons waiting for the end.
    return needed > 0 ? std::clamp(double(exp) / needed * 100, 0.0, 100.0) : 0;
}

/// The result of a won wave or elite stage, and the link that chains fights while auto fight is on. `_param` is
/// {`parentData`, `servData`}, and `_extparam` a `ChapterWinMode`.
class ChapterWin final : public Screen {
    void controlRegister() override {
        for (const char* closeButton : {"btn_closePaired", "btn_closeLone"})
            onTap(closeButton, Sound::windowClose, [this] { closeByButton(); });
        onTap("btn_next", [this] { btnNext(); });
        onTap("btn_report", Sound::windowOpen, [this] { open("BattleOfflineReport", {.param = result()["process"]}); });
    }

    void noticeRegister() override {
        on(Notice::REMOVE_AUTOFIGHT, [this] { refreshButtons(); });
    }

    // The order matters: `refresh` may switch auto fight off, and `reveal` looks at that flag
    // while it builds its steps, before the first of them runs.
    void onEnter() override {
        Music::playEffect("battleWin");
        resetFrameAni();
        refresh();
        // This step only starts the timeline. The reveal goes on beside it, so `animationEnded`
        // marks the end of the timeline, not of the stars and the bar.
        const Action animate = call([this] { playTimeline({.onLastFrame = [this] { animationEnded(); }}); });
        run(sequence(delay(ENTRY_DELAY), animate, reveal()), REVEAL_TAG);
        addGuide();
    }

    void reEnter() override { onEnter(); }

    void resetFrameAni() override {
        // Steps left from an earlier showing would otherwise drop old stars, or go on to the next
        // fight, in the middle of the new reveal.
        stopAction(REVEAL_TAG);
        playTimeline({.to = 0});
        Timeline::load("ChapterWin").showFrame(*this, 0);
        WarController::removeAutoFightUI(*this);
    }

    void addGuide() override {
        addStepUI("Btn_close", isNextOffered() ? "btn_closePaired" : "btn_closeLone");
        addStepUI("Btn_next", "btn_next");
    }

    // ---- The fight and the stage after it

    const Value& result() const { return _param["servData"]; }
    Int code() const { return _param["parentData"]["code"].toInt(); }
    bool isElite() const { return _extparam == Value(ChapterWinMode::DUNGEON); }
    // Counts on `PlayerData` holding the level after the win by the time the screen opens.
    bool hasLevelChanged() const { return result()["oldLv"].toInt() != PlayerData.lv; }

    const StageRecord& stageOf(Int stageCode) const {
        return WarController::getStage(isElite() ? StageRecord::ELITE : StageRecord::NORMAL, stageCode);
    }
    /// Without a row after the last stage.
    const StageRecord& nextInfo() const { return stageOf(stageOf(code()).row["nextCode"].toInt()); }

    static bool isEliteOpen(const StageRecord& stage) {
        const Row frontier = SQL::getInstanceWave(WarData.highestInstanceCode);
        return WarController::isOpenEliteSec(stage.code, stage.map, stage.section, frontier).open;
    }

    bool isNextOffered() const {
        // After the last wave of a section the next stage lies in another one, so a normal fight
        // offers no Next there. An elite fight asks for a stage on the same map that is open
        // already.
        const StageRecord &won = stageOf(code()), &next = nextInfo();
        if (!next.row) return false;
        return isElite() ? next.map == won.map && isEliteOpen(next) : next.section == won.section;
    }

    // ---- Filling

    void refreshUI() override {
        // Comes first, since the overlay, the buttons and the reveal all go by this flag. The
        // chain ends where no stage follows, or where the level-up window is going to open.
        if (!nextInfo().row || hasLevelChanged()) WarController::setAutoFight(false);
        if (WarData.autoFight) WarController::addAutoFightUI(*this, &widget("pnl_buttons"));
        refreshStars();
        const Value& rewards = result()["rewardList"];
        refreshRewards(rewards.size() > 0 ? *rewards.begin() : Value::none());
        label("lbl_lv").setText(result()["oldLv"].toInt());
        label("lbl_noPass").setText(L(111342, {WarData.curPercent.value_or(0)}));
        bar("bar_exp").setPercent(oldPercent());
        refreshButtons();
        // No way out by button until `wireButtons`. A fade still running from an earlier showing
        // is stopped, or it would bring the buttons back early.
        widget("pnl_buttons").setEnabled(false).setOpacity(0).stopAllActions();
    }

    double oldPercent() const { return expPercent(result()["oldExp"].toInt(), result()["oldLv"].toInt()); }
    Widget& starSlot(Int star) { return widget(fmt::format("pnl_star{}", star)); }

    void refreshStars() {
        for (Int star = 1; star <= WarState::WAVE_STAR_MAX; ++star) {
            Widget& slot = starSlot(star);
            slot.setVisible(false).stopAllActions();
            slot.image("img_silver").setVisible(!isElite());
            slot.image("img_gold").setVisible(isElite());
        }
        widget("pnl_emptyStars").setVisible(!isElite());
        widget("pnl_emptyStarsGold").setVisible(isElite());
        const Int stars = result()["curStar"].toInt();
        label("lbl_reason").setText(L(stars == WarState::WAVE_STAR_MAX ? 100481 : stars == 2 ? 100482 : 100483));
    }

    void refreshRewards(const Value& reward) {
        label("lbl_exp").setText(fmt::format("+{}", reward["gotExp"].toInt()));
        label("lbl_gold").setText(fmt::format("+{}", reward["gotGold"].toInt()));
        std::vector<Goods> items = Goods::parseList(reward["updateItems"]);
        if (items.size() > REWARDS_SHOWN) items.resize(REWARDS_SHOWN);
        showRewards(widget("pnl_items"), items);
        _planeWon.reset();
        for (const Goods& item : items) {
            if (item.type == TOOL_TYPE::PLANE) _planeWon = item;
        }
    }

    /// The chain may go on into another section, where no Next is offered by hand.
    void refreshButtons() {
        // Offered: Next and the paired close. Not offered but in a chain: Next alone. Otherwise
        // the lone close.
        const bool isOffered = isNextOffered();
        button("btn_next").setVisible(isOffered || WarData.autoFight);
        button("btn_closePaired").setVisible(isOffered);
        button("btn_closeLone").setVisible(!isOffered && !WarData.autoFight);
    }

    // ---- The reveal

    Action reveal() {
        std::vector<Action> steps{playEffect("pnl_chestEffect", "varnel_baodian"), delay(FIRST_STAR_DELAY)};
        // A count above the maximum would ask for a slot that `refreshStars` never prepares.
        for (Int star = 1; star <= std::min(result()["curStar"].toInt(), WarState::WAVE_STAR_MAX); ++star)
            steps.push_back(sequence(call([this, star] { markStar(star); }), delay(STAR_PAUSE)));
        steps.push_back(playEffect("pnl_victoryEffect", "varnel_winlizi"));

        const double newPercent = expPercent(PlayerData.exp, PlayerData.lv);
        // A rise fills the bar, then starts again from 0: from 80 to a new 30 takes 0.2 + 0.3
        // seconds. It fills once, however many levels were gained. Both branches end by enabling
        // the buttons, here through the callback of the level-up window.
        if (hasLevelChanged()) {
            steps.push_back(
                sequence(raiseBar(oldPercent(), 100), raiseBar(0, newPercent), call([this] { levelUp(); })));
        } else {
            steps.push_back(sequence(raiseBar(oldPercent(), newPercent), call([this] { wireButtons(); })));
        }
        // The flag is read twice, now and after the pause, because auto fight can be switched off
        // during those 3 seconds. Then the buttons for going on by hand come back.
        if (WarData.autoFight) {
            steps.push_back(delay(AUTO_FIGHT_PAUSE));
            steps.push_back(call([this] { WarData.autoFight ? btnNext() : stopChain(); }));
        }
        return sequence(steps);
    }

    Action playEffect(std::string holder, std::string effect) {
        return call([this, holder, effect] { TaskCodeHelp::createPuEffect(widget(holder), effect); });
    }

    void markStar(Int star) {
        Music::playEffect("starGot");
        // Shrinks from three times its size within the pause that follows, so one star has landed
        // when the next appears.
        starSlot(star).setVisible(true).setScale(STAR_DROP_SCALE).run(scaleTo(STAR_PAUSE, 1).eased(Ease::BackOut));
    }

    Action raiseBar(double from, double to) {
        // From 40 to 65 takes 0.25 seconds. A target below the start gives 0, not a negative time.
        return tween(std::max(0.0, to - from) * SECONDS_PER_PERCENT,
                     [this, from, to](float share) { bar("bar_exp").setPercent(std::lerp(from, to, share)); });
    }

    void levelUp() {
        label("lbl_lv").setText(PlayerData.lv);
        open("LevelUp", {.callback = [this] { wireButtons(); }});
    }

    void wireButtons() { widget("pnl_buttons").setEnabled(true).run(fadeIn(STAR_PAUSE)); }

    void animationEnded() {
        // A changed level brings its own window, and then no guide is checked here. An alarm stays
        // pending while the chain runs.
        if (!hasLevelChanged()) GuideManager::checkShowWithDelay(*this, 0);
        if (!WarData.autoFight) ChapterController::raisePendingAlarm(layout());
    }

    // ---- Ways out

    void closeByButton() {
        // Has to come before `leave`, which empties `_planeWon`: the number of rows depends on it.
        GuideManager::count(false, lessonRowsToMap());
        leave();
        if (WarData.curMapType == WarState::WAR_MAP_TYPE_NORMAL) WarController::checkNormalNewSection({}, code());
    }

    /// A lesson that shows the plane won next passes over it when no plane came, as when the win's first reply was
    /// lost and the stage had been won already by the time it was sent again.
    Int lessonRowsToMap() const {
        const std::string next = GuideManager::getNextDialogName();
        if (next == "MainCity") return LESSON_ROWS_TO_CITY;
        // With a plane, 1 row is counted here, and `revealPlane` counts on once it has been shown.
        return next == "GetPlane" && !_planeWon ? 2 : 1;
    }

    /// The back key.
    void btnClose() override {
        WarController::setAutoFight(false);
        leave();
    }

    /// `afterPlane` runs once the plane won has been shown.
    void leave(Callback afterPlane = {}) {
        close();
        // Taken out of the field, so that a second call can't reveal it again. Without a plane
        // `afterPlane` is dropped, which is why `btnNext` starts the fight itself in that case.
        if (const std::optional<Goods> plane = std::exchange(_planeWon, std::nullopt))
            revealPlane(*plane, std::move(afterPlane));
        Music::playMusic("homeCity");
        WarController::clearReport();
        WarController::updatePlayerCurExpPercent();
        ChapterController::returnToMap(code());
    }

    static void revealPlane(const Goods& plane, Callback afterwards) {
        const Value giftList = Value::list({plane.toValue()});
        const auto revealed = [giftList, afterwards = std::move(afterwards)] {
            SpecialEffects::showItemGot(giftList, afterwards);
            GuideManager::count();
        };
        Dialogs::showDialog("GetPlane", {.param = {{"giftList", giftList}}, .callback = revealed});
    }

    void btnNext() {
        GuideManager::count(false, LESSON_ROWS_TO_NEXT_FIGHT);
        const StageRecord& next = nextInfo();
        if (!mayFight(next)) return stopChain();
        // Holds a reference: the record must stay in place until the fight starts, which may be
        // after the plane's windows.
        Callback fight = [&next] { ChapterController::enterStage(next); };
        if (!isElite()) {
            const auto talk = [fight, wave = next.code] {
                WarController::checkDialogue(fight, 0, wave, WarState::TALK_OPEN_METHOD_1);
            };
            // Wrapped from the inside out, so it runs in reverse: the check for a new section,
            // then the talk, then the fight. `talk` holds a copy of the first `fight`, so giving
            // the variable a new value doesn't make it call itself.
            fight = [talk, won = code()] { WarController::checkNormalNewSection(talk, won); };
        }
        // The next fight would take the screen from the plane won here, which shows first.
        if (_planeWon) return leave(fight);
        fight();
        leave();
    }

    /// Tells the player what stands in the way.
    static bool mayFight(const StageRecord& stage) {
        if (!stage.row) return false;
        const Int limitType = stage.row["limitType"].toInt(), limitNum = stage.row["limitNum"].toInt();
        WarLimitController::checkDialogue(limitType, limitNum);
        if (WarLimitController::isLimit(limitType, limitNum)) return false;
        if (!(stage.isElite() ? isEliteOpen(stage)
                              : WarController::isNormalSectionUnlock(stage.map, stage.section, true)))
            return false;

        // The first obstacle decides the message: too low a level hides a lack of oil. Exactly
        // enough oil will do, and so will one fight left.
        const ChapterController::StageTerms terms = ChapterController::termsOf(stage);
        if (PlayerData.lv < stage.row["lvLimit"].toInt())
            Message::show(L(29031, {stage.row["lvLimit"]}));
        else if (terms.oilCost > PlayerData.oil)
            WarController::showSpecialErrorTips(WarState::WAR_LACK_OIL);
        else if (terms.fightsLeft <= 0)
            Message::show(L(11014));
        else
            return true;
        return false;
    }

    void stopChain() {
        WarController::setAutoFight(false);
        WarController::removeAutoFightUI(*this);
        refreshButtons();
    }

    /// It is revealed once the screen has closed.
    std::optional<Goods> _planeWon;
};

// It shows the tutorial's step by itself, after its animation.
const ScreenEntry<ChapterWin> entry{
    "ChapterWin",
    {.layout = "ChapterWin", .popup = true, .keepAlive = true, .chatButton = false, .showNoCheckGuide = true}};

} // namespace
} // namespace sortie
