/*
 * Shows the player's fights in two popups: attacks that can still be answered, with the calls for
 * help around them, and a log of past fights. The first sorts the shared MiningWarData.enemyList,
 * splits it into three lists of copies and draws those of the chosen tab. Its buttons send
 * requests that name an attack by its fight time, and the replies lead to a redraw or close the
 * popup. The second only reads MiningWarData.revengeList. Ages and countdowns run on timers tied
 * to their labels, so a row that is drawn again has to stop its old countdown first.
 */
#include "app/controller/MiningWarController.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/extend/Clock.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace sortie {
namespace {

using namespace MiningWarController;

// The two values that MiningWar_ForHelp takes as its type: the same request makes a call and
// withdraws it.
constexpr Int callForHelp = 1, cancelCall = 2;

/// "3h ago": the hours since a fight, counted up from its minutes, both rounded up.
std::string ageOf(Int fightTime) {
    // Half a minute counts as 1 minute and so as 1 hour, and 61 minutes already read as 2 hours.
    const double minutes = std::ceil(static_cast<double>(PlayerData.KAV_SERVER_TIME - fightTime) / Time::msPerMinute);
    return fmt::format("{}{}", static_cast<Int>(std::ceil(minutes / 60)), L(111400));
}

/// A countdown to a moment, shown while it has not passed.
void showCountdown(Label& label, Int endMs) {
    // The callback keeps a reference to the label, so the timer must not outlive it; for this
    // reason it is set on the label itself. The end is copied and stays the same however the data
    // changes.
    Clock::setTimer(label, [&label, endMs] {
        const double left = static_cast<double>(endMs - PlayerData.KAV_SERVER_TIME) / 1000;
        // Visibility is set on each tick, so the label goes away by itself once the moment has
        // passed. At exactly zero it is still shown.
        label.setVisible(left >= 0);
        if (left >= 0) label.setText(L(111185, {ExWord::timeConvert2(left)}));
    });
}

void showAge(Label& label, Int fightTime) {
    // The text is made anew on each tick, so the age goes on growing while the list stays open.
    Clock::setTimer(label, [&label, fightTime] { label.setText(ageOf(fightTime)); });
}

void showGoods(Widget& row, const std::optional<Goods>& goods) {
    // Without goods the row shows 0 and no icon. The icon's visibility is set in both cases, so
    // that a row drawn earlier with goods does not keep its picture.
    row.label("lbl_num").setText(goods ? goods->num : 0);
    Image& icon = row.image("img_item");
    icon.setVisible(bool(goods));
    if (goods) icon.setPicture(Asset::getItem84Icon(SQL::getItem(goods->code)["picture"]));
}

/// The tab chosen last, which stays chosen for the rest of the run.
struct ChosenTab {
    int tab = 1;
} chosen;
const StateEntry chosenEntry{"MiningWarEnemyList", chosen, StateScope::run};

/// An attack as a row shows it, and where it stood in `MiningWarData.enemyList` when the rows were built. A row keeps
/// its own copy, for the list may be fetched anew while it is shown.
struct ShownAttack {
    // Counts through the whole shared list, not through the list the row is in. If the attacks at
    // 0 and 2 were on the player and the one at 1 on somebody else, the player's two rows hold 0
    // and 2.
    std::size_t localPos = 0;
    MiningWarAttack record;
};

/// Who attacked the player, with revenge and calls for help; and the calls of others, which the player can take over.
class MiningWarEnemyList final : public Screen {
    void controlRegister() override {
        onTap("btn_tab1", Sound::tabSwitch, [this] { chooseTab(1); });
        onTap("btn_tab2", Sound::tabSwitch, [this] { chooseTab(2); });
    }

    void refreshData() override {
        // Sorting comes first because the positions taken below must match the order in which the
        // shared list is left.
        MiningWarController::sortAttacks();
        const std::vector<MiningWarAttack>& records = MiningWarData.enemyList;
        enemyList.clear();
        forHelpList.clear();
        helpList.clear();
        for (std::size_t position = 0; position < records.size(); ++position) {
            const ShownAttack shown{position, records[position]};
            // A record whose defender is not the player is somebody else's call for help and goes
            // to the second tab only.
            if (shown.record.defender != PlayerData.uid) {
                helpList.push_back(shown);
                continue;
            }
            enemyList.push_back(shown);
            // A call that nobody has taken over yet appears twice, among the attacks and among the
            // open calls. Once it has a receiver it leaves the calls but stays among the attacks.
            if (shown.record.isForHelp && shown.record.receiver.empty()) forHelpList.push_back(shown);
        }
    }

