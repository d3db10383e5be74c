/*
 * Draws the UAV slots of the hub's current plane, with their locks and hints, and opens the screen
 * that fits a tapped slot. Whether a slot is open is worked out in isPosOpen() from the carrier's
 * own levels, and both drawing and tapping ask it, so the lock shown and the tap agree. The button
 * for placing a UAV on the grid is there as long as none has a place.
 */
#include "app/controller/HangerController.h"
#include "app/data/PlaneData.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Plane/HubPanel.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// What of its carrier opens a slot, from the second on.
struct SlotCondition {
    Int Plane::*value;
    Int caption;
};
// Indexed by slot - 2: slot 2 depends on the level, slot 3 on the research level and slot 4 on the
// reform level. A further slot needs an entry here, or isPosOpen() reads past the end.
constexpr SlotCondition conditions[] = {{&Plane::lv, 110088}, {&Plane::researchLv, 110090}, {&Plane::reformLv, 110089}};

// The test is a plain function pointer, so a lambda passed in cannot capture anything.
bool ownsUAV(bool (*test)(const Plane&)) {
    return std::ranges::any_of(PlaneData.planes,
                               [test](const auto& unit) { return unit.second.isUAV() && test(unit.second); });
}

/// The hub's tab of the four UAVs that a plane can carry. It also sends the first UAV onto the grid.
class UAVHelperPanel final : public HubPanel {
    void controlRegister() override {
        for (Int slot = 1; slot <= PlaneState::MAX_UAV_HELPER_NUM; ++slot)
            onTap(slotAt(slot).widget("btn_tips"), Sound::windowOpen, [this, slot] { btnUAVHelper(slot); });
        onTap("btn_uavFighter", Sound::windowOpen, [this] {
            open("PlaneCross", {.param = {{"type", "Formation"}, {"subtype", "uavFighter"}}});
        });
    }

    void onEnter() override {
        refresh();
        after(0, [this] { addGuide(); });
    }

    void addGuide() override {
        addStepUI("Btn_uav1", "img_UAV1");
        GuideManager::checkShow("PlaneMain");
    }

    void refreshUI() override {
        for (Int slot = 1; slot <= PlaneState::MAX_UAV_HELPER_NUM; ++slot) reloadUAVCell(slot);
        widget("btn_uavFighter").setVisible(!ownsUAV([](const Plane& uav) { return uav.place > 0; }));
    }

    void reloadUAVCell(Int slot) {
        Widget& frame = slotAt(slot);
        const bool isOpen = isPosOpen(slot);
        // An empty slot yields a plane that tests false, and this decides below between the UAV's
        // card and the bare frame.
        const Plane& uav = PlaneData.find(carrier().uavAt(slot));
        frame.widget("img_icon").setGrey(!isOpen);
        frame.widget("img_lock").setVisible(!isOpen);
        frame.widget("pnl_uav").setVisible(bool(uav));
        if (uav)
            ItemCell::in(frame.widget("pnl_uav"))
                .show({uav.code, uav.type}, {.tappable = false, .level = std::to_string(uav.lv)});
        // Free means neither on the grid nor carried by a plane.
        const auto isFree = [](const Plane& other) { return other.place == 0 && other.planeId == 0; };
        // An open slot gets a hint if its UAV can be enhanced or, when empty, if a free UAV could
        // fill it. A locked slot gets none.
        RedPoint::hint(frame, isOpen && (uav ? HangerController::checkEnhanceUavHint(uav.id) : ownsUAV(isFree)));
    }

    bool isPosOpen(Int slot, bool showMessage = false) const {
        if (slot == 1) return true;
        const SlotCondition& condition = conditions[slot - 2];
        // A slot without a threshold counts as 0, which any level from 0 up meets. With a
        // threshold of 5 for slot 3, a carrier at research level 4 is refused, and the message
        // names that caption and the 5.
        const Int threshold = Unlock::getUAVOpenLv(slot).value_or(0);
        if (carrier().*condition.value >= threshold) return true;
        if (showMessage) Message::show(fmt::format("{}{} {}", L(111290), L(condition.caption), threshold));
        return false;
    }

    void btnUAVHelper(Int slot) {
        // A fitted UAV opens its details before the lock is looked at, so it can be reached even
        // if the slot's condition is not met.
        if (const Int uavId = carrier().uavAt(slot)) return void(open("PlaneInfo", {.param = {{"planeId", uavId}}}));
        GuideManager::count();
        // Passing true makes a refusal explain itself, while reloadUAVCell() asks the same
        // question silently.
        if (isPosOpen(slot, true))
            open("PlaneCross",
                 {.param = {{"type", "UAVHelper"}, {"planeId", curPlaneId()}, {"pos", std::to_string(slot)}}});
    }

    const Plane& carrier() const { return PlaneData.find(curPlaneId()); }
    Widget& slotAt(Int slot) { return widget(fmt::format("img_UAV{}", slot)); }
};

const ScreenEntry<UAVHelperPanel> entry{"UAVHelperPanel", {.layout = "Plane_UAV", .noTouchGuard = true}};

} // namespace
} // namespace sortie
