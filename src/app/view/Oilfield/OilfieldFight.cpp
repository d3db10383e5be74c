/*
 * Shows the floor that the climb has reached and starts its battle. refreshData() picks the
 * floor's table row and refreshUI() draws from it. The fight starts directly or through the
 * formation screen, and both ways go through btnPK(). A success notice redraws the popup for the
 * floor then current; a failure closes it.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/PlaneController.h"
#include "app/data/ActivityData.h"
#include "app/data/OilfieldData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// The floor that the climb stands on, whichever floor of the map was tapped: its guard, its win rule and battle type,
/// its tech points, and the fight.
class OilfieldFight final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_fight", Sound::baseButton, [this] { btnPK(); });
        onTap("btn_formation", Sound::baseButton, [this] { btnFormation(); });
    }

    void noticeRegister() override {
        refreshOn({Notice::OILFIELD_SUCCESS});
        on(Notice::OILFIELD_FAIL, [this] { close(); });
    }

    void addGuide() override { addStepUI("Btn_fight", "btn_fight"); }

    void refreshData() override {
        const Int floorCount = SQL::getOilField().count();
        // After the last floor the current one lies past the table, so it is clamped: with 50
        // floors, 51 still shows floor 50.
        _floorInfo = SQL::getOilField(std::min(OilfieldData.currentFloor, floorCount));
    }

    void refreshUI() override {
        label("lbl_title").setText(L(10002, {_floorInfo.id()}));
        label("lbl_winDes").setText(_floorInfo["winDes"].toText());
        label("lbl_battleDes").setText(_floorInfo["battleDes"].toText());
        // Only the amount comes from the row; the kind of reward is fixed here.
        const Goods reward{ATTR_CODE::SKILL_POINT, TOOL_TYPE::ATTR, _floorInfo["num"].toInt()};
        ItemCell::in(widget("pnl_reward")).show(reward);
        widget("img_double").setVisible(ActivityData.doubleGainMap.contains(TYPE_DOUBLE_GAIN::OILFIELD));
        Plane6Cells::in(widget("pnl_planes"))
            .refreshCells(PlaneController::getMonsterCode(_floorInfo["monster"].toText()));
    }

    void btnPK() {
        // This tests the unclamped floor, so 51 of 50 gives the message although floor 50 is on
        // view.
        if (OilfieldData.currentFloor > SQL::getOilField().count()) {
            Message::show(L(10029));
            return;
        }
        BattleManager.enterOilField(OilfieldData.currentFloor);
    }

    void btnFormation() {
        // The formation screen receives the guard's monsters, and its callback enters the same
        // check as the fight button.
        open("Formation", {.param = Value::listOf(PlaneController::getMonstersCode(_floorInfo["monster"].toText())),
                           .callback = [this] { btnPK(); }});
    }

    Row _floorInfo;
};

const ScreenEntry<OilfieldFight> entry{"OilfieldFight", {.layout = "oilfield_fight", .popup = true}};

} // namespace
} // namespace sortie