    void refreshUI() override {
        // Tabs are counted from 1 here, but markTab() takes an index from 0.
        markTab({"btn_tab1", "btn_tab2"}, chosen.tab - 1);
        widget("pnl_tab1").setVisible(chosen.tab == 1);
        widget("pnl_tab2").setVisible(chosen.tab == 2);
        if (chosen.tab == 1) {
            // Read once for each redraw and handed to all rows, with 0 for no default target.
            const Int defaultEnd = MiningWarData.defaultTarget ? MiningWarData.defaultTarget->defaultTime : 0;
            fillList("lsv_enemy", enemyList,
                     [this, defaultEnd](Widget& row, const ShownAttack& shown) { showEnemy(row, shown, defaultEnd); });
            widget("img_empty1").setVisible(enemyList.empty());
            fillList("lsv_forHelp", forHelpList,
                     [this](Widget& cell, const ShownAttack& shown) { showCall(cell, shown); });
        } else {
            fillList("lsv_help", helpList, [this](Widget& row, const ShownAttack& shown) { showHelp(row, shown); });
            widget("img_empty2").setVisible(helpList.empty());
        }
    }

    void chooseTab(int tab) {
        chosen.tab = tab;
        refreshUI();
    }

    static void showPlayer(Widget& row, const MiningWarAttack& record) {
        row.image("img_head").setPicture(Asset::getRoleHead(record.opponent.image));
        row.label("lbl_lv").setText(L(2103, {record.opponent.lv}));
    }

    void showEnemy(Widget& row, const ShownAttack& shown, Int defaultEnd) {
        const MiningWarAttack& record = shown.record;
        showPlayer(row, record);
        row.label("lbl_name").setText(L(111402, {PlayerText::name(record.opponent.name), record.attackerSid}));
        // The result is stored from the attacker's side, and here the player is the defender: the
        // attacker's loss is the player's win.
        row.widget("img_win").setVisible(record.fightResult == WarState::FIGHT_RESULT_LOSE);
        row.widget("img_lose").setVisible(record.fightResult == WarState::FIGHT_RESULT_WIN);
        showGoods(row, record.getItem);
        showAge(row.label("lbl_time"), record.fightTime);
        Label& countdown = row.label("lbl_default");
        // A row may be drawn again while its earlier countdown still runs. Unless that is stopped,
        // it would show the label again with the old end.
        countdown.stopAllActions();
        countdown.setVisible(false);
        if (defaultEnd != 0) showCountdown(countdown, defaultEnd);
        // An attack that is already the default target, or for which help has been called, cannot
        // be picked for the same thing again.
        row.button("btn_select").setEnabled(!record.isDefault);
        row.button("btn_forHelp").setEnabled(!record.isForHelp);
        // The handlers keep a copy of the attack, so a tap acts on what the row shows even if the
        // shared list has been replaced since.
        onTap(row.widget("btn_select"), Sound::baseButton, [this, shown] { btnSetDefault(shown.record); });
        onTap(row.widget("btn_forHelp"), Sound::baseButton, [this, shown] { btnForHelp(callForHelp, shown); });
    }

    void showCall(Widget& cell, const ShownAttack& shown) {
        const MiningWarAttack& record = shown.record;
        cell.widget("pnl_2").setVisible(false);
        showPlayer(cell, record);
        cell.label("lbl_force").setText(L(6004) + std::to_string(record.opponent.force));
        cell.label("lbl_name").setText(PlayerText::name(record.opponent.name));
        // Withdrawing goes through the same method as calling, with only the type different.
        onTap(cell.widget("btn_delete"), Sound::baseButton, [this, shown] { btnForHelp(cancelCall, shown); });
    }

    void showHelp(Widget& row, const ShownAttack& shown) {
        const MiningWarAttack& record = shown.record;
        showPlayer(row, record);
        row.label("lbl_name").setText(PlayerText::name(record.opponent.name));
        row.label("lbl_force").setText(L(6004) + std::to_string(record.opponent.force));
        for (std::size_t index = 0; index < std::size(mineKinds); ++index) {
            const std::string suffix = std::to_string(index + 1);
            const Int kind = mineKinds[index].kind;
            // The stock is looked up under the attacker's uid, since it is the attacker whom a
            // helper would raid.
            row.label("lbl_resource" + suffix).setText(getMiningdata(record.miningData, record.attacker, kind).amount);
            row.widget("img_shield" + suffix).setVisible(record.protectType == kind);
        }
        row.button("btn_select").setEnabled(!record.isDefault);
        Button& accept = row.button("btn_accept");
        // A call that the player has taken over stays in the list but can no longer be accepted.
        accept.setVisible(record.receiver != PlayerData.uid);
        Label& countdown = row.label("lbl_time");
        countdown.stopAllActions();
        countdown.setVisible(false);
        // The time is optional, and without it the label stays hidden as set just above.
        if (record.lastRTime) showCountdown(countdown, *record.lastRTime);
        onTap(row.widget("btn_select"), Sound::baseButton, [this, shown] { btnSetDefault(shown.record); });
        onTap(accept, Sound::baseButton, [this, &accept, shown] { btnFriendHelp(accept, shown.record); });
    }

    // ---- Actions, each only while the war is open

