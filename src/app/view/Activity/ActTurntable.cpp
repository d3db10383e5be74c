/*
 * Draws a hub page where the player spends draws on a wheel of prizes. Entering loads the prizes
 * once, and refreshes then update only their won marks and the draws left. A draw sends a request,
 * turns the wheel to the prize named in the reply, shows the items, and ends in endDraw, which a
 * failed request reaches directly. Idle turning, dragging and landing all move the same widget, so
 * each stops the motion before it. From request to endDraw, _banNotice holds back redraws set off
 * by data notices.
 */
#include "app/controller/WheelLanding.h"
#include "app/db/SQL.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr int positions = 8;
// Shared by the idle turn and the landing, so that stopping this one tag halts whichever is
// running.
constexpr int wheelMotion = 987;
constexpr double idleTurnSeconds = 32;
// In degrees either way. One of eight sectors spans 360 / 8 = 45, half of it 22.5, and 170 / 8 =
// 21.25 stays 1.25 short of that.
constexpr float landingSpread = 170.0f / positions;
constexpr double landingPause = 0.5;
// The state in "timesGot" that makes timesAlert pass over a goal.
constexpr Int claimedGoal = -2;
constexpr Int helpRow = 25;
/// How far the wheel may grow on a tall screen; its pictures are drawn that much larger.
constexpr float largestWheel = 1.5f;
constexpr Int rechargeGoals[] = {GoalData::RECHARGE_ID, GoalData::RECHARGE_EQUAL, GoalData::RECHARGE_COST};

/// A prize of the wheel.
struct Prize {
    Int serial = 0;
    Goods reward;
    bool isShine = false;
    bool isGot = false;
};

/// Clockwise degrees of a point around the wheel's centre.
float clockwiseAngle(Vec2 offset) {
    // atan2 gives -180 to 180 counterclockwise, which is brought to 0 to 360 and then reversed. An
    // offset of (0, -1) gives -90, then 270, then 90. The result is above 0 and at most 360.
    const double counter = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
    return static_cast<float>(360 - (counter < 0 ? counter + 360 : counter));
}

/// Eight prizes on a turning wheel. Each draw lands on a prize not won before, which then stays marked.
class ActTurntable final : public ActivityPage {
    /// The wheel grows with a tall screen, up to the size its pictures are drawn for, rather than leaving a band
    /// under it.
    void initWidget() override { fitWheel(1.0f, largestWheel); }

    void controlRegister() override {
        onTap("btn_recharge", Sound::windowOpen, [this] { open("Recharge"); });
        onTap("btn_lottery1", Sound::baseButton, [this] { btnLottery(); });
        bindHelp("btn_help", Sound::windowOpen, L(111221), helpRow);
        // This layout names the help glyph otherwise, so it is set turning here.
        TaskCodeHelp::runHelpAni(widget("Image_74"), name());
        Global::addTouchDrag(wheel(), {.onDrop =
                                           [this](Vec2) {
                                               // Cleared so that the next grab records a new
                                               // starting point; the idle turn goes on from where
                                               // the wheel was let go.
                                               _dragging = false;
                                               idleSpin();
                                           },
                                       .onDrag = [this](Vec2 point) { follow(point); },
                                       .holdTicks = 0,
                                       .dragScale = 1});
    }

