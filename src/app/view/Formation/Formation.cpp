/*
 * Extends FormationScreen with the enemy's side, a button for the fetters and one that starts the
 * fight. Notices of planes placed or taken off renew the baseline and, if they carry data, redraw
 * the screen. The start of the battle closes it.
 */
#include "app/controller/PlaneController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/view/Formation/FormationScreen.h"
#include "app/view/Formation/PlacementNews.h"
#include "app/view/Formation/PlaneToken.h"

namespace sortie {
namespace {

/// The formation facing the enemy of the next fight. Its parameter is a list or a map of monsters by grid place,
/// and its callback starts the fight.
class Formation final : public FormationScreen {
    void controlRegister() override {
        // This override replaces the base's registration, so the base has to be called for its own
        // controls to work.
        FormationScreen::controlRegister();
        onTap("btn_fetters", [this] { btnFetters(); });
        onTap("btn_conquer", [this] { btnConquer(); });
    }

    void noticeRegister() override {
        on(Notice::PLANE_PLACE_SUCCESS, [this](const Value& placement) {
            // These two calls run even for a notice without data; only the redraw and the
            // announcement need the placement.
            PlaneController::formatPlanesOn();
            takeBaseline();
            if (placement.isAbsent()) return;
            refresh();
            announcePlacement(placement);
        });
        on(Notice::PLANE_OFFPLACE_SUCCESS, [this](const Value& takeOff) { reloadAfterTakeOff(takeOff); });
        on(Notice::BATTLE_START, [this] { close(); });
    }

    void reloadAfterTakeOff(const Value& takeOff) {
        takeBaseline();
        if (takeOff.isAbsent()) return;
        PlaneController::formatPlanesOn();
        refresh();
    }

    void refreshUI() override {
        label("lbl_force").setText(PlayerData.force);
        // Opened without a callback, the screen has no fight to start and hides the button.
        button("btn_conquer").setVisible(bool(_callback));
        setPlaneState();
        setMonsterState();
        refreshUavBuff();
    }

    void setMonsterState() {
        for (Int place = 1; place <= FormationState::GRID_CELLS; ++place) {
            const Row monster = SQL::getMonster(_param[place]);
            // A place without a monster yields an empty row, which the test below skips.
            const Row plane = monster ? SQL::getPlane(monster["puppet"]) : Row();
            Widget& holder = widget(fmt::format("pnl_enemy{}", place));
            // A token is added only to an empty holder, because this runs on every refresh and
            // tokens would otherwise pile up.
            if (plane && holder.childCount() == 0)
                holder.add<PlaneToken>(fmt::format("planeImg_{}", place)).showEnemy(plane, monster["is_boss"] == 1);
        }
    }

    void btnFetters() { open("FormationJiban"); }

    void btnConquer() {
        // The lambda holds its own copy of the callback and so does not depend on this screen when
        // it is called.
        checkPlaneOn([fight = _callback] { fight(); });
    }
};

const ScreenEntry<Formation> entry{
    "Formation",
    {.layout = "FormationMain_1", .footer = false, .background = Background::formation, .chatButton = false}};

} // namespace
} // namespace sortie
