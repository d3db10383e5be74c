/*
 * Shows one arena opponent and starts either a real fight or a batch of sweeps against them. Both
 * paths pass through the same energy check, which opens the purchase screen when not even one
 * fight can be paid for. A fight hands the opponent's uid to the battle and closes the card, while
 * a sweep keeps the card open and reshapes the reply for the result screen.
 */
#include "app/battle/BattleManager.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/view/PVP/ArenaRows.h"
#include "app/view/common/PlaneCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int energyPerFight = 2, mostSweeps = 5;

// Whole fights that the current energy pays for, capped at five: 7 energy gives 7 / 2 = 3, 1 gives
// 0 and 20 gives 5.
Int affordableSweeps() {
    return std::min(mostSweeps, PlayerData.energy / energyPerFight);
}

Value sweepResults(const Value& reply) {
    Value gifts = Value::list();
    for (const Value& sweep : reply["rewordList"]) {
        // The reply carries the two currencies as bare amounts, so they get their codes here;
        // openItem is passed on as it came.
        const Goods coins{ATTR_CODE::ARENA_COIN, TOOL_TYPE::ATTR, sweep["arenaCoin"].toInt()};
        const Goods exploit{ATTR_CODE::EXPLOIT, TOOL_TYPE::ATTR, sweep["exploit"].toInt()};
        gifts.push({{"gold", sweep["gotGold"]},
                    {"exp", sweep["gotExp"]},
                    {"rewordItem", Value::list({coins.toValue(), exploit.toValue(), sweep["openItem"]})}});
    }
    return {{"giftList", gifts}};
}

/// An arena opponent's card. `_extparam` says whether they rank below the player, and so can be swept.
class PvpFight final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_fight", [this] { fight(); });
        onTap("btn_sweepOnce", [this] { sweep(1); });
        onTap("btn_sweepMany", [this] {
            // The count is taken at the tap, not from the button's text. A count of 0 is stopped
            // by the energy check in sweep, so no request for zero sweeps goes out.
            if (Unlock::isFightFiveTimes()) sweep(affordableSweeps());
        });
    }

    void noticeRegister() override { refreshOn({Notice::UPDATE_HOMECITY_INFO}); }
    void addGuide() override { addStepUI("Btn_fight", "btn_fight"); }

    void refreshUI() override {
        const ArenaFighter opponent = ArenaFighter::from(_param);
        showArenaFighter(widget("pnl_opponent"), opponent);
        label("lbl_value").setText(opponent.player.force);
        if (opponent.planes) Plane6Cells::in(widget("pnl_planes")).refreshCells(Plane6Cells::lineUpOf(opponent.planes));
        button("btn_sweepOnce").setEnabled(bool(_extparam));
        button("btn_sweepMany").setText(L(9017, {affordableSweeps()})).setEnabled(bool(_extparam));
    }

    bool hasEnergyOrOffersIt() {
        if (affordableSweeps() < 1) open("BuySpy");
        return affordableSweeps() >= 1;
    }

    void fight() {
        if (!hasEnergyOrOffersIt()) return;
        BattleManager.enterPVP(_param["uid"], {}, ArenaState::FIGHT_CHALLENGE);
        close();
    }

    void sweep(Int times) {
        if (!hasEnergyOrOffersIt()) return;
        send("Arena_FightBegin", {{"type", ArenaState::FIGHT_SWEEP}, {"fid", _param["uid"]}, {"times", times}},
             [this](const Value& reply) { open("SweepAll", {.param = sweepResults(reply)}); });
    }
};

const ScreenEntry<PvpFight> entry{"PvpFight", {.layout = "pvp_fight", .popup = true}};

} // namespace
} // namespace sortie
