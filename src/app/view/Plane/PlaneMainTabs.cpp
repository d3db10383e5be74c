/*
 * Runs the tab area and the button bar, and the one-key strengthening with its delayed result.
 * switchTab() and refreshUI() both end in buildPanel(), which settles the tab, sets the buttons
 * and embeds the panel kept in `_item`. Strengthening holds back the change of power before its
 * request goes out; the hold ends in showStrengthened(), or at once if the request fails. In
 * between, the result waits in `_strengthened` while the panel's flashes run.
 */
#include "app/controller/EquipController.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/PlayerController.h"
#include "app/controller/TacticsController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Equip/StrengthMaster.h"
#include "app/view/Plane/EquipPanel.h"
#include "app/view/Plane/Placing.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/common/Airport.h"

// The hub's tabs and its button bar.
namespace sortie {
namespace {

constexpr int lightFrames = 35, lightRate = 24;
constexpr float lightScale = 0.6f;
/// Tells "StrengthMasterAni" which of the masteries rose.
constexpr Int equipStrengthMastery = 1;

std::string_view panelName(Int type) {
    switch (type) {
    case PlaneMain::TYPE::RUNE: return "RunePanel";
    case PlaneMain::TYPE::UAVHELPER: return "UAVHelperPanel";
    // Also catches a `_type` that names none of the tabs.
    default: return "EquipPanel";
    }
}

void showWhereToGetGold() {
    Dialogs::showMultiDialog("DropGuide", {.param = ATTR_CODE::GOLD});
}

} // namespace

void PlaneMain::registerButtons() {
    onTap("btn_formation", Sound::windowOpen, [this] {
        GuideManager::countOn("PlaneMain");
        open("FormationMain");
    });
    onTap("btn_equip", Sound::tabSwitch, [this] { switchTab(TYPE::EQUIP); });
    onTap("btn_rune", Sound::tabSwitch, [this] {
        if (Unlock::isPlaneRune(true)) switchTab(TYPE::RUNE);
    });
    onTap("btn_UAV", Sound::tabSwitch, [this] {
        if (Unlock::isUAV(true)) switchTab(TYPE::UAVHELPER);
    });
    // `_item` is empty when no panel could be embedded as a HubPanel; the button then does
    // nothing.
    onTap("btn_putAll", [this] {
        if (_item) _item->btnPutAllOn();
    });
    onTap("btn_master", Sound::windowOpen, [this] { btnMaster(); });
    onTap("btn_replace", Sound::windowOpen, [this] { btnReplace(); });
    onTap("btn_tactics", Sound::windowOpen, btnTactic);
    onTap("btn_strengthen", [this] { btnStrengthOneKey(); });
    onTap("btn_UAVfetter", Sound::windowOpen, [this] { open("UAVTransAttr", {.param = _curPlaneId}); });
}

void PlaneMain::switchTab(Int type) {
    GuideManager::countOn("PlaneMain", true);
    _curType = type;
    buildPanel();
}

void PlaneMain::buildPanel() {
    // A UAV carries no UAVs.
    if (curPlane().isUAV() && _curType == TYPE::UAVHELPER) _curType = TYPE::EQUIP;
    // Comes after the tab is settled, since the buttons depend on `_curType`. A switch away from
    // the helpers made for a UAV lasts: the next plane chosen opens on its equipment.
    refreshButtons();
    _panelUnitId = _curPlaneId;
    // A page that isn't a HubPanel leaves `_item` empty, and the next refreshUI() builds again.
    _item = dynamic_cast<HubPanel*>(embedPage("pnl_tab", panelName(_curType), {.param = _curPlaneId}));
}

void PlaneMain::refreshButtons() {
    const bool isUAV = curPlane().isUAV();
    // False for a UAV whatever `_curType` says, so of the buttons below it gets just the master
    // and strengthen ones. A plane on the rune tab gets equip and put-all, and the UAV button once
    // that is unlocked.
    const auto showsTab = [&](Int type) { return !isUAV && _curType == type; };
    const bool equip = showsTab(TYPE::EQUIP), rune = showsTab(TYPE::RUNE), helpers = showsTab(TYPE::UAVHELPER);
    widget("btn_equip").setVisible(rune || helpers);
    widget("btn_putAll").setVisible(rune);
    widget("btn_rune").setVisible(equip && Unlock::isPlaneRune());
    widget("btn_UAV").setVisible((equip || rune) && Unlock::isUAV());
    widget("btn_master").setVisible(equip || isUAV);
    widget("btn_strengthen").setVisible(equip || isUAV);
    widget("btn_UAVfetter").setVisible(helpers);
}

void PlaneMain::refreshStrengthenLight() {
    // One fitted piece that can be strengthened is enough to light the button. Types from HK
    // upwards don't count.
    const bool isLit = std::ranges::any_of(curPlane().equip, [this](const auto& fitted) {
        return fitted.first < EQUIP_TYPE::HK && HangerController::checkEquipStrengthHint(_curPlaneId, fitted.second);
    });
    Widget& light = widget("pnl_light");
    light.setVisible(isLit);
    if (isLit)
        TaskCodeHelp::runPlistAni(light, "iconsaoguang", lightFrames, lightRate, {.scale = {lightScale, lightScale}});
}

void PlaneMain::btnStrengthOneKey() {
    const std::optional<Int> cost = EquipController::getCheapestStrengthening(curPlane());
    if (!cost) return;
    // Enough gold for the cheapest step will do: if that costs 500, a player with 499 is shown
    // where to get gold, and one with 500 sends the request.
    if (PlayerData.gold < *cost) return showWhereToGetGold();

    // Both are taken before sending: the player may choose another plane before the reply, and the
    // mastery level must be compared with the one from before.
    const Int planeId = _curPlaneId, masterLv = PlaneController::getEquipStrenMasterLvById(planeId);
    const auto onStrengthened = [this, planeId, masterLv](const Value& reply) {
        const bool isNewMasterLv = PlaneController::getEquipStrenMasterLvById(planeId) != masterLv;
        const auto done = [this, reply, planeId, isNewMasterLv] { showStrengthened(reply, planeId, isNewMasterLv); };
        auto* panel = dynamic_cast<EquipPanel*>(_item.get());
        // On another tab there is nothing to flash, so the result shows straight away.
        if (!panel) return done();
        panel->refreshData();
        // A tab or another plane chosen meanwhile takes the flashes away, but not the result: the hub times it, and
        // shows it at once when it closes first.
        _strengthened = done;
        _strengthenedTimer = after(panel->runAnimation(), [this] { showWhatStrengtheningDid(); });
    };
    // Held before the request, so that the new power can't show ahead of the flashes. Each way out
    // has to release it, the failure callback included.
    PlayerController::holdForceChange();
    send("Equip_StrenAll", {{"planeId", planeId}}, onStrengthened, [] { PlayerController::releaseForceChange(); });
}

void PlaneMain::showStrengthened(const Value& reply, Int planeId, bool isNewMasterLv) {
    StrengthMaster::showSummary(reply);
    if (isNewMasterLv) open("StrengthMasterAni", {.param = planeId, .extparam = equipStrengthMastery});
    Global::UIPushNotice(Notice::EQUIP_TRAIN_SUCCESS);
    // The redraw that follows other replies has waited for the animation. The power still has to count up.
    const std::string forceBefore = label("lbl_force").text();
    Dialogs::checkUIRedPoint();
    // The release stands first in the condition, so the hold ends even when the power hasn't
    // changed. The old figure is then put back, because refreshForceByAni() counts from the
    // label's text.
    if (PlayerController::releaseForceChange() && PlayerData.cForce != 0) {
        label("lbl_force").setText(forceBefore);
        SpecialEffects::showUpdateForce(PlayerData.cForce);
    }
    // Takes the flag either as a boolean or as a number other than 0.
    if (reply["lackOfGold"] == true || reply["lackOfGold"].toInt() != 0) showWhereToGetGold();
}

void PlaneMain::btnTactic() {
    TacticsController::openTactics([] { GuideManager::countOn("PlaneMain"); });
}

void PlaneMain::btnMaster() {
    // The masteries are shown against the bare sky, and push PLANEMAIN_VISIBLE when they close.
    if (!open("StrengthMaster", {.param = _curPlaneId})) return;
    if (Airport* airport = Airport::current())
        TaskCodeHelp::setChildrenVisible(*airport, std::set<std::string>{"camera3D", "skyBox"}, false);
}

void PlaneMain::btnReplace() {
    // The same test as in refreshData(): a unit that isn't placed has nothing to be replaced in.
    if (curPlane().place > 0) chooseReplacement(curPlane());
}

} // namespace sortie
