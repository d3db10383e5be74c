/*
 * Drives the hub from entering to closing: it wires touches and notices, reads the hangar into
 * `_planeIdList`, `_curIndex` and `_curPlaneId`, and redraws slots, figures, model and tab panel
 * from them. refreshData() has to run before refreshUI() whenever the line-up has changed, since
 * the drawing finds its unit through those fields; onPlaced() keeps that order. A mere change of
 * the chosen plane redraws from what was read before. `Rebuild` tells refreshUI() whether the
 * model and the tab's panel are made anew.
 */
#include "app/view/Plane/PlaneMain.h"

#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/TacticsController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Formation/PlacementNews.h"
#include "app/view/common/Airport.h"
#include "app/view/common/Camera3D.h"
#include "engine/scene/Stage.h"

namespace sortie {
namespace {

constexpr double guideHandDelay = 0.5;

void switchOffCityLights() {
    Global::UIPushNotice(Notice::MAINCITY_LIGHT_ENABLED, false);
}

// Works on what hangs below the camera, not on the airfield node itself. With no airfield, or one
// without a camera, the notice has no effect.
void setCameraVisible(bool visible) {
    Airport* airport = Airport::current();
    if (!airport || !airport->camera3D()) return;
    airport->setLightsEnabled(visible);
    TaskCodeHelp::setChildrenVisible(*airport->camera3D(), {}, visible);
}

// Brings back what btnMaster() hid, once PLANEMAIN_VISIBLE arrives, and resumes the airfield's
// children as well as showing them.
void showAirportAgain() {
    Airport* airport = Airport::current();
    if (!airport) return;
    TaskCodeHelp::setChildrenVisible(*airport, {}, true);
    for (Node* child : airport->children()) child->resume();
}

const ScreenEntry<PlaneMain> entry{
    "PlaneMain", {.layout = "PlaneAttr_6", .keepAlive = true, .banner = true, .footer = true, .chatButton = false}};

} // namespace

void PlaneMain::initWidget() {
    Layout& hand = widget("pnl_guideHand").addChild(GuideManager::createGuideHand());
    hand.widget("Panel_2").setVisible(false);
}

void PlaneMain::controlRegister() {
    registerSlots();
    registerButtons();
    // The touch goes on to the camera, so that a drag turns the view.
    const auto btnPlaneInfo = [this] {
        GuideManager::countOn("PlaneMain");
        open("PlaneInfo", {.param = {{"planeId", _curPlaneId}}});
    };
    Global::addTouch(widget("pnl_plane"), {.onTap = btnPlaneInfo, .sound = std::string(Sound::windowOpen)});
    onTap("btn_attr", Sound::windowOpen, [this] { open("PlaneAttrDetail", {.param = {{"planeId", _curPlaneId}}}); });
    onTap("btn_dataLink", Sound::windowOpen, [this] { open("PlaneDataLink", {.param = _curPlaneId}); });
}

void PlaneMain::noticeRegister() {
    on(Notice::UPDATE_PLAYER_FORCE, [this] { refreshForceByAni(); });
    on(Notice::PLANEMAIN_SET_SOME_VISIBLE, [this](const Value& visible) { setSomePnlVisible(visible == true); });
    on(Notice::PLANEMAIN_CHANGE_PLANE, [this](const Value& change) {
        _curPlaneId = change["planeId"].toInt();
        refreshUI();
    });
    on(Notice::PLANE_PLACE_SUCCESS, [this](const Value& placement) { onPlaced(placement); });
    // An absent `removal` is ignored. Otherwise onPlaced() gets empty data, which makes it reread
    // and redraw everything without announcing a placement.
    on(Notice::PLANE_OFFPLACE_SUCCESS, [this](const Value& removal) {
        if (!removal.isAbsent()) onPlaced({});
    });
    on(Notice::PLANEMAIN_VISIBLE, [] { showAirportAgain(); });
    on(Notice::AIRPORT_LIGHT_ENABLED, [](const Value& enabled) { setCameraVisible(enabled == true); });
}

void PlaneMain::onEnter() {
    switchOffCityLights();
    _curType = _param["_type"].toInt(TYPE::EQUIP);
    // The hub is kept alive, so the slot chosen last time is still set here. If slot 1 turns out
    // empty, refreshData() moves on to the first filled one.
    _curIndex = 1;
    refresh();
}

void PlaneMain::resetFrameAni() {
    // Closed during a strengthen's flashes, it still says what the strengthening did, there and then.
    // Once it is closed, or the popup would close with it.
    if (!_strengthenedTimer.active()) return;
    _strengthenedTimer.cancel();
    _strengthenedTimer = after(0, [this] { showWhatStrengtheningDid(); });
}

// Takes the callback out of the field before running it, so that the timer and a closing hub can
// both get here and the result still shows once.
void PlaneMain::showWhatStrengtheningDid() {
    if (_strengthened) std::exchange(_strengthened, {})();
}

void PlaneMain::addGuide() {
    addStepUI("Btn_formation", "btn_formation");
    addStepUI("Btn_equipUAV", "btn_UAV");
    addStepUI("Btn_mainPlane", slotHolder(1));
    addStepUI("Btn_plane", "pnl_plane");
    addStepUI("Btn_tactics", "btn_tactics");
    addStepUI("Btn_rune", "btn_rune");
    addStepUI("Btn_equip", "btn_equip");
    addStepUI("Btn_equipAll", "btn_putAll");
    addStepUI("Btn_plane_add2", slotHolder(2));
    // With slots 1 to 3 filled and slot 4 open, this step points at slot 4. offerEmptySlot() knows
    // the step by this same name.
    addStepUI("Btn_plane_add3", slotHolder(emptySlotFor(3)));
    addStepUI("Btn_plane_add4", slotHolder(4));
}

void PlaneMain::refreshData() {
    _planeIdList.clear();
    _uavFighterId = 0;
    // Units with a `place` of 0 or less are left out. The map is indexed only for planes, so the
    // UAV fighter makes no slot entry and is kept in `_uavFighterId` alone.
    for (const auto& [id, unit] : PlaneData.planes) {
        if (unit.place <= 0) continue;
        (unit.isUAV() ? _uavFighterId : _planeIdList[unit.hangerPlace]) = id;
    }
    // Another screen may have emptied the chosen slot.
    if (planeIdAt(_curIndex) == 0 && !_planeIdList.empty()) _curIndex = _planeIdList.begin()->first;
    // With planes in slots 2 and 5 and `_curIndex` at 1, the line above has moved it to 2. With no
    // plane in the map this gives 0.
    _curPlaneId = planeIdAt(_curIndex);
}

void PlaneMain::refreshUI(Rebuild rebuild) {
    const Plane& unit = curPlane();
    // The slots are drawn before the test for a current unit, so an empty hangar still shows its
    // cells to fill. The figures, model and panel are then left as they were.
    for (Int slot = 1; slot <= PlaneState::MAX_BATTLE_NUM; ++slot) refreshSlot(slot);
    if (!unit) return;
    // The lead and the UAV fighter can't be made lead: rather than a dead button, they show none.
    const bool mayLead = unit.id != planeIdAt(1) && unit.id != _uavFighterId;
    button("btn_planemain").setEnabled(mayLead).setVisible(mayLead);

    const Row row = PlaneController::getUnitRow(unit.code);
    unit.isUAV() ? refreshUAVInfo(unit, row) : refreshPlaneInfo(unit, row);
    // The model can be skipped outright, but the panel can't: even without `rebuild.panel`, a new
    // one is built when there is none or when `_panelUnitId` names another unit. Otherwise a panel
    // would go on showing the gear of the unit chosen before.
    if (rebuild.model) refresh3DPlane();
    if (rebuild.panel || !_item || _panelUnitId != unit.id)
        buildPanel();
    else
        _item->refresh();
    refreshStrengthenLight();
    checkUIBtnHint();
    showDragLesson();
}

// Without data, as after a swap or a removal, this redraws around `_curIndex`. With data, a placed
// unit that isn't a helper becomes the chosen one.
void PlaneMain::onPlaced(const Value& placement) {
    PlaneController::formatPlanesOn();
    refreshData();
    if (placement.isAbsent()) return refreshUI({});

    const bool isHelper = placement["isHelper"] == true;
    if (!isHelper) {
        // `_curIndex` follows the new plane, so that the next refreshData() finds it again. A UAV
        // is not in `_planeIdList`, so for it the index stays where it was.
        _curPlaneId = placement["planeId"].toInt();
        for (const auto& [slot, id] : _planeIdList)
            if (id == _curPlaneId) _curIndex = slot;
    }
    refreshUI({.panel = !isHelper});
    announcePlacement(placement);
    after(0, switchOffCityLights);
}

void PlaneMain::checkUIHint() {
    RedPoint::hint(widget("btn_tactics"), TacticsController::checkTacticsHint());
    // The first pass only clears the flag and spares a second redraw. Later ones redraw the slots
    // and figures but leave the 3D model alone.
    if (!std::exchange(_isFirstHintPass, false)) refreshUI({.model = false});
}

void PlaneMain::checkUIBtnHint() {
    using namespace HangerController;
    const Plane& unit = curPlane();
    if (unit.isPlane()) {
        RedPoint::hint(widget("btn_equip"), checkPlaneEquipBtnHint(unit.hangerPlace));
        RedPoint::hint(widget("btn_rune"), checkPlaneRuneBtnHint(unit.hangerPlace));
    }
    Widget& hand = widget("pnl_guideHand");
    // Each refresh hides the hand and drops a wait still running, or it could appear for a unit
    // chosen earlier. A refresh 0.3 s into the wait starts it over, so the hand comes 0.8 s after
    // the first.
    hand.setVisible(false).stopAllActions();
    if (GuideManager::isGuideStart()) return;
    if (unit.isUAV() ? checkEnhanceUavHint(unit.id) : checkEnhancePlaneHint(unit.id))
        hand.run(sequence(delay(guideHandDelay), call([&hand] { hand.setVisible(true); })));
}

void PlaneMain::refresh3DPlane() {
    const Int puppet = PlaneController::getUnitRow(curPlane().code)["puppet"].toInt();
    // A growth screen that found no hub made an airfield of its own, which goes when it closes.
    Airport* airport = Airport::current();
    // An airfield that carries this screen's name as its parent just changes its model. In any
    // other case the hub adds one under `pnl_3d`.
    if (airport && airport->getParentName() == name())
        airport->refresh3DPlane(puppet);
    else
        Airport::addTo(widget("pnl_3d"), name(), puppet);
    frameModel();
}

/// Slides the airfield's picture so that the plane stands low in its tap area, which keeps it above the power plate
/// on a short screen.
void PlaneMain::frameModel() {
    constexpr float heightInRoom = .25f;
    const Airport* airport = Airport::current();
    if (!airport || !airport->camera3D()) return;
    const Rect room = widget("pnl_plane").screenBox();
    const float picture = room.y + room.height * heightInRoom;
    // Maps a screen height from 0 to the full height onto -1 to 1. On a stage 1000 high, a tap
    // area from 300 to 700 gives a `picture` of 400 and a shift of -0.2; 500 would give 0.
    airport->camera3D()->camera().setLensShift({0, 2 * picture / stage().visibleSize().height - 1});
}

void PlaneMain::setSomePnlVisible(bool visible) {
    widget("pnl_controls").setVisible(visible);
    if (visible) frameModel();
}

} // namespace sortie
