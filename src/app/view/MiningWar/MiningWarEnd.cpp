/*
 * Plays the end of a mining-war fight. It compares the values from before the fight, still in
 * MiningWarData, with those after it in `_param`, so everything has to be drawn before
 * MININGWAR_OVER goes out: on that notice the war's main screen applies the result to the same
 * data. onEnter therefore fills in all the values first and then starts the timeline, whose last
 * frame sends the notice. The counters of a win hang from the stage's scene and not from this
 * screen, so they are hidden and removed separately.
 */
#include "app/controller/MiningController.h"
#include "app/controller/MiningWarController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Music.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/MiningWarViews.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace MiningWarController;

// Has to differ from GAIN_COUNTER_TAG, since both counters are children of the same scene and are
// found by tag.
constexpr int STORE_COUNTER_TAG = 98889;
constexpr int maxStars = 3;
constexpr double frame = 1 / 24.;
// The store bar stands still for 1.5 s, long enough for the stars to land, and has grown to its
// new length at 2.5 s.
constexpr double openingDelay = 0.1, barWait = 1.5, barGrowth = 1;
/// Below this much attack vitality left, the loss shown is the real one.
constexpr Int lowVitality = 10;
constexpr float sideShift = 200;

/// The capacity of the player's unlocked sub-mines of a kind, and what they hold.
struct OwnMines {
    Int capacity = 0;
    Int stock = 0;
};

OwnMines ownMines(Int kind) {
    OwnMines own;
    const Rows rows = SQL::getMining(kind);
    const auto subMines = MiningData.miningData.byType.find(kind);
    // A kind without rows or without sub-mines gives zeros. The check also has to come before
    // rows.front(), which needs at least one row.
    if (rows.empty() || subMines == MiningData.miningData.byType.end()) return own;
    for (const auto& [position, state] : subMines->second) {
        if (!state.isUnlocked) continue;
        // Each capacity is worked out from the kind's first row together with the sub-mine's own
        // state, so sub-mines of one kind may add different amounts.
        own.capacity += SubMine::from(rows.front(), state).inventory;
        own.stock += state.tempReward;
    }
    return own;
}

/// The end of a mining-war fight: stars, the score, the attack vitality, and on a win the goods robbed flowing into
/// the raid store. `_param` is the fight's result. Once its opening has played, or once it is closed before that, it
/// tells the war's screens about the fight, exactly once.
class MiningWarEnd final : public Screen {
    void controlRegister() override {
        onTap("btn_report", Sound::baseButton, [this] { openReport(); });
        // Its OK goes on with the raid rather than closing a window, and sounds like it.
        onTap("btn_close", Sound::baseButton, [this] { btnClose(); });
    }

    void onEnter() override {
        Music::playEffect("battleWin");
        _isWin = _param["isWin"].toInt() == 1;
        // Kept within 0 to 3 because the number also goes into the config name in showVitality. It
        // has to be set before the show methods run.
        _stars = std::clamp<Int>(_param["curStar"].toInt(), 0, maxStars);
        showResult();
        showScore();
        showVitality();
        if (_isWin) showGoods();
        after(openingDelay, [this] {
            playTimeline({.onLastFrame = [this] { pushOver(); }});
            runStars();
        });
    }

    void btnClose() override {
        Node& scene = stage().scene();
        // Closing the screen would leave these behind, as they are not its children.
        scene.removeChildByTag(GAIN_COUNTER_TAG);
        scene.removeChildByTag(STORE_COUNTER_TAG);
        pushOver();
        Music::playMusic("homeCity");
        close();
    }

    /// The two counters stand above every screen, so they step aside while the statistics are read over this one.
    void openReport() {
        Screen* report = open("BattleOfflineReport", {.param = _param["process"]});
        // If the report does not open, the counters stay visible, for no exit would bring them
        // back.
        if (!report) return;
        showCounters(false);
        report->whenExited(whileAlive([this] { showCounters(true); }));
    }

    void showCounters(bool shown) {
        // After a loss showGoods has not run, so there may be no counter to find.
        for (int tag : {GAIN_COUNTER_TAG, STORE_COUNTER_TAG})
            if (Node* counter = stage().scene().childByTag(tag)) counter->setVisible(shown);
    }

    void pushOver() {
        if (_told) return;
        // Set before the notice goes out, so that a listener whose work leads back here does not
        // cause a second one.
        _told = true;
        Global::UIPushNotice(Notice::MININGWAR_OVER, _param);
    }

    void showResult() {
        for (const char* name : {"img_lose_bg", "img_lose"}) widget(name).setVisible(!_isWin);
        widget("img_win").setVisible(_isWin);
        for (const char* name : {"pnl_star", "img_starMark", "img_redbar", "pnl_goods"})
            widget(name).setVisible(_isWin);
        Label& reason = label("lbl_reason");
        reason.setVisible(_isWin && _stars > 0);
        // Three stars take 100481, two take 100482 and one takes 100483. Without stars the label
        // is hidden and needs no text.
        if (_stars > 0) reason.setText(L(_stars >= 3 ? 100481 : _stars == 2 ? 100482 : 100483));
        for (int star = 1; star <= maxStars; ++star) widget(fmt::format("img_star{}", star)).setVisible(_stars >= star);
    }

