/*
 * Draws a unit's equipment slots and opens a screen for the one tapped. Slots are addressed by a
 * position, which the table turns into an equipment type and a node. The fitted ids come from
 * _equipList, which refreshData must fill before the slots are drawn. The flash goes through the
 * first four slots in turn, redrawing each with the same refreshSlot that a full refresh uses.
 */
#include "app/view/Plane/EquipPanel.h"

#include "app/controller/EquipController.h"
#include "app/controller/HangerController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

struct Slot {
    Int type;
    std::string_view node;
};
constexpr Slot slots[] = {{EQUIP_TYPE::ATTACK1, "img_wq"},    {EQUIP_TYPE::FLY_CTL, "img_grd"},
                          {EQUIP_TYPE::HANDDIAN, "img_xsxt"}, {EQUIP_TYPE::HP, "img_fdj"},
                          {EQUIP_TYPE::HK, "img_hkld"},       {EQUIP_TYPE::XK, "img_gjxt"}};
/// Positions count from 1. The parts follow the ordinary pieces.
constexpr int weaponPosition = 1, lastPiecePosition = 4, lastPosition = std::size(slots);
// 14 frames at 30 a second last about 0.47 seconds, so a flash ends before the next one starts at
// 0.5.
constexpr int flashFrames = 14, flashRate = 30;
constexpr double flashInterval = 0.5;
/// A cell shows a piece's reform step at its top right, so the slot's red dot takes the top left corner.
constexpr float dotSide = 30;
constexpr RedPoint::Placement dotPlace{.dx = dotSide - ItemCell::side};

// The position must lie between 1 and lastPosition, as it indexes the table without a check.
std::string_view nodeAt(int position) {
    return slots[position - 1].node;
}

const ScreenEntry<EquipPanel> entry{"EquipPanel", {.layout = "Plane_equip", .noTouchGuard = true}};

} // namespace

void EquipPanel::controlRegister() {
    for (int position = 1; position <= lastPosition; ++position)
        onTap(widget(nodeAt(position)).widget("btn_tips"), Sound::windowOpen, [this, position] { btnType(position); });
}

void EquipPanel::noticeRegister() {
    refreshOn({Notice::EQUIP_PLACE_SUCCESS, Notice::EQUIP_TRAIN_SUCCESS, Notice::STRENTH_SUCCESS});
}

void EquipPanel::onEnter() {
    refresh();
    playTimeline({.onLastFrame = [this] { addGuide(); }});
}

void EquipPanel::addGuide() {
    addStepUI("Btn_wuqi", "img_wq");
    addStepUI("Btn_radar", "img_hkld");
    const std::string target = GuideManager::getUIName();
    if (target == "Btn_wuqi" || target == "Btn_radar") GuideManager::checkShow("PlaneMain");
}

void EquipPanel::refreshData() {
    _equipList = PlaneData.find(curPlaneId()).equip;
}

void EquipPanel::refreshUI() {
    for (int position = 1; position <= lastPosition; ++position) refreshSlot(position);
}

Int EquipPanel::slotTypeAt(int position) const {
    // The weapon slot takes either attack type. Without an ATTACK1 it answers ATTACK2, even when
    // nothing is fitted, so a tap on an empty weapon slot sends ATTACK2 on.
    if (position == weaponPosition && !_equipList.contains(EQUIP_TYPE::ATTACK1)) return EQUIP_TYPE::ATTACK2;
    return slots[position - 1].type;
}

Int EquipPanel::equipIdAt(int position) const {
    const auto fitted = _equipList.find(slotTypeAt(position));
    // 0 stands for an empty slot, and btnType tests for it.
    return fitted == _equipList.end() ? 0 : fitted->second;
}

void EquipPanel::refreshSlot(int position) {
    Widget& slot = widget(nodeAt(position));
    const Equipment* piece = EquipController::getEquipInfoById(equipIdAt(position));
    slot.widget("pnl_piece").setVisible(piece != nullptr);
    slot.widget("pnl_empty").setVisible(!piece);
    if (piece) EquipController::createEquipCell(slot.widget("pnl_piece"), *piece);
    const auto counted = piece ? EquipController::getEquipVirtualInfo(*piece) : std::nullopt;
    slot.widget("img_down").setVisible(counted && counted->lv != piece->lv);
    RedPoint::hint(slot, HangerController::checkPlaneEquipHint(curPlaneId(), position), dotPlace);
}

void EquipPanel::btnType(int position) {
    GuideManager::count();
    // An empty part slot, position 5 or 6, goes straight to the chooser; an empty piece slot still
    // opens EquipInfo.
    const bool isEmptyPartSlot = position > lastPiecePosition && equipIdAt(position) == 0;
    open(isEmptyPartSlot ? "PlaneCross" : "EquipInfo",
         {.param = {{"equipType", slotTypeAt(position)}, {"planeId", curPlaneId()}}});
}

double EquipPanel::runAnimation() {
    flashSlot(weaponPosition);
    // 0.5 * (4 - 1) = 1.5 seconds, counted to the start of the fourth flash, when the last piece
    // is redrawn.
    return flashInterval * (lastPiecePosition - weaponPosition);
}

void EquipPanel::flashSlot(int position) {
    Widget& slot = widget(nodeAt(position));
    TaskCodeHelp::runPlistAni(slot, "zhuangbeichuxian", flashFrames, flashRate, {.loops = 1, .scale = {1.5f, 1.5f}});
    refreshSlot(position);
    // Each flash schedules the next one on its own slot, and the chain stops after position 4.
    if (position < lastPiecePosition) slot.after(flashInterval, [this, position] { flashSlot(position + 1); });
}

} // namespace sortie
