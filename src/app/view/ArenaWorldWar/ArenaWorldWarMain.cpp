/*
 * Runs the cross-server arena screen, which shows either the ladder with its opponents or the
 * knockout with its guess list and bracket, as the controller's time windows say. The data lives
 * in ArenaWorldWarData; requests are sent from here, and their callbacks redraw from that shared
 * state instead of passing the reply along. The selected group tab decides which group's finalists
 * and slots are drawn and which group a touch acts on. A refresh sets that tab back to the
 * player's own group, while a tab touch redraws the knockout alone. The entry function at the end
 * checks the activity and the unlock, then fetches the info before the screen opens.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/ActivityController.h"
#include "app/controller/ArenaWorldWarController.h"
#include "app/controller/TacticsController.h"
#include "app/data/ArenaWorldWarData.h"
#include "app/data/BagData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/Store/ShopsLead.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ArenaWorldWarController;

constexpr Int helpRow = 33;
constexpr Int startingSlots = ArenaWorldWarState::STARTING_SLOTS, championSlot = ArenaWorldWarState::CHAMPION_SLOT;
// Slots are numbered through the whole bracket, from the starting slots up to the champion's. From
// 17 on a slot has a name label and, below the champion's, a replay button; 29 and 30 hold the two
// sides of the final.
constexpr Int firstNamedSlot = 17, firstFinalSlot = 29, secondFinalSlot = 30;
constexpr Int tournamentRankIndex = 4;

std::string withServer(const std::string& name, const Value& sid) {
    return L(111402, {PlayerText::name(name), sid.toText()});
}

// The uid is removed from the value made for the cell, not from the player, so callers can go on
// using it for fights and bets.
void showHead(Widget& panel, const PlayerBrief& player) {
    Value head = player.toValue();
    head.erase("uid");
    TaskCodeHelp::createRankPlayerCell(panel, head, tournamentRankIndex);
}

/// The cross-server arena: a group's ladder to climb from Monday to Saturday, and on Sunday the four groups' finals,
/// with the bets before 17:00 and the bracket after. `goArenaWorldWarMain` opens it.
class ArenaWorldWarMain final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, helpRow);
        onTap("btn_refresh", [this] { btnRefresh(); });
        for (Int group = 1; group <= ArenaWorldWarState::GROUP_COUNT; ++group)
            onTap(fmt::format("btn_tab{}", group), Sound::tabSwitch, [this, group] { btnTab(group); });
        for (Int slot = 1; slot <= championSlot; ++slot) {
            // The slot and its choose button lead to the same method, which tells from the window
            // and the holder whether the touch picks a position or looks at a player.
            onTap(fmt::format("pnl_slot{}", slot), [this, slot] { btnSlot(slot); });
            onTap(fmt::format("btn_choose{}", slot), [this, slot] { btnSlot(slot); });
            if (slot >= firstNamedSlot && slot <= secondFinalSlot)
                onTap(fmt::format("btn_replay{}", slot), Sound::none, [this, slot] { btnProcess(slot); });
        }
        // The final's replay is stored under the champion's slot, so both buttons ask for that
        // one. showBracket shows the button on the winner's side only.
        onTap("btn_replayL", Sound::none, [this] { btnProcess(championSlot); });
        onTap("btn_replayR", Sound::none, [this] { btnProcess(championSlot); });
        onTap("btn_formation", [this] { open("FormationMain"); });
        onTap("btn_tactics", [] { TacticsController::openTactics(); });
        onTap("btn_record", [this] {
            send("ArenaWorldWar_getRecord", {{"uid", PlayerData.uid}},
                 [this](const Value& reply) { open("ArenaWorldWarReport", {.param = reply}); });
        });
        onTap("btn_exchange", [] { ShopsLead::btnArenaWorldWarStore(); });
        onTap("btn_rank", [this] {
            send("ArenaWorldWar_getRank", {{"uid", PlayerData.uid}}, [this] { open("ArenaWorldWarRank"); });
        });
        onTap("btn_reward", [this] { open("ArenaWorldWarReward"); });
    }

    void initText() override {
        for (Int group = 1; group <= ArenaWorldWarState::GROUP_COUNT; ++group)
            button(fmt::format("btn_tab{}", group)).setText(getFroupName(group));
    }

    void noticeRegister() override {
        refreshOn({Notice::AREANWORLDWAR_REFRESH, Notice::AREANWORLDWAR_REFRESHENEMY});
        // The day's free refreshes and Sunday's windows come with the war's own fetch: it is made again at a new day
        // and at the hour that turns a window, as an opening would make it.
        on(Notice::NEW_DAY, [this] { fetch(); });
        // The four window tests are joined into one text, so a turn of any one of them changes it
        // and brings a new fetch.
        onChange(
            [] { return fmt::format("{}{}{}{}", isCompeteStage(), isCanGuess(), isCanChoosePos(), isFinalFight()); },
            [this] { fetch(); });
    }

    void fetch() {
        send("ArenaWorldWar_getInfo", Value::map(), [this] { refresh(); });
    }

    // Groups count from 1, so a player whose group is 0 gets the first tab. Since this overwrites
    // the selection, btnTab must not go through a full refresh.
    void refreshData() override { _tabSelect = std::max<Int>(1, ArenaWorldWarData.group); }

    void refreshUI() override {
        fillList("list_enemy", ArenaWorldWarData.enemyList,
                 [this](Widget& cell, const WorldWarEnemy& enemy) { showEnemy(cell, enemy); });
        showKnockout();
        showOwn();
        showRefresh();
    }

    void showEnemy(Widget& cell, const WorldWarEnemy& enemy) {
        showHead(cell.widget("pnl_head"), enemy.player);
        cell.label("lbl_name").setText(withServer(enemy.player.name, enemy.player.sid));
        cell.label("lbl_force").setText(enemy.player.force);
        cell.label("lbl_score").setText(enemy.score);
        // The uid is copied into the handler, so a touch fights the opponent drawn in this cell
        // even if the list has been replaced since.
        onTap(cell.widget("btn_fight"), [uid = enemy.player.uid] {
            // Checked at the touch, because the ladder may still be on display when the knockout
            // begins.
            if (isCompeteStage()) return void(Message::show(L(111452)));
            BattleManager.enterArenaWorldWarRank(uid);
        });
    }

    void showOwn() {
        const Int group = ArenaWorldWarData.group;
        label("lbl_group").setText(getFroupName(group));
        label("lbl_force").setText(PlayerData.force);
        label("lbl_rank").setText(L(111436, {ArenaWorldWarData.myGroupRank}));
        label("lbl_score").setText(L(110649) + " " + std::to_string(ArenaWorldWarData.rankScore));
        TaskCodeHelp::createRankPlayerCell(widget("pnl_myHead"), {{"image", ArenaWorldWarData.headImg}},
                                           tournamentRankIndex, true);
        // Without a group, 0, the picture of group 1 stands in.
        image("img_group").setPicture(Asset::getArenaWorldWarImg(std::max<Int>(1, group)));
    }

    void showRefresh() {
        const Int free = getFreeRefreshTimes(), used = ArenaWorldWarData.refreshTimes;
        // With 3 free refreshes and 2 used the label ends in 2/3 and the price is hidden; at 3
        // used the label is empty and the price shows. btnRefresh draws the line at the same
        // count.
        const bool isFree = used < free;
        label("lbl_free").setText(isFree ? L(110891) + " " + std::to_string(used) + "/" + std::to_string(free) : "");
        widget("pnl_price").setVisible(!isFree);
        label("lbl_price").setText(getRefreshCost());
    }

    void btnRefresh() {
        // Diamonds matter only once the free refreshes are used up.
        const bool isPaid = ArenaWorldWarData.refreshTimes >= getFreeRefreshTimes();
        // Holding exactly the cost is enough: 20 diamonds pay for a refresh of 20.
        if (isPaid && getRefreshCost() > PlayerData.diamond) return UIHelper::isGuideToRecharge(L(10025));
        // Lost on the way back, the draw may have been made: the opponents on offer are read anew, so that no fight
        // goes to one who is not shown.
        send(
            "ArenaWorldWar_refresh", {{"uid", PlayerData.uid}},
            [] { Global::UIPushNotice(Notice::AREANWORLDWAR_REFRESH); },
            [this](const Value& refusal) {
                // No refusal present means that no answer came, the lost case above. A real
                // refusal leaves the opponents on display as they are.
                if (!refusal.isPresent()) fetch();
            });
    }

    // ---- Sunday

    void btnTab(Int group) {
        _tabSelect = group;
        // Draws the knockout only; a refresh would put the player's own group back in place of the
        // one just touched.
        showKnockout();
    }

    void showKnockout() {
        const bool isSunday = isCompeteStage();
        widget("pnl_ladder").setVisible(!isSunday);
        widget("pnl_knockout").setVisible(isSunday);
        // The selected tab's button is the disabled one, which marks it and keeps it from being
        // touched again.
        for (Int group = 1; group <= ArenaWorldWarState::GROUP_COUNT; ++group)
            button(fmt::format("btn_tab{}", group)).setEnabled(group != _tabSelect);
        // The guess list and the bracket each follow their own window, so neither may be on
        // display, for instance outside both windows.
        widget("list_guess").setVisible(isCanGuess());
        widget("pnl_bracket").setVisible(isFinalFight());
        // Without a reply the tab still shows its own group, from the lists of all four last received, so that what a
        // touch acts on is what it shows.
        if (isCanGuess())
            send(
                "ArenaWorldWar_getGuessList", Value::map(), [this] { showGuesses(); }, [this] { showGuesses(); });
        // The bracket waits for the same request as the guesses. Either callback reads _tabSelect
        // when it runs, so a late reply draws the tab selected by then, not the one it was sent
        // for.
        if (isFinalFight())
            send(
                "ArenaWorldWar_getGuessList", Value::map(), [this] { showBracket(); }, [this] { showBracket(); });
    }

    void showGuesses() {
        const auto& finalists = ArenaWorldWarData.guessList[_tabSelect];
        fillList("list_guess", finalists, [this](Widget& cell, const WorldWarFinalist& finalist) {
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), Value(finalist.player.toValue()).set("uid", {}),
                                               tournamentRankIndex);
            cell.label("lbl_name").setText(withServer(finalist.player.name, finalist.player.sid));
            cell.label("lbl_force").setText(L(110451) + " " + std::to_string(finalist.player.force));
            const auto bet = ArenaWorldWarData.getMyGuess(_tabSelect);
            // Without a bet every finalist can be chosen. After one, only the finalist already bet
            // on is disabled: with a bet on uid 7, the button of 7 is off and the others still
            // take a touch.
            cell.button("btn_guess").setEnabled(!bet || *bet != finalist.player.uid);
            // The finalist is copied, since the list it came from may be renewed before the touch.
            // The bet names the finalist's own group, so it fits the cell and not whichever tab is
            // selected.
            onTap(cell.widget("btn_guess"), [this, finalist] {
                send("ArenaWorldWar_guess", {{"group", finalist.group}, {"guessUid", finalist.player.uid}}, [this] {
                    Message::show(L(111462));
                    showGuesses();
                });
            });
        });
    }

    // Null means either that the group has no bracket or that nobody holds the slot; looking with
    // find adds no entry for either. The pointer leads into finalList, so it must not be kept
    // across a request that may renew that list.
    const WorldWarFinalist* holderOf(Int slot) const {
        const auto bracket = ArenaWorldWarData.finalList.find(_tabSelect);
        if (bracket == ArenaWorldWarData.finalList.end()) return nullptr;
        const auto found = bracket->second.find(slot);
        return found == bracket->second.end() ? nullptr : &found->second;
    }

    static Color lineColor(bool isLit) { return isLit ? Colors::lightyellow : Colors::grey; }

    void showBracket() {
        const bool isChoosing = isCanChoosePos(), isOwnTab = _tabSelect == ArenaWorldWarData.group;
        const WorldWarFinalist* champion = holderOf(championSlot);
        // Each slot is set in full on every pass, shown or hidden, because the same widgets serve
        // all four groups and would otherwise keep the marks of the tab before.
        for (Int slot = 1; slot <= championSlot; ++slot) {
            const WorldWarFinalist* holder = holderOf(slot);
            widget(fmt::format("pnl_head{}", slot)).setVisible(holder != nullptr);
            widget(fmt::format("img_empty{}", slot)).setVisible(holder == nullptr);
            if (holder) showHead(widget(fmt::format("pnl_head{}", slot)), holder->player);
            if (slot >= firstNamedSlot)
                label(fmt::format("lbl_name{}", slot)).setText(holder ? PlayerText::name(holder->player.name) : "");
            // A position can be picked only in the choosing window, among the starting slots, in
            // the player's own group and where nobody stands yet. btnSlot tests the same
            // conditions again, as the slot itself can be touched too.
            widget(fmt::format("btn_choose{}", slot))
                .setVisible(isChoosing && slot <= startingSlots && isOwnTab && !holder);
            if (slot < championSlot) image(fmt::format("img_line{}", slot)).setColor(lineColor(holder != nullptr));
            widget(fmt::format("img_first{}", slot)).setVisible(!isChoosing && slot == championSlot);
            widget(fmt::format("img_second{}", slot))
                .setVisible(!isChoosing && (slot == firstFinalSlot || slot == secondFinalSlot));
            if (slot >= firstNamedSlot && slot < championSlot)
                widget(fmt::format("btn_replay{}", slot))
                    .setVisible(!isChoosing && ArenaWorldWarData.getProcessCode(_tabSelect, slot).isPresent());
        }
        // The final's half on the side of the one who won it is lit, and shows the final's replay.
        const auto wonFrom = [&](Int slot) {
            // If the champion is uid 9, and slot 29 holds 9 and slot 30 holds 4, the left half is
            // lit with its replay and the right stays grey without one. Before there is a champion
            // both are grey.
            const WorldWarFinalist* holder = holderOf(slot);
            return champion && holder && holder->player.uid == champion->player.uid;
        };
        for (const auto& [slot, replay] :
             {std::pair{firstFinalSlot, "btn_replayL"}, {secondFinalSlot, "btn_replayR"}}) {
            image(fmt::format("img_final{}", slot)).setColor(lineColor(wonFrom(slot)));
            widget(replay).setVisible(wonFrom(slot));
        }
        // The starting slots are at the foot of the bracket, below the fold of a short screen.
        if (isChoosing && isOwnTab) get<ScrollView>("pnl_bracket").scrollToEnd();
    }

    void btnSlot(Int slot) {
        const WorldWarFinalist* holder = holderOf(slot);
        // An occupied slot skips this branch even in the choosing window, and the touch then looks
        // at its holder.
        if (isCanChoosePos() && !holder) {
            // The refusals go from the player to the place: a rank beyond the starting slots, then
            // a group that is not the player's own, then a slot above the starting ones. Only
            // after them is the question asked.
            if (ArenaWorldWarData.myGroupRank > startingSlots) return void(Message::show(L(111443)));
            if (_tabSelect != ArenaWorldWarData.group) return void(Message::show(L(111453)));
            if (slot > startingSlots) return void(Message::show(L(111454)));
            alert({.alertType = AlertType::TWO,
                   .alertTitle = L(29032),
                   .alertContent = L(111444),
                   .yesBtnTitle = L(1209),
                   .cancelBtnTitle = L(12070),
                   .yesCallback = [this, slot] {
                       // Sent only on a yes. Afterwards showKnockout asks for the lists again, so
                       // the slot is drawn from what the server now holds.
                       send("ArenaWorldWar_choosePosition", {{"group", _tabSelect}, {"pos", slot}},
                            [this] { showKnockout(); });
                   }});
            return;
        }
        if (!holder) return void(Message::show(L(111427)));
        // A copy, because the holder points into finalList, which may change before the reply
        // arrives.
        const WorldWarFinalist finalist = *holder;
        send("ArenaWorldWar_getOtherPlanes", {{"uid", finalist.player.uid}}, [this, finalist](const Value& reply) {
            const Value rival{{"image", finalist.player.image},
                              {"name", Codec::urlEncode(finalist.player.name)},
                              {"force", finalist.player.force},
                              {"sid", finalist.player.sid}};
            // The same reply serves twice: as the parameter of the fight view and, through its
            // callback, of the formation screen.
            open("CompeteStageFight", {.param = reply, .extparam = rival, .callback = [this, reply] {
                                           open("FormationMain", {.param = reply});
                                       }});
        });
    }

    void btnProcess(Int slot) {
        const Value code = ArenaWorldWarData.getProcessCode(_tabSelect, slot);
        if (!code.isPresent()) return void(Message::show(L(111428)));
        send("Arena_PlayBack", {{"code", code}}, [](const Value& reply) {
            // Set before the battle is entered, so that it is already in force when enterPVP runs.
            // The fight comes from the reply's process, and the first argument is left empty.
            Battle::IS_PLAY_BATTLE_BACK = true;
            BattleManager.enterPVP({}, reply["process"]);
        });
    }

    // Between 1 and GROUP_COUNT; it also goes out as the group when a position is chosen.
    Int _tabSelect = 1;
};

const ScreenEntry<ArenaWorldWarMain> entry{
    "ArenaWorldWarMain",
    {.layout = "ArenaWorldWarMain", .banner = true, .footer = false, .background = Background::common}};

/// Only while the world war's activity runs, and once the mode is open.
void goArenaWorldWarMain() {
    // Read once, so that all activities are held against the same moment of server time.
    const Int now = PlayerData.KAV_SERVER_TIME;
    const auto isRunning = [now](Int act) { return ActivityController::getActTimePair(act).contains(now); };
    const auto acts = ActivityController::getActsByClass("ArenaWorldWarAct");
    // An empty list of activities counts as none running, so the message shows then too.
    if (std::ranges::none_of(acts, isRunning)) return void(Message::show(L(111463)));
    if (!Unlock::isArenaWorldWar(true)) return;
    // The screen opens from the reply, so it first draws with fetched data; without a reply it
    // does not open.
    Requests::send("ArenaWorldWar_getInfo", Value::map(),
                   [](const Value& reply) { Dialogs::showDialog("ArenaWorldWarMain", {.param = reply}); });
}

// Ties the text name of this target to the function, which needs no argument and ignores the value
// it is given.
const GoToEntry goTo{"ArenaWorldWarMain:goArenaWorldWarMain", [](const Value&) { goArenaWorldWarMain(); }};

} // namespace
} // namespace sortie
