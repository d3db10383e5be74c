/*
 * Draws the mining war's main screen from the shared MiningWarData and keeps its countdowns
 * running. A refresh reply or a fight's result is first stored there through MiningWarController
 * and drawn afterwards, so that order has to be kept. The notices decide how much is redrawn: the
 * whole screen, the default target's place alone, or the gauges and the places of the enemy just
 * fought. Each occupied place holds a cell with a one-second timer of its own, which looks its
 * target up again at every tick.
 */
#include "app/controller/MiningWarController.h"
#include "app/controller/TacticsController.h"
#include "app/data/BagData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/extend/Clock.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/MiningWarViews.h"
#include "engine/model/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

namespace sortie {
namespace {

using namespace MiningWarController;

constexpr Int helpRow = 32;
// Places 1 to 5 show entries 0 to 4 of fighterList; place 6 is kept for the default target.
constexpr int places = 6, defaultPlace = 6;
constexpr int shieldFrames = 10;
constexpr double shieldRate = 8;
constexpr CameraMask seaCamera = CameraFlag::User1;
constexpr Color seaTint{38, 72, 97, 247};

/// The target that a place shows: the refreshed wells, then the default revenge target.
const MiningWarTarget* targetAt(int place) {
    // The pointer leads into MiningWarData and is good only until that data changes, so callers
    // look it up anew instead of keeping it.
    if (place == defaultPlace) return MiningWarData.defaultTarget ? &*MiningWarData.defaultTarget : nullptr;
    const auto index = static_cast<std::size_t>(place - 1);
    // A list shorter than the places gives null for those beyond its end, and drawPlace leaves
    // them empty.
    return index < MiningWarData.fighterList.size() ? &MiningWarData.fighterList[index] : nullptr;
}

Int secondsUntil(Int endMs) {
    // Rounding up keeps the result above 0 for as long as time is left: 1 ms gives 1 and 1500 ms
    // give 2, while an end that has passed gives 0 or less.
    return static_cast<Int>(std::ceil(static_cast<double>(endMs - PlayerData.KAV_SERVER_TIME) / 1000));
}

/// The sea under the war: a sheet of water with moving ripples, seen by a camera of its own behind the screen.
void addSea(Widget& holder) {
    Camera& camera = holder.add<Camera>(seaCamera, -1);
    camera.setPerspective(60, 1, 7000).setPosition3D({0, 0, 3000});
    camera.lookAt({0, 0, 0});
    Model& sea = holder.add<Model>("home_city/haimian/haimian_01");
    sea.setScale(120).setRotation3D({-20, -10, 90});
    sea.setWater({.normals = Texture::load("Particle3D/debug/waternormal.png"),
                  .bumps = Texture::load("Particle3D/debug/waterbump.png"),
                  .gradient = Texture::load("Particle3D/debug/nightgradient.png"),
                  .strength = 0.002f,
                  .tint = seaTint});
    // This has to be the mask that the camera above was made with, or that camera does not draw
    // the sheet.
    sea.setCameraMask(seaCamera);
}

/// The mining war's main screen: the player's gauges, six wells over the sea, and the ways into the rest of the war.
class MiningWar final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, helpRow);
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_refresh", Sound::baseButton, [this] { btnRefresh(); });
        onTap("btn_formation", Sound::windowOpen, [] { Dialogs::showDialog("FormationMain"); });
        onTap("btn_tactics", Sound::windowOpen, [] { TacticsController::openTactics(); });
        // The dialog opens on the reply, not on the tap. The callbacks capture nothing, so they do
        // not need this screen to be there still when the reply comes.
        onTap("btn_revenge", Sound::windowOpen,
              [] { Requests::send("MiningWar_GetEnemyList", {}, [] { Dialogs::showDialog("MiningWarEnemyList"); }); });
        onTap("btn_record", Sound::windowOpen,
              [] { Requests::send("MiningWar_GetRevengeList", {}, [] { Dialogs::showDialog("MiningWarRevenge"); }); });
        onTap("btn_reward", Sound::windowOpen, [this] { open("MiningWarReward"); });
        onTap("btn_defense", Sound::windowOpen, [this] {
            // The same request as for an enemy, here with the player's own uid; the reply becomes
            // the `_param` that the defense screen works on.
            send("MiningWar_GetUserInfo", {{"fid", PlayerData.uid}},
                 [this](const Value& reply) { open("MiningWarDefense", {.param = reply}); });
        });
        for (const char* shop : {"btn_exchange", "btn_addAVP", "btn_addDVP", "btn_addAP"})
            onTap(shop, Sound::windowOpen, [this] { open("MiningWarShop"); });
        onTap("btn_inspire", Sound::windowOpen, [this] { open("MiningWarInspire"); });
    }

    void noticeRegister() override {
        refreshOn(
            {Notice::MININGWAR_REFRESHLABEL, Notice::MININGWAR_REFRESH, Notice::SET_MININGWAR_FIGHT_BUFF_SUCCESS});
        on(Notice::MININGWAR_SET_DEGAULT_SUCCESS, [this] { drawPlace(defaultPlace); });
        // MiningWarEnd pushes this with the fight's result, once its opening has played or it is
        // closed.
        on(Notice::MININGWAR_OVER, [this](const Value& result) { afterFight(result); });
    }

    void onEnter() override {
        widget("pnl_bg").setVisible(false);
        // Added here and not in refreshUI, which runs on every refresh and would put in another
        // camera and sheet each time.
        addSea(widget("pnl_sea"));
        refresh();
    }

    void refreshUI() override {
        drawLabels();
        for (int place = 1; place <= places; ++place) drawPlace(place);
        checkUIHint();
    }

    void checkUIHint() override {
        RedPoint::hint(button("btn_reward"), MiningWarData.getMiningWarRewardList().hasClaimable);
    }

    void btnClose() override {
        // Entered from an event page or the guide, the mines may not lie below: they open in any case, and this goes.
        Requests::send("Mining_GetInfo", Value::map(), [] {
            // Both screens are addressed by name, so the callback does without `this`.
            Dialogs::showDialog("Mining");
            Dialogs::closeDialog("MiningWar");
        });
    }

    // ---- The player's gauges

    void drawLabels() {
        // calcAVP gives the share that is spent, not what is left: 30 is shown as 70%. The same
        // holds for calcDVP.
        const Int attackSpent = calcAVP(MiningWarData.aVP, MiningWarData.lastATime);
        Label& attack = label("lbl_aVP");
        attack.setText(fmt::format("{}%", 100 - attackSpent));
        // One call colours the label and names the gauge's picture, so the two cannot disagree
        // about the level.
        image("img_aVP").setPicture(Asset::getCommonImg(setUiColor(attackSpent, attack, Vitality::attack)));
        const Int defenceSpent = calcDVP(MiningWarData.dVP, MiningWarData.lastDTime);
        Label& defence = label("lbl_dVP");
        defence.setText(fmt::format("{}%", 100 - defenceSpent));
        image("img_dVP").setPicture(Asset::getCommonImg(setUiColor(defenceSpent, defence, Vitality::defence)));
        label("lbl_score").setText(MiningWarData.miningWarExData.score);
        const FightBuff& buff = MiningWarData.fightBuff;
        Label& inspire = label("lbl_inspire");
        // Type 0 stands for no buff and has no row to look up. The value of a buff is kept in
        // hundredths: 1500 is shown as 15.
        if (buff.buffType == 0) {
            inspire.setText(L(111417)).setTextColor(Colors::Beige);
        } else {
            const std::string name = SQL::getMiningWarBuff(buff.buffType)["name"].toText();
            inspire.setText(L(111416, {name, static_cast<double>(buff.buffValue) / 100})).setTextColor(Colors::c_green);
        }
        // Called directly as well, so that the texts are right at once and do not wait for the
        // timer's first tick.
        pointsTimer();
        everySecond("MiningWarTimer", [this] { pointsTimer(); });
    }

    void pointsTimer() {
        const ActionPoints points = calcAP(MiningWarData.AP, MiningWarData.lastAPTime);
        label("lbl_AP").setText(L(111386, {points.points}));
        // The time to the next point shows only below the limit, since at the limit there is
        // nothing to wait for.
        const bool isRecovering = points.points < floorToInt(MiningWarData.config("APLimit"));
        label("lbl_APTime")
            .setText(
                L(111387, {ExWord::timeConvert2(static_cast<double>(std::max<Int>(0, points.msToNext)) / 1000, true)}))
            .setVisible(isRecovering);
        // The config's refreshTime is a length in seconds, the one in MiningWarData a server time
        // in milliseconds. With a length of 600 and a refresh 90'000 ms ago, 510 s are left.
        const double left = MiningWarData.config("refreshTime") -
                            static_cast<double>(PlayerData.KAV_SERVER_TIME - MiningWarData.refreshTime) / 1000;
        button("btn_refresh").setText(left > 0 ? Clock::formatTime2(left) + "\n " + L(111390) : L(111390));
    }

    // ---- Wells

    void drawPlace(int place) {
        // Builds the place from nothing each time, so it may be called at any moment and also
        // serves to empty a place whose target has gone. Without the removal a second cell would
        // lie on top of the first.
        Widget& holder = widget(fmt::format("pnl_place{}", place));
        holder.removeAllChildren();
        const MiningWarTarget* target = targetAt(place);
        if (!target || target->uid.empty()) return;
        const bool isDefault = place == defaultPlace;
        Layout& cell = holder.addChild(Layout::load("MiningCell"));
        cell.label("lbl_name").setText(PlayerText::name(target->name));
        TaskCodeHelp::runPlistAni(cell.widget("pnl_shield"), "baohuzhao", shieldFrames, shieldRate);
        const Int spent = calcDVP(target->dVP, target->lastDTime);
        Label& vitality = cell.label("lbl_dVP");
        vitality.setText(fmt::format("{}%", 100 - spent));
        cell.image("img_dVP").setPicture(Asset::getCommonImg(setUiColor(spent, vitality, Vitality::defence)));
        cell.label("lbl_score").setText(target->miningWarExData.score);
        cell.image("img_revenge").setVisible(isDefault);
        // Stays hidden unless cellTimer finds a countdown still running for the default target.
        cell.label("lbl_default").setVisible(false);
        const Well well = getMaxResource(target->uid, target->miningData, target->miningWarExData);
        const WellPictures pictures = getMiningWarCellImg(well.code, well.percent);
        cell.image("img_well").setPicture(Asset::getIcon(pictures.well));
        cell.image("img_title").setPicture(Asset::getCommonImg(pictures.title));
        if (isDefault) TaskCodeHelp::playLayoutAni(cell, "MiningCell", {.loop = true});
        const Int fighterType = isDefault ? MiningWarState::FIGHTER_TYPE_DEFAULT : MiningWarState::FIGHTER_TYPE_NORMAL;
        // The uid is copied into the callback because the target may have been replaced by the
        // time of the tap.
        onTap(cell.widget("pnl_oilwell"), Sound::windowOpen,
              [this, uid = target->uid, fighterType] { openEnemy(uid, fighterType); });
        cellTimer(cell, place);
        // The timer keeps a handle and the place's number, not the target: each tick checks that
        // the cell still exists and then works with whatever target the place has by then.
        const Handle<Layout> kept{&cell};
        cell.every(1, [this, kept, place] {
            if (kept) cellTimer(*kept, place);
        });
    }

    /// The shield's and the default target's countdowns. A default target whose time is up leaves its place.
    void cellTimer(Layout& cell, int place) {
        const MiningWarTarget* target = targetAt(place);
        if (!target) return;
        const bool isShielded = target->protectTime > PlayerData.KAV_SERVER_TIME;
        cell.widget("pnl_shield").setVisible(isShielded);
        Label& shield = cell.label("lbl_protect");
        shield.setVisible(isShielded);
        if (isShielded) shield.setText(L(111396, {ExWord::timeConvert2(secondsUntil(target->protectTime))}));
        // A defaultTime of 0 means that the default target has no time limit, so it gets no
        // countdown and is not dropped.
        if (place != defaultPlace || target->defaultTime == 0) return;
        const Int remaining = secondsUntil(target->defaultTime);
        Label& until = cell.label("lbl_default");
        until.setVisible(remaining > 0);
        if (remaining > 0) return void(until.setText(L(111185, {ExWord::timeConvert2(remaining)})));
        // The target points into the data that changes here, so it must not be used after this
        // call.
        MiningWarController::dropDefaultTarget();
        // The place's own timer runs this: clear it on the next frame, not under its feet.
        after(0, [this] { drawPlace(defaultPlace); });
    }

    void openEnemy(const std::string& uid, Int fighterType) {
        send("MiningWar_GetUserInfo", {{"fid", uid}}, [this, fighterType](const Value& reply) {
            open("MiningWarEnemy", {.param = reply, .extparam = fighterType});
        });
    }

    // ---- Refresh and fights

    void btnRefresh() {
        const double since = static_cast<double>(PlayerData.KAV_SERVER_TIME - MiningWarData.refreshTime);
        // The config's seconds are brought to milliseconds to match. The button stays enabled
        // during the wait and answers an early tap with a message.
        if (since < MiningWarData.config("refreshTime") * 1000) return void(Message::show(L(111395)));
        // The request goes out when the timeline reaches its AnimationCallBack event, not at the
        // tap. A layout whose timeline lacks that event would never refresh.
        playTimeline({.from = 0, .onEvent = [this](const std::string& name) {
                          if (name == "AnimationCallBack") sendRefresh();
                      }});
    }

    void sendRefresh() {
        send("MiningWar_Refresh", Value::map(), [this](const Value& reply) {
            // Stored before refresh(), which reads the wells and the new refresh time from
            // MiningWarData.
            MiningWarController::storeRefresh(reply);
            refresh();
        });
    }

    void afterFight(const Value& result) {
        // A default target whose time ran out during the fight is gone: then only the player's own side changes.
        applyFightResult(result);
        drawLabels();
        // Place 6 is redrawn even if its target is gone, which empties it. Any other enemy is
        // looked for by uid in places 1 to 5; if a refresh has replaced it meanwhile, no place is
        // redrawn.
        if (result["enemyType"].toInt() == MiningWarState::FIGHTER_TYPE_DEFAULT) return drawPlace(defaultPlace);
        const std::string uid = result["miningWarExData"]["uid"].toText();
        for (int place = 1; place < defaultPlace; ++place)
            if (const MiningWarTarget* target = targetAt(place); target && target->uid == uid) drawPlace(place);
    }
};

const ScreenEntry<MiningWar> entry{"MiningWar", {.layout = "MiningPVP", .banner = true, .footer = false}};

} // namespace
} // namespace sortie
