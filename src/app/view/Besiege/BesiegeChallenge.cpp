/*
 * The popup works on copies of the selected enemy taken from BesiegeData and draws its health, the
 * orders held and the price of a hard attack. A one-second tick drives what changes with time
 * alone: the countdown, the enemy's escape and the two special windows. A tap on an attack passes
 * checks for defeat, escape and orders before the battle opens, and too few orders lead to the
 * purchase popup instead. The end of a battle and a purchase of orders arrive as notices that
 * reload the copies, so nothing here subtracts health or orders itself.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/BagController.h"
#include "app/controller/BesiegeController.h"
#include "app/controller/RaiderController.h"
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/lib/Colors.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Screen.h"
#include "app/view/Buy/Purchase.h"

#include <algorithm>

namespace sortie {
namespace {

/// Hard attacks cost one order less in the half-cost hours.
constexpr Int hardCost = 2, halfHardCost = 1;
/// The count of orders is shown against the day's allowance, even when more are held.
constexpr Int dailyOrders = 10;

Color windowColor(bool isActive) {
    return isActive ? Colors::lightgreen : Colors::name;
}

/// The attack on the enemy that `Besiege_PreFight` has just selected: a normal or a hard attack, or buying orders.
class BesiegeChallenge final : public Screen {
    void controlRegister() override {
        onTap("bt_fight", Sound::baseButton, [this] { btnFight(BesiegeState::ATTACK_NORMAL); });
        onTap("bt_fightHard", Sound::baseButton, [this] { btnFight(BesiegeState::ATTACK_HARD); });
        onTap("Button_fight_1", Sound::baseButton, [this] { btnBuy(); });
    }

    void noticeRegister() override {
        on(Notice::BESIEGE_BATTLE_END_EVENT, [this] { afterFight(); });
        on(Notice::BUY_BESIEGE_SUCCESS, [this] { refresh(); });
    }

    void initText() override {
        label("tx_half").setText(L(110257, {BesiegeState::HALF_COST_TIME.from, BesiegeState::HALF_COST_TIME.until}) +
                                 "\n" + L(110258));
        label("txt_double")
            .setText(L(110257, {BesiegeState::DOUBLE_HONOR_TIME.from, BesiegeState::DOUBLE_HONOR_TIME.until}) + "\n" +
                     L(110259));
    }

    // The copies are loaded first because the enemy's picture and the first tick read them. The
    // closing refreshUI runs after the timer has started, so that it can stop the timer for an
    // enemy already at 0 health.
    void onEnter() override {
        refreshData();
        showEnemy();
        tick();
        everySecond([this] { tick(); });
        refreshUI();
    }

    void addGuide() override { addStepUI("Btn_fight", "bt_fight"); }

    void refreshData() override {
        _entry = BesiegeData.curSelectedData;
        _orders = BesiegeData.besiegeEnemyTimes;
        // Without enemy data the team keeps its previous value, so a reload leaves the full health
        // as it was.
        if (BesiegeData.curEnemyData) _team = BesiegeData.curEnemyData->teamInfo;
    }

    void showEnemy() {
        image("img_plane").setPicture(BagController::getGoodsIconPathByType(_team.puppet, "plane"));
        label("lbl_name").setText(_team.name).setColor(RaiderController::getColorByEquipGrade(_team.grade));
        label("lbl_level").setText(_team.level);
    }

    bool isAlive() const { return _entry.restHp != 0; }

    void refreshUI() override {
        // 2500 left of 10000 gives 25 percent. A full health of 0 gives an empty bar instead of a
        // division by zero.
        bar("bar_hp").setPercent(_team.hp > 0 ? std::clamp(_entry.restHp * 100.0 / _team.hp, 0.0, 100.0) : 0);
        label("lbl_blood").setText(std::to_string(_entry.restHp) + "/" + std::to_string(_team.hp));
        label("lbl_times_daily").setText(std::to_string(_orders) + "/" + std::to_string(dailyOrders));
        label("tx_half").setColor(windowColor(_window.isHalfCost));
        label("lbl_cost_hard").setText(_costHard).setColor(windowColor(_window.isHalfCost));
        widget("tx_half_0").setVisible(_window.isHalfCost);
        label("txt_double").setColor(windowColor(_window.isDoubleHonor));
        widget("pnl_win").setVisible(!isAlive());
        // A defeated enemy needs no countdown, and a tick that ran on could still mark it as fled.
        if (!isAlive()) stopTicking();
        widget("lbl_time").setVisible(isAlive() && !_isFlee);
        widget("txt_time").setVisible(isAlive());
        label("txt_time").setText(_isFlee ? L(110210) : L(110264)).setColor(_isFlee ? Colors::red : Colors::name);
        for (const char* name : {"bt_fight", "bt_fightHard"}) button(name).setBright(isAlive() && !_isFlee);
    }

    void tick() {
        const Int seconds = BesiegeController::getRestSeconds(_entry);
        label("lbl_time").setText(ExWord::timeConvert2(seconds));
        // The flag lets this branch run once, and nothing on this screen sets it back. It is set
        // before refreshUI, which reads it to hide the countdown, redden the text and dim the
        // buttons.
        if (seconds == 0 && !_isFlee) {
            _isFlee = true;
            stopTicking();
            refreshUI();
        }
        const BesiegeController::SpecialTime now = BesiegeController::getSpecialTimeState();
        // The screen is redrawn only when a window opens or closes, not every second. The price
        // changes before the redraw because refreshUI prints it.
        if (now.isHalfCost != _window.isHalfCost || now.isDoubleHonor != _window.isDoubleHonor) {
            _window = now;
            _costHard = now.isHalfCost ? halfHardCost : hardCost;
            refreshUI();
        }
    }

    void stopTicking() { stopEverySecond(); }

    void btnFight(Int type) {
        if (!isAlive()) return void(Message::show(L(80037)));
        if (_isFlee) return void(Message::show(L(110210)));
        // With one order left, a hard attack at cost 2 opens the purchase, while at the half cost
        // of 1 it goes ahead. A normal attack costs 1 at any hour.
        if (_orders < (type == BesiegeState::ATTACK_HARD ? _costHard : 1)) return btnBuy();
        BattleManager.enterBesiege({{"id", _entry.fromUid}, {"type", type}});
    }

    void btnBuy() {
        const std::vector<StoreRow> rows = StoreController::getItemFromTempByLocation(STORE_TYPE::WGZL);
        if (rows.empty()) return diagnostic("the store has no besiege orders");
        open("BuyEnsure", {.data = Purchase{rows.front()}});
    }

    /// The finder of an enemy that still flies is asked, after each fight, to share it until it is shared.
    void afterFight() {
        refresh();
        // These checks read the entry, so the refresh has to come before them.
        if (!isAlive() || !_entry.isOwn() || _entry.isShare) return;
        confirm(L(110252), L(110253), [] { Requests::send("Besiege_Share", Value::map()); });
    }

    BesiegeEntry _entry;
    BesiegeTeam::Summary _team;
    Int _orders = 0;
    Int _costHard = hardCost;
    bool _isFlee = false;
    BesiegeController::SpecialTime _window;
};

const ScreenEntry<BesiegeChallenge> entry{"BesiegeChallenge", {.layout = "besiegeChallenge", .popup = true}};

} // namespace
} // namespace sortie
