/*
 * Draws the hangar slots and turns touches on them into choosing, filling or swapping. A drag
 * passes through moveIngCallback(), which sets `_drafting`, and ends in moveEndCallback(), which
 * sends a swap through btnSetMainPlane() or treats the touch as a tap. A successful swap pushes a
 * placement notice, and the hub rereads `_planeIdList` from there. A slot without an entry in that
 * map counts as empty and has plane id 0.
 */
#include "app/controller/FormationController.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlacementController.h"
#include "app/controller/PlaneController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Plane/PlaneMain.h"

// The hub's six hangar slots: choosing, filling and swapping.
namespace sortie {
namespace {

constexpr Int mainSlot = 1, firstLockedSlot = 4, firstSlotUnlockRow = 30;
/// The grid cell on which the tutorial has the third plane placed.
constexpr Int lessonPlace = 12;
constexpr double holdTicks = 1;
constexpr float heldScale = 1.02f;

// Slots 1 to 3 are open from level 0. From slot 4 on, the unlock rows follow one another: slot 4
// reads row 30, slot 5 row 31.
Int openingLevel(Int slot) {
    return slot < firstLockedSlot ? 0 : SQL::getUnlock(firstSlotUnlockRow + slot - firstLockedSlot)["lv"].toInt();
}

} // namespace

void PlaneMain::registerSlots() {
    for (Int slot = 1; slot <= PlaneState::MAX_BATTLE_NUM; ++slot) {
        Global::addTouchDrag(slotHolder(slot).widget("pnl_cell"),
                             {.onDrop = [this, slot](Vec2 finger) { moveEndCallback(slot, finger); },
                              .onDrag = [this, slot](Vec2 finger) { moveIngCallback(slot, finger); },
                              .onTap = [this, slot] { cellTouchCallback(slot); },
                              .sound = std::string(Sound::windowOpen),
                              .holdTicks = holdTicks,
                              .dragScale = heldScale});
    }
    onTap("btn_planemain", [this] {
        btnSetMainPlane({{"oldMainPlaneId", planeIdAt(mainSlot)}, {"newMainPlaneId", _curPlaneId}});
    });
}

Widget& PlaneMain::slotHolder(Int slot) {
    return widget(fmt::format("pnl_slot{}", slot));
}

Int PlaneMain::planeIdAt(Int slot) const {
    const auto found = _planeIdList.find(slot);
    return found == _planeIdList.end() ? 0 : found->second;
}

void PlaneMain::refreshSlot(Int slot) {
    Widget& cell = slotHolder(slot).widget("pnl_cell");
    const Plane& plane = PlaneData.find(planeIdAt(slot));
    const Row row = SQL::getPlane(plane.code);
    const Int grade = row["grade"].toInt();
    // A filled slot never shows as locked, even when the player's level is below its opening
    // level.
    const bool isLocked = !plane && PlayerData.lv < openingLevel(slot);

    cell.image("img_bg").setPicture(Asset::getItemBgByQuality(grade));
    cell.image("img_icon").setVisible(bool(plane));
    if (plane) cell.image("img_icon").setPicture(Asset::getPlaneIconTop(row["picture"]));
    cell.widget("img_add").setVisible(!plane && !isLocked);
    cell.widget("pnl_lock").setVisible(isLocked);
    cell.label("lbl_openLv").setText(L(7208, {openingLevel(slot)}));
    cell.widget("img_select").setVisible(plane && plane.id == _curPlaneId);
    cell.widget("lbl_main").setVisible(slot == mainSlot && grade != ITEM_QUALITY::RED);
    cell.widget("lbl_mainRed").setVisible(slot == mainSlot && grade == ITEM_QUALITY::RED);
    RedPoint::hint(cell, HangerController::checkHangerPlane(slot));
}

// The wanted slot is returned when empty, without a look at its level; the others must be open
// too. If none qualifies, the wanted slot comes back although it is filled.
Int PlaneMain::emptySlotFor(Int slot) const {
    if (planeIdAt(slot) == 0) return slot;
    for (Int other = 1; other <= PlaneState::MAX_BATTLE_NUM; ++other)
        if (planeIdAt(other) == 0 && PlayerData.lv >= openingLevel(other)) return other;
    return slot;
}

void PlaneMain::showDragLesson() {
    if (GuideManager::getUIName() != "Btn_plane_add4" || !GuideManager::getNextUIName().empty()) return;
    // The lesson's path runs from slot 4 to slot 1. The slot panel's box goes along as four
    // corners, in order around its middle.
    const Rect clear = widget("pnl_slots").screenBox();
    const Vec2 half{clear.size().width / 2, clear.size().height / 2}, middle = clear.center();
    GuideManager::MoveHostPlane(
        slotHolder(firstLockedSlot).screenBox().center(), slotHolder(mainSlot).screenBox().center(),
        {middle - half, middle + Vec2{half.x, -half.y}, middle + half, middle + Vec2{-half.x, half.y}});
}

void PlaneMain::cellTouchCallback(Int slot) {
    const Int planeId = planeIdAt(slot);
    if (planeId == 0) return offerEmptySlot(slot);
    if (planeId == _curPlaneId) return;
    // Index and id change together. With the id alone, the next refreshData() would go back to the
    // plane of the old slot.
    _curIndex = slot;
    _curPlaneId = planeId;
    refreshUI();
}

void PlaneMain::offerEmptySlot(Int slot) {
    if (PlayerData.lv < openingLevel(slot)) {
        Message::show(L(7208, {openingLevel(slot)}));
        return;
    }
    // A UAV on the grid takes the place of a plane.
    if (!FormationController::admitsOneMore(PlacementController::Lineup::ofUnits().toValue()["onPlanes"])) return;
    Value choice{{"type", "Formation"}, {"subtype", "fighter"}, {"hangerPlace", slot}};
    // During this lesson the grid cell is settled beforehand; otherwise the choice carries no
    // `place`.
    if (GuideManager::getUIName() == "Btn_plane_add3") choice.set("place", lessonPlace);
    GuideManager::countOn("PlaneMain");
    open("PlaneCross", {.param = choice});
}

void PlaneMain::moveIngCallback(Int slot, Vec2 finger) {
    // Dragging an empty slot leaves `_drafting` false, so letting go of it counts as a tap and
    // offers to fill it.
    if (planeIdAt(slot) == 0) return;
    // Runs on the first move of a drag only, as the exchange returns true from then on.
    if (!std::exchange(_drafting, true)) {
        GuideManager::stopMoveHostPlane();
        GuideManager::countOn("PlaneMain", true);
    }
    // Raises the holder over its neighbours, so that the cell isn't drawn beneath them on its way.
    // returnCell() sets the order back to 0.
    slotHolder(slot).setLocalOrder(1);
    slotHolder(slot).widget("pnl_cell").setPosition(finger);
}

void PlaneMain::moveEndCallback(Int slot, Vec2 finger) {
    const bool hasMoved = std::exchange(_drafting, false);
    // A release without a move is a tap. While isGuideStart() holds, a real drag is taken as one
    // too, so nothing is swapped.
    if (!hasMoved || GuideManager::isGuideStart()) {
        returnCell(slot);
        return cellTouchCallback(slot);
    }
    const std::optional<Int> target = dropTarget(slot, finger);
    if (!target) return returnCell(slot);
    // The ids are those of the two planes trading places, whichever slots they hold. Dragging slot
    // 4 onto slot 2 sends the plane of 4 as old, that of 2 as new, and 2 as `newIndex`. The cell
    // stays where it was dropped until the request ends.
    btnSetMainPlane(
        {{"oldMainPlaneId", planeIdAt(slot)}, {"newMainPlaneId", planeIdAt(*target)}, {"newIndex", *target}},
        [this, slot] { returnCell(slot); });
}

// Sideways it is the cell's middle that counts, wherever the finger took hold of it.
std::optional<Int> PlaneMain::dropTarget(Int slot, Vec2 finger) {
    Widget& holder = slotHolder(slot);
    // A cell held at its middle has a grip of 0. Held at 0.8 of a holder 100 wide, the grip is 30,
    // and the drop counts 30 to the left of the finger.
    const float grip = (Global::getTouchAnchorPoint(holder.widget("pnl_cell")).x - 0.5f) * holder.width();
    const Vec2 drop = holder.localToScreen({finger.x - grip, finger.y});
    // The map holds filled slots only, so a plane dropped on an empty slot goes back to its own.
    for (const auto& [other, planeId] : _planeIdList)
        if (other != slot && slotHolder(other).screenBox().contains(drop)) return other;
    return std::nullopt;
}

void PlaneMain::returnCell(Int slot) {
    slotHolder(slot).setLocalOrder(0);
    slotHolder(slot).widget("pnl_cell").resetPlacement();
}

void PlaneMain::btnSetMainPlane(const Value& content, std::function<void()> done) {
    // Runs after success and failure alike, so a dragged cell always gets back to its place once
    // the request has ended. The button passes no `done`.
    const auto finish = [done] {
        if (done) done();
    };
    const auto onSwapped = [this, finish, newIndex = content["newIndex"].toInt(mainSlot)] {
        // Has to be set before the notice, because onPlaced() then picks the current plane by this
        // index. The button gives no `newIndex`, which makes it the main slot.
        _curIndex = newIndex;
        // The hub hears this as well, and redraws from the new line-up.
        Global::UIPushNotice(Notice::PLANE_PLACE_SUCCESS);
        finish();
    };
    send("Plane_SetMainPlane", content, onSwapped, finish);
}

} // namespace sortie
