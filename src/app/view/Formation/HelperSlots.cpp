/*
 * Draws the helper slots of a screen that is passed in and decides what a tap on one of them
 * means. Drawing uses the helpers it is given, but tap() reads the player's own cells, where
 * helper n sits at place -n, so it must not be called for another player's slots.
 */
#include "app/view/Formation/HelperSlots.h"

#include "app/controller/FormationController.h"
#include "app/manager/core/Screen.h"
#include "app/view/Formation/PlaneToken.h"

namespace sortie::HelperSlots {
namespace {

Int openingLevel(Int number) {
    constexpr Int rowBeforeFirstSlot = 32;
    // Slot 1 reads row 33, slot 2 row 34.
    return Unlock::Level{rowBeforeFirstSlot + number}();
}

} // namespace

Widget& slot(Widget& screen, Int number) {
    return screen.widget(fmt::format("pnl_helper{}", number));
}

void setPlaneHelperState(Widget& screen, const std::vector<Plane>& helpers, bool isOwn) {
    for (Int number = 1; number <= std::ssize(helpers); ++number) {
        const Plane& helper = helpers[number - 1];
        const bool isLocked = isOwn && !FormationController::isOpenedHelper(number);
        Widget& panel = slot(screen, number);
        panel.image("img_lock").setVisible(isLocked);
        panel.label("lbl_lock").setText(L(1629, {openingLevel(number)})).setVisible(isLocked);
        panel.image("img_plus").setVisible(isOwn && !isLocked && !helper);
        // The old cell goes first, so a helper that has left does not linger and a new one is not
        // stacked on it.
        panel.removeChild("planeCell");
        if (helper) panel.add<PlaneToken>("planeCell").reloadPlaneCell(helper);
    }
}

std::optional<Int> tap(Int number) {
    // The lock is checked before the cell, so a locked slot leads to the message with its opening
    // level and not to the chooser.
    if (!FormationController::isOpenedHelper(number)) {
        Message::show(L(1622, {openingLevel(number)}));
    } else if (const FormationCell& helper = FormationData.planesOn.at(-number)) {
        return helper.id;
    } else {
        Dialogs::showDialog("PlaneCross",
                            {.param = {{"type", "Formation"}, {"subtype", "helper"}, {"place", -number}}});
        Music::playEffect(Sound::baseButton);
    }
    return std::nullopt;
}

} // namespace sortie::HelperSlots
