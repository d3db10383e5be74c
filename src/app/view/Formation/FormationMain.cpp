/*
 * Shows a formation together with its helpers, its force and the bonus that the helpers give, and
 * passes taps on to further screens. Dragging and saving belong to the base class, which asks this
 * one whose formation it is, what a save sends besides the cells and what must happen before the
 * chooser opens. The screen parameter decides the mode: while it is absent the player's own
 * formation can be changed, otherwise the record in it is drawn read-only. Notices about planes
 * placed or taken off rebuild the cells before the screen is drawn again.
 */
#include "app/controller/FormationController.h"
#include "app/controller/PlaneController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Formation/FormationScreen.h"
#include "app/view/Formation/HelperSlots.h"

namespace sortie {
namespace {

/// The whole formation outside a fight, with its helpers. Given another player's reply record, it shows theirs. An
/// `_extparam` of true makes a save count for the tournament too.
class FormationMain final : public FormationScreen {
    Value otherPlayer() const override { return _param; }

    Value extraSaveFields() const override {
        // Without the flag the map is empty, so merging it leaves the request with the cells
        // alone; the key is not sent as null or false.
        return _extparam.isAbsent() ? Value::map() : Value{{"changeCompeteStagePlanes", _extparam}};
    }

    void beforeChoosing() override { GuideManager::count(); }

    void initText() override {
        const auto [level, note] = Unlock::getHelperAttrAddLv();
        label("lbl_bonusLock").setText(L(30005, {note + std::to_string(level), note, level}));
        label("lbl_hint").setVisible(isOwn());
    }

    void controlRegister() override {
        // The base wires the taps on the grid and the refitting of the tokens after a resize;
        // without this call the empty cells would not open the chooser.
        FormationScreen::controlRegister();
        onTap("btn_fetters", [this] { btnFetters(); });
        for (Int number = 1; number <= FormationState::MAX_PLACE; ++number)
            onTap(HelperSlots::slot(*this, number), Sound::none, [this, number] { btnFormationHelper(number); });
    }

    void noticeRegister() override {
        on(Notice::PLANE_PLACE_SUCCESS, [this](const Value& placement) {
            // The cells are rebuilt first because the baseline is a copy of them. The other way
            // round, the old layout would count as saved and the next check would send the new one
            // again.
            PlaneController::formatPlanesOn();
            takeBaseline();
            // A save made by dragging pushes this notice without a payload. Its tokens already
            // stand or glide where they belong, and a redraw would replace them in mid-movement.
            if (!placement.isAbsent()) refresh();
        });
        on(Notice::PLANE_OFFPLACE_SUCCESS, [this](const Value& takeOff) {
            if (takeOff.isAbsent()) return;
            takeBaseline();
            PlaneController::formatPlanesOn();
            // Without the parameter otherPlayer() is absent, so the redraw shows the player's own
            // formation.
            _param = {};
            refresh();
        });
        on(Notice::REFRESH_HELPER_ATTR, [this] { setPlaneHelperAttr(); });
    }

    void addGuide() override {
        for (const Int place : {3, 4, 8, 9}) addStepUI(fmt::format("Plane_{}", place), slot(place));
        addStepUI("Btn_helper1", HelperSlots::slot(*this, 1));
        addStepUI("Btn_close", "btn_close");
    }

    void refreshUI() override {
        label("lbl_force").setText(force());
        setPlaneState();
        HelperSlots::setPlaneHelperState(*this, shown().helpers, isOwn());
        setPlaneHelperAttr();
        refreshUavBuff();
    }

    Int force() const {
        // Another player's force is summed from the units on the main cells; the helpers are left
        // out. Units of 1200 and 800 give 2000.
        if (isOwn()) return PlayerData.force;
        Int sum = 0;
        for (const Plane& unit : shown().main) sum += unit.force;
        return sum;
    }

    void setPlaneHelperAttr() {
        // For another player the bonus counts as open, whatever the viewer has unlocked.
        const bool isOpen = !isOwn() || Unlock::isHelperAttrAdd();
        widget("pnl_bonus").setVisible(isOpen);
        widget("pnl_bonusLock").setVisible(!isOpen);
        const auto show = [this](std::string_view name, Int amount) {
            label(name).setText(amount).setColor(amount == 0 ? Colors::c_white : Colors::var_green);
        };
        const auto bonus = PlaneController::calcHelpPlaneAttr(shown().helpers);
        show("lbl_hp", bonus.hp);
        show("lbl_physicalAttack", bonus.physicalAttack);
        show("lbl_magicAttack", bonus.magicAttack);
        show("lbl_physicalDefense", bonus.physicalDefense);
        show("lbl_magicDefense", bonus.magicDefense);
    }

    void btnFetters() { open("FormationJibanInfo", {.param = _param}); }

    void btnFormationHelper(Int number) {
        if (!isOwn()) return;
        // Helper number 2 sits at place -2. The hook runs for an unlocked, empty slot, which is
        // the case in which tap() opens the chooser, and it has to come before that call.
        if (FormationController::isOpenedHelper(number) && !FormationData.planesOn.at(-number)) beforeChoosing();
        if (const auto helperId = HelperSlots::tap(number))
            open("PlaneInfo", {.param = {{"planeId", *helperId}, {"isHelper", true}}});
    }

    void btnClose() override {
        // The guide advances before the base class sends a changed layout and closes the screen.
        GuideManager::count();
        FormationScreen::btnClose();
    }
};

const ScreenEntry<FormationMain> entry{
    "FormationMain",
    {.layout = "FormationMain_2", .footer = false, .background = Background::formation, .chatButton = false}};

} // namespace
} // namespace sortie
