#include "app/battle/BattleManager.h"
#include "app/controller/WorldBossController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/ServerCalendar.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Store/ShopsLead.h"
#include "app/view/common/WinController.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int drainSteps = 10;
constexpr double drainStepSeconds = 0.1;
constexpr int drainTag = 5301;
constexpr Int secondsPerDay = 86400;

/// "1d 02:03:04", or "02:03:04" below a day.
std::string limitText(Int seconds) {
    const Int days = seconds / secondsPerDay;
    const std::string clock = Clock::formatTime1(static_cast<double>(seconds % secondsPerDay));
    return days > 0 ? std::to_string(days) + L(13211) + clock : clock;
}

/// The boss that all players of the server fight during the day: its health, its time limit, the player's free and paid
/// fights, and the rewards of a kill. The hub opens it once `WorldBoss_GetInfo` has filled `WorldBossData`.
class WorldBoss final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(15016), L(20007));
        onTap("btn_fight", Sound::baseButton, [this] { btnFight(); });
        onTap("btn_reward", Sound::windowOpen, [this] { open("WorldBossRewardCheck"); });
        onTap("btn_exchange", Sound::baseButton, [] { ShopsLead::btnBossShop(); });
        onTap("btn_rank", Sound::baseButton,
              [this] { send("WorldBoss_GetUserRankList", Value::map(), [this] { open("WorldBossRank"); }); });
        onTap("btn_formation", Sound::baseButton, [this] { open("FormationMain"); });
    }

    void noticeRegister() override {
        refreshOn({Notice::WORLDBOSS_FIGHTEND_SUCCESS, Notice::WORLDBOSS_FIGHTEND_SUCCESS2});
        on(Notice::WORLDBOSS_FIGHTBUY_SUCCESS, [this] {
            WorldBossController::forgetLastHarm();
            refresh();
        });
        // Left open through the night, the boss comes back at the opening hour as it would to a screen opened then.
        refreshOnChange([] { return std::to_string(WorldBossController::isClosedHour()); });
    }

    void onEnter() override {
        refresh();
        WorldBossController::forgetLastHarm();
        playTimeline({});
    }

    void addGuide() override { addStepUI("Btn_fight", "btn_fight"); }

    void onExit() override { stopTickers(); }

    void refreshData() override { _record = WorldBossController::getBossRow(WorldBossData.boss.lv); }

    void refreshUI() override {
        stopTickers();
        const WorldBossRecord& boss = WorldBossData.boss;
        const Int hp = _record["hp"].toInt();
        _secondsLeft = WorldBossController::getLimitSecondsLeft();
        _base = hp > 0 ? static_cast<double>(boss.harm - WorldBossData.lastBossHarm) / hp * 100 : 0;
        bar("bar_hp").setPercent(std::clamp(100 - _base, 0.0, 100.0));
        label("lbl_hp").setText(std::to_string(std::max<Int>(0, hp - boss.harm)) + "/" + std::to_string(hp));
        if (WorldBossController::isClosedHour()) {
            showClosed();
        } else {
            everySecond([this] { tick(); });
            if (boss.isDead())
                showDead(hp);
            else
                showAlive();
            refreshFights();
        }
        refreshBoss();
    }

    /// From 22:00 the boss waits for the next morning.
    void showClosed() {
        button("btn_fight").setEnabled(false);
        label("lbl_limit").setVisible(false);
        label("lbl_start").setVisible(true);
        widget("pnl_times").setVisible(false);
        label("lbl_recover").setVisible(false);
    }

    void showAlive() {
        button("btn_fight").setEnabled(true);
        button("btn_fight").setVisible(true);
        label("lbl_limit").setText(L(15009, {limitText(std::max<Int>(0, _secondsLeft))})).setVisible(_secondsLeft > 0);
        label("lbl_start").setVisible(false);
        drainLastFight();
    }

    void showDead(Int hp) {
        label("lbl_start").setVisible(true);
        label("lbl_limit").setVisible(false);
        bar("bar_hp").setPercent(0);
        label("lbl_hp").setText("0/" + std::to_string(hp));
        button("btn_fight").setVisible(false);
    }

    /// The bar loses the last fight's damage in one second.
    void drainLastFight() {
        const Int harm = WorldBossData.lastBossHarm;
        const Int hp = _record["hp"].toInt();
        if (harm < 0 || hp <= 0) return;
        auto drained = std::make_shared<double>(0);
        const auto step = [this, drained, harm, hp] {
            *drained += static_cast<double>(harm) / drainSteps;
            bar("bar_hp").setPercent(std::clamp(100 - _base - *drained / hp * 100, 0.0, 100.0));
        };
        bar("bar_hp").run(repeat(sequence(delay(drainStepSeconds), call(step)), drainSteps), drainTag);
    }

    void refreshFights() {
        const Int left = WorldBossData.bossFightTimes;
        label("lbl_times").setText(L(15019, {WorldBossState::FREE_FIGHTS_PER_DAY}));
        label("lbl_left").setText(left);
        const bool hasFree = left > 0;
        label("lbl_fight").setVisible(hasFree);
        widget("pnl_times").setVisible(hasFree);
        widget("pnl_price").setVisible(!hasFree);
        label("lbl_recover").setVisible(!hasFree);
        Clock::removeTimeFun(recoveryKey);
        if (hasFree) return;
        label("lbl_price").setText(WorldBossController::getPaidFightCost(WorldBossData.bossDiamFightTimes));
        Clock::addTimeFun(
            recoveryKey, [this] { tickRecovery(); }, life());
        tickRecovery();
    }

    /// Asks the server once for each moment from which the count runs, however often it still answers 0 fights.
    void tickRecovery() {
        const double left = WorldBossController::getRecoverySecondsLeft();
        // At the end the wait reads nought, not the last second shown: after a break that was hours before.
        label("lbl_recover").setText(L(110205, {Clock::formatTime1(std::max(left, 0.0))}));
        // The clock here can run up to a second ahead of the server's (a reply sets it between two ticks), so the
        // server is asked a second after the wait ends, when the fight is surely due there too.
        if (left > -1) return;
        Clock::removeTimeFun(recoveryKey);
        if (_askedForRecordTime == WorldBossData.lastRecordBossTime) return;
        _askedForRecordTime = WorldBossData.lastRecordBossTime;
        send("WorldBoss_GetInfo", Value::map(), [this] { refresh(); });
    }

    void tick() {
        if (WorldBossController::isClosedHour()) {
            stopEverySecond();
            label("lbl_limit").setVisible(false);
            label("lbl_start").setVisible(true);
            button("btn_fight").setEnabled(false);
        } else if (_secondsLeft > 0) {
            // A second is counted off, unless the server clock has jumped past it (a reply after a break in the
            // background).
            _secondsLeft = std::max<Int>(0, std::min(_secondsLeft - 1, WorldBossController::getLimitSecondsLeft()));
            const bool alive = !WorldBossData.boss.isDead();
            if (alive) button("btn_fight").setVisible(true);
            label("lbl_limit").setText(L(15009, {limitText(_secondsLeft)})).setVisible(alive);
            label("lbl_start").setVisible(!alive);
        } else {
            label("lbl_limit").setVisible(false);
            label("lbl_start").setVisible(false);
        }
    }

    void refreshBoss() {
        label("lbl_lv").setText(WorldBossData.boss.lv);
        const std::string& killer = WorldBossData.boss.lastKiller;
        label("lbl_killer").setText(killer.empty() ? L(110378) : PlayerText::name(killer));
        for (const std::string& triple : Strings::split(_record["killRewards"].toText(), ";")) {
            const std::vector<Int> goods = Strings::splitInts(triple);
            if (goods.size() < 3) continue;
            if (goods[0] == ATTR_CODE::DIAMOND) label("lbl_diamond").setText("×" + std::to_string(goods[2]));
            if (goods[0] == ATTR_CODE::BOSSCOIN) label("lbl_coin").setText("×" + std::to_string(goods[2]));
        }
        const Row plane = _record["puppet"] ? SQL::getPlane(_record["code"]) : Row{};
        label("lbl_name").setText(plane["name"].toText());
        WinController::addPlaneModelToPanel(widget("pnl_model"), plane ? SQL::getPuppet(plane["puppet"]).id() : 0,
                                            {.centred = true});
    }

    void btnFight() {
        Widget& fight = button("btn_fight");
        fight.setTouchEnabled(false);
        const Int bossId = _record.id();
        // A refusal leaves the button dead until the screen is opened again.
        send("WorldBoss_GetInfo", Value::map(), [this, bossId] {
            button("btn_fight").setTouchEnabled(true);
            // Shot down by others meanwhile: the screen shows it, and there is nothing to fight.
            if (WorldBossData.boss.isDead()) return refresh();
            BattleManager.enterWorldBoss(bossId);
        });
    }

    void stopTickers() {
        stopEverySecond();
        Clock::removeTimeFun(recoveryKey);
        bar("bar_hp").stopAction(drainTag);
    }

    static constexpr std::string_view recoveryKey = "WorldBossRecovery";
    Row _record;
    Int _secondsLeft = 0;
    double _base = 0;
    Int _askedForRecordTime = -1;
};

const ScreenEntry<WorldBoss> entry{"WorldBoss", {.layout = "WorldBoss_0", .banner = true, .footer = false}};

} // namespace
} // namespace sortie
