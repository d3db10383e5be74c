/*
 * Lists the fetters of a formation's planes in two popups that share one base class. The base
 * rebuilds the list from the formation that its parameter selects; the derived popup adds the
 * player's helper slots and redraws when a placement or take-off notice carries data. A tap on a
 * slot is remembered, because the placement notice that follows uses it to find the new helper.
 */
#include "app/controller/PlaneController.h"
#include "app/controller/ShownFormation.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/Formation/HelperSlots.h"
#include "app/view/Formation/PlacementNews.h"
#include "app/view/Plane/PlaneTexts.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

// Both forms fill text 24001 with partners and a bonus. A lit fetter has its bonus in green, while
// an unlit one lists the partners' names in brackets, such as "[A] [B] ", with the bonus
// uncoloured.
std::string fetterLine(Row fetter, Int ownCode, bool isLit) {
    const std::string bonus = PlaneTexts::fetterBonus(fetter);
    if (isLit)
        return L(24001, {PlaneTexts::fetterPartners(fetter, ownCode, true), Colors::span(Colors::var_green, bonus)});
    std::string names;
    for (const Int code : PlaneController::resetFettersData(ownCode, PlaneController::getFetterMembers(fetter)))
        names += "[" + SQL::getPlane(code)["name"].toText() + "] ";
    return L(24001, {names, bonus});
}

/// Every fetter of every plane on the grid, with the active ones lit. Given another player's reply record, it lists
/// theirs.
class FormationJibanInfo : public Screen {
protected:
    void refreshUI() override {
        const ShownFormation formation = ShownFormation::of(_param);
        ListView& list = get<ListView>("list");
        // Every refresh pushes its items anew, so the old ones have to go first.
        list.clearItems();
        for (const Plane& plane : formation.inHangarOrder()) reloadJibanInfo(list, plane, formation);
    }

private:
    void reloadJibanInfo(ListView& list, const Plane& plane, const ShownFormation& formation) {
        const Rows fetters = PlaneController::getFettersByCode(plane.code);
        // A plane without fetters gets neither a header nor a separator.
        if (fetters.empty()) return;
        const Row row = SQL::getPlane(plane.code);
        Widget& header = list.pushItem(layout().instantiate("header"));
        showGradeName(header.label("lbl_name"), row);
        header.image("img_plane").setPicture(Asset::getPlaneIconTop(row["picture"]));
        for (const Row fetter : fetters) {
            // Whether a fetter is lit is judged for this plane, so one shared by two planes is
            // tested under each of them.
            const bool isLit = formation.completes(fetter, plane.code);
            Widget& line = list.pushItem(layout().instantiate("fetter"));
            line.image("img_link").setGrey(!isLit);
            PrintOut::exchange(line.label("lbl_fetter"), fetterLine(fetter, plane.code, isLit),
                               {.color = isLit ? Colors::var_white : Colors::grey});
        }
        list.pushItem(layout().instantiate("separator"));
    }
};

/// The player's fetters together with the helper slots, from which missing partners are brought in.
class FormationJiban final : public FormationJibanInfo {
    void controlRegister() override {
        for (Int number = 1; number <= FormationState::MAX_PLACE; ++number)
            onTap(HelperSlots::slot(*this, number), Sound::none, [this, number] { btnFormationHelper(number); });
    }

    void noticeRegister() override {
        on(Notice::PLANE_PLACE_SUCCESS, [this](const Value& placement) {
            // Runs even when the notice carries no data, and before planesOn is read below.
            PlaneController::formatPlanesOn();
            if (placement.isAbsent()) return;
            refresh();
            // Helpers are looked up under negative keys: the one in slot 3 is at -3. The slot
            // comes from the last tap, not from the notice.
            announceFetters(FormationData.planesOn.at(-_lastTappedSlot), placement["isHelper"] == true);
        });
        on(Notice::PLANE_OFFPLACE_SUCCESS, [this](const Value& takeOff) {
            if (takeOff.isAbsent()) return;
            PlaneController::formatPlanesOn();
            refresh();
        });
    }

    void refreshUI() override {
        FormationJibanInfo::refreshUI();
        // The slots show the player's own helpers, whatever formation the parameter selects for
        // the list.
        HelperSlots::setPlaneHelperState(*this, ShownFormation::own().helpers);
    }

    void btnFormationHelper(Int number) {
        // Set before the tap is handled, so that it is already right when a placement notice
        // arrives.
        _lastTappedSlot = number;
        // The plane's details open only if the tap yields a helper's id.
        if (const auto helperId = HelperSlots::tap(number)) open("PlaneDetail", {.param = {{"id", *helperId}}});
    }

    Int _lastTappedSlot = 0;
};

// Both popups are registered here, each with its own layout; the base class serves directly as the
// one without helper slots.
const ScreenEntry<FormationJibanInfo> listEntry{"FormationJibanInfo",
                                                {.layout = "FormationJiban", .popup = true, .chatButton = false}};
const ScreenEntry<FormationJiban> entry{"FormationJiban",
                                        {.layout = "FormationJiban_1", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