    void showScore() {
        // The old score is the stored one, which the notice has not yet led to being changed. From
        // 1200 to 1185 the change is -15, shown in red with the down arrow.
        const Int old = MiningWarData.miningWarExData.score, now = _param["mScore"].toInt(), delta = now - old;
        label("lbl_oldScore").setText(old);
        std::string marker;
        if (old >= MiningWarData.config("maxScore"))
            marker = " " + L(111409);
        else if (old <= MiningWarData.config("minScore"))
            marker = " " + L(111410);
        label("lbl_newScore").setText(std::to_string(now) + marker);
        // A negative number brings its own sign; only a gain needs one put in front.
        label("lbl_change")
            .setText(delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta))
            .setTextColor(delta > 0 ? Colors::pure_green : Colors::report_red);
        widget("img_up").setVisible(delta >= 0);
        widget("img_down").setVisible(delta < 0);
    }

    void showVitality() {
        label("lbl_vpCaption").setText(L(111401));
        // Both values count what is spent, so the later one is normally the higher.
        const Int before = calcAVP(MiningWarData.aVP, MiningWarData.lastATime);
        const Int after = _param["miningWarData"]["aVP"].toInt();
        Label& was = label("lbl_before");
        was.setText(fmt::format("{}%", 100 - before));
        setUiColor(before, was);
        Label& is = label("lbl_after");
        is.setText(fmt::format("{}%", 100 - after));
        setUiColor(after, is);
        // With 95 spent before and 100 after, only 5 were left, so the loss shown is 5. With 10 or
        // more left it is the config's value for the stars won, such as star2VP for two.
        const Int loss = 100 - before < lowVitality
                             ? after - before
                             : static_cast<Int>(MiningWarData.config(fmt::format("star{}VP", _stars)));
        label("lbl_loss").setText(fmt::format("-{}%", loss));
    }

    /// The robbed goods join the raid store, which holds at most the kind's mine capacity times its factor.
    void showGoods() {
        const Value& goods = _param["getItem"];
        const Int kind = goods["type"].toInt(), num = goods["num"].toInt();
        showUpdateMiningWin(widget("pnl_anchor1"), num);
        image("img_item").setPicture(Asset::getItem84Icon(SQL::getItem(goods["code"])["picture"]));
        const OwnMines own = ownMines(kind);
        const Int room = floorToInt(static_cast<double>(own.capacity) * MiningWarData.config("exResource"));
        const Int before = MiningWarData.miningWarExData.amountOf(kind);
        // What does not fit is cut off: 900 held and 300 robbed with room for 1000 give 1000. The
        // first counter still shows the full 300.
        const Int after = std::min(before + num, room);
        bar("bar_mine").setPercent(percentOf(own.stock, own.capacity));
        label("lbl_mine").setText(L(111328, {own.stock, own.capacity}));
        ProgressBar& store = bar("bar_store");
        store.setPercent(percentOf(before, room));
        label("lbl_storeMax").setText("/" + std::to_string(room));
        showUpdateMiningWin(widget("pnl_anchor2"), after, before, STORE_COUNTER_TAG);
        const double from = percentOf(before, room), to = percentOf(after, room);
        // The action runs on the bar that it refers to, so the reference stays good for as long as
        // the action lives.
        store.run(sequence(delay(barWait), tween(barGrowth, [&store, from, to](float done) {
                               store.setPercent(from + (to - from) * done);
                           })));
        // Stores the capped total, not the gain, and only after the old amount has been read for
        // the bar and the counter.
        MiningWarController::setRobbedAmount(kind, after);
    }

    // ---- The stars' arrival

    void runStars() {
        Widget& stars = widget("pnl_star");
        TaskCodeHelp::createPuEffect(widget("pnl_box"), "varnel_baoxiang", {.scale = 60});
        const auto star = [this](int n) -> Widget& { return widget(fmt::format("img_star{}", n)); };
        const auto shine = [star](int n) { TaskCodeHelp::runPlistAni(star(n), "jungong2", 20, 12, {.loops = 1}); };
        // The helpers are captured by copy because they run from the sequence, after runStars has
        // returned.
        const auto land = [this, star, shine](int n) {
            if (_stars < n) return;
            Music::playEffect("starGot");
            TaskCodeHelp::createPuEffect(star(n), "varnel_keyan", {.scale = 2});
            if (n < maxStars) shine(n + 1);
        };
        // At 24 frames a second the first shine comes at frame 5 and the stars land at frames 10,
        // 14 and 20. The sides part right after the third, about 0.83 s in. A star that was not
        // won keeps its time slot but lands without sound or effect.
        stars.run(sequence({delay(5 * frame), call([shine] { shine(1); }), delay(5 * frame), call([land] { land(1); }),
                            delay(4 * frame), call([land] { land(2); }), delay(6 * frame), call([land] { land(3); }),
                            call([this] { spreadSides(); })}));
    }

    void spreadSides() {
        Widget& left = widget("pnl_left");
        Widget& right = widget("pnl_right");
        for (Widget* side : {&left, &right}) TaskCodeHelp::createPuEffect(*side, "varnel_jisha");
        // The moves are relative, so running this a second time would push the panels another 200
        // units apart on each side.
        left.run(moveBy(0.2, {-sideShift, 0}));
        right.run(moveBy(0.2, {sideShift, 0}));
        TaskCodeHelp::createPuEffect(widget("pnl_title"), "varnel_winlizi", {.scale = 3});
        TaskCodeHelp::createPuEffect(widget("pnl_title"), "varnel_chuxian", {.scale = 3});
    }

    // `_told` is what keeps the timeline's last frame and btnClose from both sending the notice.
    bool _isWin = false, _told = false;
    Int _stars = 0;
};

const ScreenEntry<MiningWarEnd> entry{"MiningWarEnd", {.layout = "MiningWin", .popup = true}};

} // namespace
} // namespace sortie
