/*
 * Decides which action fits a star tool and runs the popup that offers it. StarToolMode::of turns
 * the tool's state into a mode, which the popup keeps in its "from" parameter and reads on each
 * redraw. Notices from composing and from the drop guide change that mode while the popup is open.
 * Putting the tool on closes it and notifies the star panel.
 */
#include "app/controller/HangerController.h"
#include "app/data/PlaneData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/PlaneTrain/StarToolMode.h"
#include "app/view/common/ItemCell.h"

namespace sortie {

std::string_view StarToolMode::of(Int code, bool isFitted) {
    // Being held comes first: a loose tool already in stock is offered for putting on even if it
    // could also be composed.
    if (!isFitted && HangerController::getStateAndRecordToolsByCode(code) == HangerController::ToolState::held)
        return putOn;
    // Asked before the last line, so a tool with components gets compose whether it is fitted or
    // not. Only a tool without them ends as fitted or missing.
    if (SQL::getPlaneRisingStarComponent(code)) return compose;
    return isFitted ? fitted : missing;
}

namespace {

/// Shows the tool of a star slot, and offers to put it on, to compose it or to find it.
class PlaneUpgradeStarEquip final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", [this] { btnClose(); });
        onTap("btn_putOn", [this] { btnPutOn(); });
        onTap("btn_get", [this] { openPopup("DropGuide", {.param = {{"code", toolCode()}}}); });
        onTap("btn_component", "planeGrow", [this] { open("PlaneUpgradeStarEquipComponent", {.param = _param}); });
    }

    void noticeRegister() override {
        // A tool already on the plane is never offered to be put on again: the server would refuse it.
        on(Notice::PLANE_UPGRADESTAR_EQUIP_COMPONENT_SUCCESS,
           [this] { changeMode(isFitted() ? StarToolMode::of(toolCode(), true) : StarToolMode::putOn); });
        on(Notice::DROPGUIDE_REFRESH, [this] { changeMode(StarToolMode::of(toolCode(), isFitted())); });
    }

    void refreshUI() override {
        const std::string mode = _param["from"].toText();
        const bool composes = mode == StarToolMode::compose;
        const Row item = SQL::getItem(toolCode()), bonus = SQL::getStarEquipAttr(toolCode());
        ItemCell::in(widget("pnl_item")).show({toolCode(), TOOL_TYPE::CL});
        showGradeName(label("lbl_name"), item);
        label("lbl_owned").setText(L(26104, {composes ? 0 : BagController::getMaterialsNumBuyCode(toolCode())}));
        label("lbl_description").setText(item["description"].toText());
        for (const std::string column : {"hp", "attack", "physicalDefense"})
            label("lbl_" + column).setText("+" + bonus[column].toText());

        // The modes share out the buttons: missing gives get, compose gives get and component,
        // putOn and fitted give one each.
        button("btn_get").setVisible(composes || mode == StarToolMode::missing);
        button("btn_component").setVisible(composes);
        button("btn_putOn").setVisible(mode == StarToolMode::putOn);
        button("btn_ok").setVisible(mode == StarToolMode::fitted);
    }

    void btnPutOn() {
        // The screen closes only on the reply. The notice that follows makes PlaneUpStar redraw
        // its slots.
        send("Plane_RisingPutOnTool", {{"planeId", _param["planeId"]}, {"position", _param["position"]}}, [this] {
            close();
            Global::UIPushNotice(Notice::PLANE_UPGRADESTAR_EQUIP_PUTON);
        });
    }

    void changeMode(std::string_view mode) {
        // Written into _param because refreshUI reads the mode there, and the component screen is
        // opened with the same parameters.
        _param.set("from", mode);
        refresh();
    }

    Int toolCode() const { return _param["toolid"].toInt(); }
    // Reads the plane's present record on each call, so it stays right when the tools change while
    // the popup is open.
    bool isFitted() const {
        return std::ranges::count(PlaneData.find(_param["planeId"].toInt()).starTools, toolCode()) > 0;
    }
};

const ScreenEntry<PlaneUpgradeStarEquip> entry{"PlaneUpgradeStarEquip",
                                               {.layout = "PlaneUpgradeStarEquip", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
