// The speed, auto-cast and skip buttons of the battle screen.
#include "app/battle/BattleManager.h"
#include "app/battle/BattleUI.h"
#include "app/battle/Engine.h"
#include "app/battleX/BattleEngine.h"
#include "app/controller/WarController.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/data/ResourceWarData.h"
#include "app/data/WarData.h"
#include "app/lib/Asset.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/io/Store.h"

namespace sortie {
namespace {

using namespace Battle;
using consts::BATTLE_TYPE;

constexpr double normalSpeed = 1.2, fastSpeed = 1.7;
constexpr Int normalIndex = 1, fastIndex = 2;

/// A hint ring on one of the battle's keys pulses out from behind it, so that it never crosses the key's label, and is
/// sized by the key's longer side, so that it shows beyond the shorter one.
void ringBehind(Widget& key) {
    Node& ring = GuideManager::addWeakGuide(key);
    if (ring.localOrder() < 0) return;
    const float longer = std::max(key.width(), key.height()), shorter = std::min(key.width(), key.height());
    ring.setLocalOrder(-1).setScale(ring.scale() * longer / std::max(shorter, 1.f));
}

/// Each role has its own choices in the store.
std::string roleKey(std::string_view prefix) {
    return fmt::format("{}{}", prefix, PlayerData.firstLoadTime);
}

bool refusedByTutorial() {
    if (GuideManager::isGuideStart()) Message::show(L(110043));
    return GuideManager::isGuideStart();
}

} // namespace

void BattleUI::controlRegister() {
    onTap("btn_quit", [this] { skipBattle(); });
    onTap("btn_speed", [this] { setSpeed(normalIndex + fastIndex - _speedIndex); });
    for (const bool turnsOn : {true, false})
        onTap(turnsOn ? "btn_auto1" : "btn_auto2", [this, turnsOn] {
            if (!refusedByTutorial()) setAutoCast(turnsOn);
        });
}

void BattleUI::showControls() {
    const bool mayHurry = PlayerData.lv >= Unlock::get2SpeedLv();
    widget("btn_speed").setVisible(mayHurry);
    widget("btn_quit").setVisible(mayHurry);
    setSpeed(Store::getInt(roleKey("BATTLE_SPEED")) == fastIndex ? fastIndex : normalIndex);

    if (BattleManager.mode == BATTLE_TYPE::TACTICSHOW) {
        widget("pnl_skill").setVisible(true);
        widget("pnl_touch").setVisible(true);
        widget("btn_speed").setVisible(false);
        return Scheduler::setTimeScale(normalSpeed);
    }

    const auto& simulation = _engine->getContext().battleEngine;
    if (!simulation || !simulation->getIsSkill()) return;
    widget("pnl_skill").setVisible(true);
    if (Unlock::isAutoBattle())
        setAutoCast(WarData.autoFight || Store::getBool(roleKey("BATTLE_AUTO")));
    else if (!GuideManager::isGuideStart())
        widget("btn_auto1").setVisible(true);
    if (widget("btn_auto1").visible() && Store::getInt(roleKey("GUIDE_AUTO")) == 0) ringBehind(widget("btn_auto1"));
}

void BattleUI::setSpeed(Int index) {
    if (GuideManager::getUIName() == "Btn_speed") {
        GuideManager::hide();
        _engine->resumeBattle();
    }
    _speedIndex = index;
    Scheduler::setTimeScale(index == fastIndex ? fastSpeed : normalSpeed);
    // Nothing is stored until the player has tried the button, for the ring depends on that.
    const std::string key = roleKey("BATTLE_SPEED");
    if (index != normalIndex || Store::getInt(key) != 0) Store::set(key, index);
    checkWeakGuide();
    image("img_speed").setPicture(Asset::getSpeedImg(index));
}

void BattleUI::checkWeakGuide() {
    constexpr Int seasonedLevel = 8, lastBeginnerStage = 100010;
    const bool knowsIt = PlayerData.lv >= seasonedLevel || WarData.highestInstanceCode > lastBeginnerStage ||
                         Store::getInt(roleKey("BATTLE_SPEED")) != 0;
    if (knowsIt || (GuideManager::isGuideStart() && _engine && _engine->isPaused()))
        GuideManager::removeWeakGuide(widget("btn_speed"));
    else
        ringBehind(widget("btn_speed"));
}

void BattleUI::setAutoCast(bool isOn) {
    constexpr Vec2 glowScale{29.0 / 36, 71.0 / 108};
    constexpr double secondsPerTurn = 5.0 / 3;
    if (!Unlock::isAutoBattle()) return void(Message::show(L(111437)));
    _engine->getContext().battleEngine->setAuto(isOn);

    Widget &switchOff = widget("btn_auto2"), &wheel = widget("img_auto2");
    widget("btn_auto1").setVisible(!isOn);
    switchOff.setVisible(isOn).removeChild("qiandao");
    wheel.stopAllActions();
    if (isOn) {
        TaskCodeHelp::runPlistAni(switchOff, "qiandao", 12, 10, {.scale = glowScale});
        wheel.run(forever(rotateBy(secondsPerTurn, 360)));
    }

    if (WarData.autoFight) return;
    Store::set(roleKey("BATTLE_AUTO"), isOn);
    if (!isOn) return;
    Store::set(roleKey("GUIDE_AUTO"), 1);
    GuideManager::removeWeakGuide(widget("btn_auto1"));
}

// A stage can be skipped only once it has been won.
bool BattleUI::maySkip() const {
    const Int code = BattleManager.data["code"].toInt();
    switch (*BattleManager.mode) {
    case BATTLE_TYPE::INSTANCE: return WarController::getInstanceStarByCode(code) > 0;
    case BATTLE_TYPE::DUNGEON: return WarController::getDungeonStarByCode(code) > 0;
    case BATTLE_TYPE::OILFIELD: return code < OilfieldData.topFloor || _canOilfieldSkip;
    case BATTLE_TYPE::ACTIVITY: return code <= ResourceWarData.getHighestId(code);
    default: return true;
    }
}

void BattleUI::skipBattle() {
    // During the tutorial no fight is skipped, so that is what the player is told, whatever the stage.
    if (refusedByTutorial()) return;
    if (!maySkip()) return void(Message::show(L(111063)));
    _engine->skip();
}

} // namespace sortie
