/*
 * Drives the popup for a raid on one enemy, drawn wholly from the reply kept in m_data. A tap on a
 * kind leads into the battle, and the result comes back by a notice, replaces m_data and has
 * everything drawn anew. btnState and curClick outlive those redraws, so that the kinds already
 * won can be counted when the player leaves. Two callbacks that run every second keep the
 * protection, the action points and the default target's time current. Closing by hand goes
 * through a request to the server, while a lost fight or an expired target closes the popup
 * directly.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/MiningWarController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/MiningWarViews.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Codec.h"

#include <cmath>
#include <map>
#include <set>

namespace sortie {
namespace {

using namespace MiningWarController;

constexpr int planeSlots = 6;
constexpr Int actionPointsGood = 3;

// Rounds up, so the last started second still counts: 1500 ms ahead gives 2 and 1 ms gives 1. A
// moment that has been reached gives 0, and one further back gives a negative number.
Int secondsUntil(Int endMs) {
    return static_cast<Int>(std::ceil(static_cast<double>(endMs - PlayerData.KAV_SERVER_TIME) / 1000));
}

/// One enemy during a raid: what each of their kinds holds for robbing, the player's planes with the damage they have
/// taken in this raid, and a plunder for each kind. `_param` is the enemy's user info, then the latest fight result;
/// `_extparam` the kind of well.
class MiningWarEnemy final : public Screen {
    void initText() override {
        label("lbl_tip").setText(L(111414));
        label("lbl_protect").setText("");
        label("lbl_default").setText("");
    }

    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_addAP", Sound::windowClose, [this] { btnQuickBuy(); });
        ui_binding("btnFight", [this](Widget& sender, const std::string& kind) { btnFight(sender, kind); });
        ui_binding("btnInspire", [this](Widget&, const std::string&) { open("MiningWarInspire"); });
        ui_binding("btnFind", [this](Widget&, const std::string&) { btnFind(); });
    }

    void noticeRegister() override {
        on(Notice::MININGWAR_OVER, [this](const Value& result) { afterFight(result); });
        on(Notice::SET_MININGWAR_FIGHT_BUFF_SUCCESS, [this] { drawBuff(); });
    }

    // Starts the raid with nothing won. The buttons remembered, the last tap and the last seen end
    // belong to a single raid and must be cleared before refresh() draws, or defaultTimer() could
    // close this raid by the end of another.
    void onEnter() override {
        m_data = _param;
        extparam = _extparam.toInt(MiningWarState::FIGHTER_TYPE_NORMAL);
        btnState.clear();
        curClick = nullptr;
        defaultEnd = 0;
        refresh();
    }

    void refreshUI() override {
        playTimeline({.loop = true});
        drawHeader();
        // Both timers are also called directly, so that their labels are right at once and need
        // not wait for the first tick.
        protectTimer();
        everySecond("MiningWarEnemyProtect", [this] { protectTimer(); });
        defaultTimer();
        everySecond("MiningWarEnemyDefault", [this] { defaultTimer(); });
        drawResources();
        drawPlanes();
        drawBuff();
    }

    const Value& enemy() const { return m_data["miningWarData"]; }
    Value enemyUid() const { return m_data["miningWarExData"]["uid"]; }

    void drawHeader() {
        image("img_head").setPicture(Asset::getRoleHead(enemy()["image"]));
        label("lbl_name").setText(PlayerText::name(Codec::urlDecode(enemy()["name"].toText())));
        label("lbl_force").setText(L(6004) + enemy()["force"].toText());
        label("lbl_score").setText(m_data["miningWarExData"]["score"].toInt());
        label("lbl_lv").setText(L(2103, {enemy()["lv"].toInt()}));
        label("lbl_dVP_caption").setText(L(111405));
        // dVP counts what is used up, so 30 is shown as 70%. The colour is chosen by the used
        // part, not by the number on the label.
        const Int spent = enemy()["dVP"].toInt();
        Label& vitality = label("lbl_dVP");
        vitality.setText(fmt::format("{}%", 100 - spent));
        setUiColor(spent, vitality, Vitality::defence);
    }

    void protectTimer() {
        // The points are worked out anew on each tick from the stored AP and its time, which is
        // why this label is set here and not in drawHeader().
        label("lbl_AP").setText(L(111386, {calcAP(MiningWarData.AP, MiningWarData.lastAPTime).points}));
        const Int until = enemy()["protectTime"].toInt();
        Label& shield = label("lbl_protect");
        shield.setVisible(until > PlayerData.KAV_SERVER_TIME);
        if (until > PlayerData.KAV_SERVER_TIME) shield.setText(L(111396, {ExWord::timeConvert2(secondsUntil(until))}));
    }

    /// A default target stays for a while only: when its time is up, the raid on it ends here. The card keeps the
    /// end it last saw, as the well's own countdown below may clear the target in the same second before this one
    /// runs.
    void defaultTimer() {
        Label& until = label("lbl_default");
        if (extparam != MiningWarState::FIGHTER_TYPE_DEFAULT) return void(until.setVisible(false));
        const auto& target = MiningWarData.defaultTarget;
        if (target) defaultEnd = target->defaultTime;
        // Without this check an end of 0 would count as long past, and the popup would close as
        // soon as it opened.
        if (defaultEnd == 0) return void(until.setVisible(false));
        const Int left = secondsUntil(defaultEnd);
        // A target that is cleared while time is left only hides the label; the raid stays open
        // until the remembered end.
        until.setVisible(target && left > 0);
        if (left > 0) {
            if (target) until.setText(L(111185, {ExWord::timeConvert2(left)}));
            return;
        }
        close();
    }

    void drawResources() {
        const Mines mines = Mines::from(m_data["miningData"]);
        const std::string uid = enemyUid().toText();
        // The part of a well's capacity that can be robbed is the sum of two configured ratios.
        // With 0.25 for each, a capacity of 1001 gives 500.5, which is floored to 500.
        const double share = MiningWarData.config("exResource") + MiningWarData.config("enemyMiningPercent");
        for (std::size_t index = 0; index < std::size(mineKinds); ++index) {
            const MineKind& mine = mineKinds[index];
            Widget& panel = widget(fmt::format("pnl_resource{}", index + 1));
            panel.image("img_kind").setPicture(Asset::getCommonImg(mine.title));
            const Stock stock = getMiningdata(mines, uid, mine.kind);
            // What can be robbed is the stock in the well together with what the enemy has in
            // store of the same kind.
            const Int amount = stock.amount + m_data["miningWarExData"][mine.storeField].toInt();
            const Int capacity = floorToInt(static_cast<double>(stock.capacity) * share);
            // The amount may be above the capacity, so the bar stops at 100 while the text gives
            // the true numbers: 600 of 500 shows a full bar.
            panel.bar("img_bar1").setPercent(std::min(100.0, percentOf(amount, capacity)));
            panel.label("lbl_resource3").setText(L(111328, {amount, capacity}));
            panel.widget("img_protect").setVisible(enemy()["protectType"].toInt() == mine.kind);
        }
    }

    /// The formation's planes in their hangar places. A place that the raid does not list has no plane in it.
    void drawPlanes() {
        // Finds a plane by its hangar place. The pointers lead into PlaneData.planes and are used
        // only within this call. If two planes had the same place, the later one would be shown.
        std::map<Int, const Plane*> placed;
        for (const auto& [id, plane] : PlaneData.planes)
            if (plane.place > 0 && plane.hangerPlace >= 1 && plane.hangerPlace <= planeSlots)
                placed[plane.hangerPlace] = &plane;
        std::set<Int> shown;
        // The key of each entry is a hangar place and its value the hit points left in this raid.
        // Entries for places without a plane are passed over, and the loop at the end hides their
        // panels.
        for (const Value::Entry entry : enemy()["planesOn"].entries()) {
            const Int place = entry.key.toInt();
            const auto found = placed.find(place);
            if (found == placed.end()) continue;
            const Plane& plane = *found->second;
            const Row row = SQL::getPlane(plane.code);
            Widget& slot = widget(fmt::format("pnl_plane{}", place));
            Image& background = slot.image("img_bg");
            background.setPicture(Asset::getPlaneBkgIconByGrade(plane.grade));
            // The same panels are drawn again after a won fight, so the light state is set first
            // and grey is put on only for a plane that is lost.
            SpecialEffects::setImageLight(background);
            slot.image("img_plane").setPicture(Asset::getPlaneIconTop(row["picture"]));
            const Int left = entry.value.toInt();
            slot.widget("img_dead").setVisible(left <= 0);
            if (left <= 0) SpecialEffects::setImageGrey(background);
            // With 150 left of 400 the bar stands at 37.5. Damage beyond zero counts as 0, and a
            // plane without hit points gives an empty bar instead of a division by zero.
            slot.bar("img_blood").setPercent(plane.hp > 0 ? std::max<Int>(0, left) * 100.0 / plane.hp : 0);
            shown.insert(place);
        }
        for (int place = 1; place <= planeSlots; ++place)
            widget(fmt::format("pnl_plane{}", place)).setVisible(shown.contains(place));
    }

    void drawBuff() {
        const FightBuff& buff = MiningWarData.fightBuff;
        Label& line = label("lbl_buff");
        if (buff.buffType == 0) return void(line.setText(L(111417)).setTextColor(Colors::Beige));
        // buffValue is in hundredths of a per cent, so 1250 is shown as 12.5. Type 0 means that no
        // buff is set and has no row to look up.
        const std::string name = SQL::getMiningWarBuff(buff.buffType)["name"].toText();
        line.setText(L(111416, {name, static_cast<double>(buff.buffValue) / 100})).setTextColor(Colors::c_green);
    }

    // ---- Raiding

    void btnFight(Widget& sender, const std::string& argument) {
        if (!isOpenTime()) return void(Message::show(L(111403)));
        // Remembered before the battle starts, because the result arrives later by a notice that
        // does not tell which button was pressed.
        curClick = &sender;
        const Int kind = std::stoi(argument);
        // Takes copies of the uid, the kind and the type, so that an answer given later to the
        // question below does not depend on the state of m_data by then.
        const auto fight = [uid = enemyUid(), kind, type = extparam] { BattleManager.enterMiningWar(uid, kind, type); };
        // This is the player's own protection, not the enemy's. While it lasts, the fight starts
        // only after the player agrees.
        if (MiningWarData.protectTime > PlayerData.KAV_SERVER_TIME)
            return void(alert({.alertType = AlertType::TWO,
                               .alertTitle = L(111392),
                               .alertContent = L(111399),
                               .yesCallback = fight}));
        if (calcAP(MiningWarData.AP, MiningWarData.lastAPTime).points <= 0) return btnQuickBuy();
        fight();
    }

    // A lost fight ends the raid at once, with no question and no exit request. After a win the
    // new state is drawn first, and then the button of the kind just taken is dimmed and
    // remembered.
    void afterFight(const Value& result) {
        m_data = result;
        if (result["isWin"].toInt() == 0) return close();
        refresh();
        if (!curClick) return;
        curClick->setBright(false);
        btnState.insert(curClick);
    }

    void btnQuickBuy() { open("MiningWarQuickBuy", {.param = actionPointsGood}); }

    void btnFind() { PlayerController::openPlayerCard(enemyUid(), enemy()["sid"]); }

    /// Leaving a raid that has taken some kinds but not all asks first.
    void btnClose() override {
        // The set holds each button once, so its size is the number of different kinds won, even
        // if one of them was fought for twice.
        const std::size_t won = btnState.size();
        if (won == 0 || won == std::size(mineKinds)) return exitRob();
        alert({.alertType = AlertType::TWO, .alertTitle = L(111392), .alertContent = L(111393), .yesCallback = [this] {
                   exitRob();
               }});
    }

    void exitRob() {
        send("MiningWar_ExitRob", {{"fid", enemyUid()}}, [this] {
            // The popup closes only when the reply is there, and the refresh notice follows, so
            // that its listeners act after the raid has ended.
            close();
            Global::UIPushNotice(Notice::MININGWAR_REFRESH);
        });
    }

    // Holds miningWarData with the enemy's profile and planes, miningWarExData with the uid, score
    // and stores, and miningData with the wells. A fight result must have the same shape, as it
    // takes the place of the whole value.
    Value m_data;
    Int extparam = MiningWarState::FIGHTER_TYPE_NORMAL;
    Int defaultEnd = 0; ///< When the default target's time is up, as last seen; 0 for no end.
    // Buttons of the kinds won in this raid; btnClose() needs only their number.
    std::set<const Widget*> btnState;
    // The button of the latest fight, dimmed if that fight is won. Null until the first one.
    Widget* curClick = nullptr;
};

const ScreenEntry<MiningWarEnemy> entry{"MiningWarEnemy", {.layout = "Mining_enemy", .popup = true}};

} // namespace
} // namespace sortie