    static bool refuseClosed() {
        if (isOpenTime()) return false;
        Message::show(L(111403));
        return true;
    }

    void btnForHelp(Int type, const ShownAttack& shown) {
        if (refuseClosed()) return;
        const Int fightTime = shown.record.fightTime;
        send("MiningWar_ForHelp", {{"type", type}, {"fightTime", fightTime}},
             [this, at = shown.localPos, fightTime](const Value& reply) {
                 // The new state is taken from the reply and not from the type that was sent, so
                 // the row shows what the server decided.
                 MiningWarController::setCallsForHelp(at, fightTime, reply["enemy"]["isForHelp"].toBool());
                 refresh();
             });
    }

    void btnFriendHelp(Button& accept, const MiningWarAttack& record) {
        if (refuseClosed()) return;
        // Hidden before the request goes out, so that a second tap cannot send it again while the
        // first is under way.
        accept.setVisible(false);
        // The fight time is sent with the defender's uid, because the attack was on that player
        // and not on the one who accepts.
        send("MiningWar_ReceiveEnemy", {{"fid", record.defender}, {"fightTime", record.fightTime}},
             [this] { refresh(); });
    }

    void btnSetDefault(const MiningWarAttack& record) {
        if (refuseClosed()) return;
        send("MiningWar_SetDefaultRevenge", {{"fightTime", record.fightTime}}, [this] {
            // Tells the rest of the game about the new target before this popup closes.
            Global::UIPushNotice(Notice::MININGWAR_SET_DEGAULT_SUCCESS);
            close();
        });
    }

    // forHelpList is a part of enemyList, while helpList shares no record with either.
    // refreshData() fills all three anew.
    std::vector<ShownAttack> enemyList, forHelpList, helpList;
};

/// The player's fight log: attacks, defences and fights on another's behalf, with the result, the goods and the score.
class MiningWarRevenge final : public Screen {
    void refreshUI() override {
        fillList("lsv_record", MiningWarData.revengeList,
                 [](Widget& row, const MiningWarFight& record) { showRecord(row, record); });
        widget("img_empty").setVisible(MiningWarData.revengeList.empty());
    }

    static void showRecord(Widget& row, const MiningWarFight& record) {
        const std::string& uid = PlayerData.uid;
        // A fight that the player watched from neither side reads as the attacker's.
        const bool isAttacker = record.attacker == uid || record.defender != uid;
        // Help given to another comes before the question of sides, so such a fight is never
        // labelled as an attack or a defence.
        row.label("lbl_role").setText(L(record.isHelp ? 111422 : isAttacker ? 111406 : 111407));
        // The sid beside the name belongs to the side opposite the player's.
        const Int sid = isAttacker ? record.defenderSid : record.attackerSid;
        row.label("lbl_name").setText(L(111402, {PlayerText::name(record.opponent.name), sid}));
        row.label("lbl_lv").setText(L(2103, {record.opponent.lv}));
        row.image("img_head").setPicture(Asset::getRoleHead(record.opponent.image));
        // A defender wins when the attacker's result is a loss. A result that is neither of the
        // two values is shown as lost for both sides.
        const bool isWon = isAttacker ? record.fightResult == WarState::FIGHT_RESULT_WIN
                                      : record.fightResult == WarState::FIGHT_RESULT_LOSE;
        row.image("img_flag").setPicture(Asset::getFontImg(isWon ? "flagwin" : "flaglose"));
        for (const char* name : {"img_win1", "img_win2"}) row.widget(name).setVisible(isWon);
        for (const char* name : {"img_lose1", "img_lose2"}) row.widget(name).setVisible(!isWon);
        // A copy, so that the cut below does not change the log itself. With a ratio of 0.25, 10
        // goods become 7.5 and are rounded up to 8.
        std::optional<Goods> goods = record.getItem;
        // Of a won fight on another's behalf, the helper keeps what the one who was helped does not get back.
        if (goods && record.isHelp && isWon)
            goods->num = static_cast<Int>(
                std::ceil(static_cast<double>(goods->num) * (1 - MiningWarData.config("helpGetRatio"))));
        showGoods(row, goods);
        showAge(row.label("lbl_time"), record.fightTime);
        // Compares the uid itself and does not use isAttacker, which also holds for fights the
        // player took no side in. Those have a score of 0.
        const Int score = record.attacker == uid   ? record.attackerScoreChange
                          : record.defender == uid ? record.defenderScoreChange
                                                   : 0;
        // Only a gain needs its sign added: 5 becomes +5, while -3 has its minus already and 0
        // stays bare.
        row.label("lbl_score").setText(score > 0 ? "+" + std::to_string(score) : std::to_string(score));
    }
};

const ScreenEntry<MiningWarEnemyList> list{"MiningWarEnemyList", {.layout = "Mining_enemylist", .popup = true}};
const ScreenEntry<MiningWarRevenge> log{"MiningWarRevenge", {.layout = "Mining_venge", .popup = true}};

} // namespace
} // namespace sortie
