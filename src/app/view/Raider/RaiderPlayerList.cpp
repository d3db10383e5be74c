/*
 * Lists up to three opponents to raid for the fragment whose code the screen is opened with. The
 * opponents are not in the parameter: refreshData copies them from RaiderData and sorts them, and
 * refreshUI fills the fixed rows, so the request for them has to be answered first. From a row the
 * player can fight, and either sweep the opponent or look at their card. A sweep ends in a notice
 * that this screen also hears itself, and it closes once a fragment has been taken.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/RaiderController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/data/RaiderData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/PlayerCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int targetRows = 3, planesShown = 2;

/// How an opponent's chance of dropping the fragment is shown.
struct ChanceClass {
    Int rate, text;
    std::string_view badge;
};
constexpr ChanceClass chanceClasses[] = {{RaiderState::ROB_DROP_LOW_RATE, 9000, "Image_di"},
                                         {RaiderState::ROB_DROP_MID_RATE, 9001, "Image_jiaodi"},
                                         {RaiderState::ROB_DROP_BETTER_RATE, 9002, "Image_jiaogao"},
                                         {RaiderState::ROB_DROP_HIGH_RATE, 9003, "Image_gao"}};

void showChance(Widget& cell, Int rate) {
    // Rows are refilled on refresh, so the old text is cleared first; a rate that matches no class
    // leaves the label empty and the four badges hidden.
    cell.label("lbl_rate").setText("");
    for (const ChanceClass& chance : chanceClasses) {
        cell.widget(chance.badge).setVisible(chance.rate == rate);
        if (chance.rate == rate) cell.label("lbl_rate").setText(L(chance.text));
    }
}

void showPlanes(Widget& cell, const Value& planes) {
    for (int position = 1; position <= planesShown; ++position) {
        const Row kind = SQL::getPlane(planes[position]["code"]);
        Widget& holder = cell.widget("pnl_plane" + std::to_string(position));
        // planes is read from 1, and an entry with no known plane hides its holder, so a row can
        // show none, one or two.
        holder.setVisible(bool(kind));
        if (kind) PlaneCell::in(holder, PlaneCell::TYPE_7).refreshCell(kind, planes[position]);
    }
}

/// The opponents who hold one missing fragment.
class RaiderPlayerList final : public Screen {
    void controlRegister() override {
        onTap("btn_refresh", [this] { btnRefresh(); });
        onTap("btn_formation", [this] { open("FormationMain"); });
    }

    void noticeRegister() override {
        refreshOn({Notice::UPDATE_HOMECITY_INFO});
        on(Notice::RAIDER_PLAYERLIST_RESET_BUTTON_STATE, [this] { unlockRefresh(); });
        on(Notice::RAIDER_SWEEP_FINISH, [this](const Value& sweep) {
            const auto tookFragment = [](const Value& raid) { return raid["robSuccess"].toInt() == 1; };
            // RaiderWin pushes this notice with no value when a fragment was won, which closes the
            // screen. A sweep brings its results: 0, 0, 1 closes it, while all zeros leave it open
            // for another try.
            if (!sweep || std::ranges::any_of(sweep["robResultList"], tookFragment)) close();
        });
    }

    void addGuide() override {
        if (!_opponents.empty()) addStepUI("Btn_fight", "pnl_cell1/btn_fight");
    }

    void btnClose() override {
        if (GuideManager::getDialogName() == name() && GuideManager::getUIName() == "guide_btn_close")
            GuideManager::count();
        close();
    }

    void refreshData() override {
        _opponents.clear();
        // A slot without an opponent is skipped, so _opponents may hold fewer than three, and
        // after sorting a row number doesn't tell which slot it came from.
        for (const auto& slot : {RaiderData.highFighter, RaiderData.midFighter, RaiderData.lowFighter})
            if (slot) _opponents.push_back(*slot);
        Sort::by(_opponents, SortController::raiderPlayerListSortList, [](const RaidOpponent& opponent) {
            return Value{{"isRobot", opponent.isRobot}, {"force", opponent.force}};
        });
    }

    void refreshUI() override {
        ItemCell::in(widget("pnl_fragment")).show({fragmentCode(), TOOL_TYPE::ZBSP, 0});
        showGradeName(label("lbl_fragment"), SQL::getEquipFragment(fragmentCode()));
        for (int row = 1; row <= targetRows; ++row) {
            Widget& cell = widget("pnl_cell" + std::to_string(row));
            // Hidden rows are not filled, which keeps row - 1 within the vector: with two
            // opponents, row 3 is hidden and left alone.
            cell.setVisible(row <= std::ssize(_opponents));
            if (cell.visible()) showOpponent(cell, _opponents[row - 1]);
        }
    }

    void showOpponent(Widget& cell, const RaidOpponent& opponent) {
        cell.label("lbl_name").setText(PlayerText::name(opponent.name));
        cell.label("lbl_force").setText(opponent.force);
        cell.label("lbl_cost").setText(RaiderData.ROB_ENERGY_COST);
        showChance(cell, opponent.rate);
        showPlanes(cell, opponent.planes);

        // The sweep and card buttons exclude each other: a robot other than the player can be
        // swept, anybody else has the card button.
        const bool canSweep = opponent.isRobot && opponent.uid.toText() != PlayerData.uid;
        const Int raids = RaiderController::getCanSweepTimes();
        cell.button("btn_sweep").setText(raids > 0 ? L(9017, {raids}) : L(9018)).setVisible(canSweep);
        cell.button("btn_card").setVisible(!canSweep);
        // The handlers take their own uid, because a refresh clears _opponents and would leave a
        // reference to the opponent dangling.
        const Value uid = opponent.uid;
        onTap(cell.button("btn_fight"), [this, uid] { BattleManager.enterRaider(uid, fragmentCode(), false); });
        onTap(cell.button("btn_sweep"), [this, uid] { btnSweep(uid); });
        onTap(cell.button("btn_card"), Sound::windowOpen, [uid] { PlayerController::openPlayerCard(uid); });
    }

    void btnSweep(const Value& uid) {
        if (!Unlock::isFiveSweep()) return;
        const Value raid{{"fid", uid}, {"code", fragmentCode()}, {"isSweep", true}};
        send("Raider_FightBegin", raid, [this, raid](const Value& reply) {
            Value sweep{{"robResultList", reply["robResultList"]}, {"updateItems", reply["updateItems"]}};
            open("SweepAll", {.param = sweep.merge(raid)});
            // Comes after SweepAll is opened, since the notice may close this screen.
            Global::UIPushNotice(Notice::RAIDER_SWEEP_FINISH, sweep);
        });
    }

    void btnRefresh() {
        const auto showTargets = [this] {
            refresh();
            unlockRefresh();
        };
        // Disabled until an answer comes, so that taps can't pile up requests; both callbacks
        // enable it again, or the button would stay dead.
        widget("btn_refresh").setTouchEnabled(false);
        send("Raider_GetList", {{"equipFragmentCode", fragmentCode()}}, showTargets, [this] { unlockRefresh(); });
    }

    void unlockRefresh() { widget("btn_refresh").setTouchEnabled(true); }
    Int fragmentCode() const { return _param["equipFragmentCode"].toInt(); }

    std::vector<RaidOpponent> _opponents;
};

const ScreenEntry<RaiderPlayerList> entry{"RaiderPlayerList",
                                          {.layout = "raider_playerlist",
                                           .banner = true,
                                           .footer = false,
                                           .background = Background::common,
                                           .chatButton = false}};

} // namespace
} // namespace sortie