    void noticeRegister() override {
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            // During a draw the notice is dropped, not queued, since a redraw would mark the won
            // prize before the wheel has landed. endDraw makes up for it with its own refresh.
            if (!_banNotice && _node && changed.has(*_node)) refresh();
        });
    }

    void onEnter() override {
        _node = getCurAct(showId(), "LotteryWithoutReplacement");
        _prizes.clear();
        for (const auto& [key, row] : getActDetail(_node).entries())
            _prizes.push_back(
                {.serial = key.toInt(), .reward = Goods::from(row["reward"]), .isShine = row["isShine"] == 1});
        // Sorting comes before the cut, so the lowest eight serials stay. A prize's index plus one
        // is its position on the wheel, for the panels and the landing alike.
        std::ranges::stable_sort(_prizes, {}, &Prize::serial);
        if (_prizes.size() > positions) _prizes.resize(positions);
        showTitle("img_actname");
        showGoals();
        refresh();
        showCountdown("lbl_acttime", _node);
        idleSpin();
    }

    void refreshData() override {
        const Value& state = getActData(_node);
        // A prize counts as won when its serial is a key in "rewardGot", whatever value is held
        // there.
        for (Prize& prize : _prizes) prize.isGot = state["rewardGot"].has(std::to_string(prize.serial));
        _leftTimes = state["lotteryTimes"].toInt();
    }

    void refreshUI() override {
        label("lbl_time").setText(L(111151, {_leftTimes}));
        for (int position = 1; position <= positions; ++position) {
            Widget& panel = widget(fmt::format("pnl_reward{}", position));
            const bool exists = position <= std::ssize(_prizes);
            panel.setVisible(exists);
            if (!exists) continue;
            const Prize& prize = _prizes[position - 1];
            ItemCell::in(panel.widget("img_item")).show(prize.reward, {.count = ""});
            panel.label("lbl_itemname").setText(fmt::format("{} x {}", itemName(prize.reward), prize.reward.num));
            panel.widget("img_get").setVisible(prize.isGot);
            panel.widget("pnl_shine").setVisible(prize.isShine && !prize.isGot);
        }
    }

    /// The first two goals that give draws, and the recharge button when recharging is one of them.
    void showGoals() {
        std::vector<std::pair<std::string, Int>> goals;
        bool recharges = false;
        // The recharge button depends on every goal of every node, though the text names just two.
        for (const Int node : getEffectiveLeafActs(_node, "LotteryTimesGetOnce")) {
            for (const auto& [key, goal] : getActDetail(node).entries()) {
                const Int type = goal["type"].toInt();
                recharges = recharges || std::ranges::find(rechargeGoals, type) != std::end(rechargeGoals);
                goals.emplace_back(type == GoalData::LOGIN_DAYS ? L(111220) : getGoalDes(type, goal["condition"]),
                                   goal["addTimes"].toInt());
            }
        }
        // Pads to two entries and never shortens, so that both reads below are valid. With a
        // single goal, the second reads as a backslash and 0.
        goals.resize(std::max<std::size_t>(goals.size(), 2), {"\\", 0});
        label("lbl_tips").setText(L(111219, {goals[0].first, goals[0].second, goals[1].first, goals[1].second}));
        widget("btn_recharge").setVisible(recharges);
    }

    void idleSpin() {
        wheel().stopAction(wheelMotion);
        wheel().run(forever(sequence(rotateBy(idleTurnSeconds, -360), call([](Node& node) {
                                         // Brings the angle back into 0 to 360 after each turn, so
                                         // it does not grow until a float loses precision. fmod
                                         // keeps the sign, hence the added 360: from 10, a turn
                                         // ends at -350, which becomes 10 again.
                                         node.setRotation(
                                             std::fmod(std::fmod(node.rotation(), 360.0f) + 360.0f, 360.0f));
                                     }))),
                    wheelMotion);
    }

    void follow(Vec2 point) {
        const float angle = clockwiseAngle(point - wheel().position());
        // The first move of a drag records where the wheel and the finger stood, and later moves
        // are measured from there.
        if (!_dragging) {
            wheel().stopAction(wheelMotion);
            _dragging = true;
            _lastAngle = wheel().rotation();
            _beginAngle = angle;
        }
        // A wheel at 30 grabbed at 100 stands at 50 once the finger is at 120. On the first move
        // the difference is 0, so the wheel does not jump.
        wheel().setRotation(angle - _beginAngle + _lastAngle);
    }

    void btnLottery() {
        const bool anyLeft = std::ranges::any_of(_prizes, [](const Prize& prize) { return !prize.isGot; });
        // Comes before the check of draws left, so a player who has won everything is not told how
        // to earn more. An empty prize list ends here too.
        if (!anyLeft) return void(Message::show(L(111195)));
        if (_leftTimes < 1) return timesAlert();
        _banNotice = true;
        MaskLayer::addon(layout());
        send(
            "Activity_LotteryWithoutReplacement", {{"actId", _node}},
            [this](const Value& reply) {
                // A serial that is not on the wheel lands on position 1, so the items in the reply
                // are still shown and the draw still ends.
                const auto won = std::ranges::find(_prizes, reply["lotterySerial"].toInt(), &Prize::serial);
                land(won == _prizes.end() ? 1 : static_cast<int>(won - _prizes.begin()) + 1, reply["addItems"]);
            },
            [this] { endDraw(); });
    }

    void land(int position, const Value& items) {
        const auto offset = static_cast<float>(Random::shared().real(-landingSpread, landingSpread));
        const WheelLanding::Plan plan = WheelLanding::plan(wheel().rotation(), position, positions, offset);
        wheel().stopAction(wheelMotion);
        wheel().setRotation(plan.start);
        // The two legs add up to plan.turn: the first speeds up over all but plan.rest, and the
        // second slows down over that remainder.
        wheel().run(sequence(rotateBy(plan.speedingSeconds, plan.turn - plan.rest).eased(Ease::QuadIn),
                             rotateBy(plan.slowingSeconds, plan.rest).eased(Ease::QuadOut), delay(landingPause),
                             call([this, items] {
                                 // The draw ends through this callback, and whileAlive keeps it
                                 // from touching a page that has been closed.
                                 SpecialEffects::showItemGot(items, whileAlive([this] { endDraw(); }), true);
                             })),
                    wheelMotion);
    }

    // A refused or lost draw ends here as well, so that the page works on.
    void endDraw() {
        // Called directly, so _banNotice does not block it; it picks up the new won mark and the
        // draws left.
        refresh();
        idleSpin();
        _banNotice = false;
        MaskLayer::remove(layout());
    }

    void timesAlert() {
        for (const Int node : getEffectiveLeafActs(_node, "LotteryTimesGetOnce")) {
            for (const auto& [key, state] : getActData(node)["timesGot"].entries()) {
                // The first goal not yet claimed decides the alert, and every path below returns.
                if (state.toInt() == claimedGoal) continue;
                const Value& goal = getActDetail(node)[key.toText()];
                const std::string text = L(notDrawedYet() ? 111227 : 111228,
                                           {getGoalDes(goal["type"].toInt(), goal["condition"]), goal["addTimes"]});
                const Value skipId = SQL::getGoalDes(goal["type"])["skipId"];
                // Without a skip target there is nowhere to send the player, so the alert has no
                // button for going there.
                if (skipId.toText().empty()) return void(alert({.alertTitle = L(29032), .alertContent = text}));
                const std::optional<GoTo> target = TaskCodeHelp::initSkipFunc(skipId);
                return void(alert({.alertType = AlertType::TWO,
                                   .alertTitle = L(29032),
                                   .alertContent = text,
                                   .yesBtnTitle = L(1407),
                                   .cancelBtnTitle = L(12070),
                                   .yesCallback = [target] {
                                       if (target && target->skipFunc) target->skipFunc();
                                   }}));
            }
        }
        // Reached when every listed goal is claimed, or when none is listed.
        alert({.alertTitle = L(29032), .alertContent = L(111229)});
    }

    bool notDrawedYet() const { return std::ranges::none_of(_prizes, &Prize::isGot); }

    // The widget that turns, while fitWheel scales "pnl_wheel".
    Widget& wheel() { return widget("img_turntable"); }

    ActId _node;
    std::vector<Prize> _prizes;
    Int _leftTimes = 0;
    bool _banNotice = false, _dragging = false;
    // The wheel's rotation and the finger's angle at the moment of the grab, meaningful while
    // _dragging is set.
    float _lastAngle = 0, _beginAngle = 0;
};

const ScreenEntry<ActTurntable> entry{"ActTurntable", {.layout = "Act_Turntable"}};

} // namespace
} // namespace sortie
