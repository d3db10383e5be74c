#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/common/Airport.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/PlaneCell.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <span>

namespace sortie {
namespace {

struct Tab {
    GrowthKind kind;
    Int caption;
    bool (*hasHint)(Int unitId);
    std::optional<Unlock::Gate> gate = {};

    bool isOpen(bool showMessage = false) const { return !gate || (*gate)(showMessage); }
};

constexpr Tab planeTabs[] = {
    {TYPE_SJ, 110407, HangerController::checkPlaneUpgradeHint},
    {TYPE_GZ, 110408, HangerController::checkPlaneReformHint, Unlock::isPlaneReform},
    {TYPE_PY, 110409, HangerController::checkPlaneCultivateHint, Unlock::isPlaneCultivate},
    {TYPE_JY, 110410, HangerController::checkPlaneResearchHint, Unlock::isComminution},
    {TYPE_SX, 110411, HangerController::checkPlaneUpgradeStarHint, Unlock::isPlaneUpgradeStar},
};
// A UAV's research has no tab: the screen is opened on it.
constexpr Tab uavTabs[] = {
    {TYPE_SJ, 110407, HangerController::checkUAVUpgradeHint},
    {TYPE_GZ, 110408, HangerController::checkUAVReformHint, Unlock::isUAVReform},
    {TYPE_SP, 111273, HangerController::checkUAVUpgradeGradeHint, Unlock::isUAVUpgradeGrade},
};

/// The planes that stand where this one does: in the grid, among the helpers or in reserve.
std::vector<Int> planesBeside(const Plane& opened, bool isHelper) {
    std::vector<Int> ids;
    for (const auto& [id, plane] : PlaneData.planes)
        if (plane.isPlane() && (plane.place <=> 0) == (opened.place <=> 0)) ids.push_back(id);
    Sort::by(ids, SortController::planeTrainSortList(isHelper), [](Int id) {
        return Value{{"hangerPlace", PlaneData.find(id).hangerPlace}, {"force", PlaneData.find(id).force}};
    });
    return ids;
}

/// The UAVs of the plane that carries this one, or else this one alone.
std::vector<Int> uavsBeside(const Plane& opened) {
    std::vector<Int> ids;
    for (Int slot = 1; opened.place == 0 && slot <= PlaneState::MAX_UAV_HELPER_NUM; ++slot)
        if (const Int id = PlaneData.find(opened.planeId).uavAt(slot)) ids.push_back(id);
    return std::ranges::count(ids, opened.id) > 0 ? ids : std::vector{opened.id};
}

void shiftPicture(float upwards) {
    const Airport* airport = Airport::current();
    if (airport && airport->camera3D()) airport->camera3D()->camera().setLensShift({0, upwards});
}

/// Grows one plane or UAV: a tab for each way, over the unit on its airfield. Arrows and swipes turn to its neighbours.
class PlaneTrain final : public Screen {
    void controlRegister() override {
        onTap("btn_left", [this] { turnTo(curIndex - 1); });
        onTap("btn_right", [this] { turnTo(curIndex + 1); });
        pager().onPageSettled([this](int page) { refreshPlanePage(page); });
    }

    void noticeRegister() override {
        on(Notice::UPDATE_PLAYER_FORCE, [this] { refreshForceByAni(); });
        // A unit outside the formation grows without a change of the commander's power, which would have brought
        // the notice above. A change held back for a result popup still shows when the popup lets it go.
        on(Notice::UPDATE_PLANE_INFO, [this] {
            if (!PlayerData.delayForceChange) refreshForceByAni();
        });
        on(Notice::UPDATE_UAV_GRADE, [this] {
            refreshForceByAni();
            refreshPlaneInfo();
        });
    }

    void onEnter() override {
        Global::UIPushNotice(Notice::PLANEMAIN_SET_SOME_VISIBLE, false);
        refresh();
        refreshPlaneInfo();
        entered = true;
        every(0, [this] { frameModel(); });
    }

    void onExit() override {
        shiftPicture(0);
        if (_airport)
            _airport->dispose();
        else if (_hubPuppet && holdsOwnModel())
            showModel(*_hubPuppet);
        Global::UIPushNotice(Notice::PLANEMAIN_SET_SOME_VISIBLE, true);
    }

    void addGuide() override { addStepUI("Btn_close", "btn_close"); }

    void btnClose() override {
        GuideManager::count();
        close();
        Global::UIPushNotice(Notice::REFRESH_HELPER_ATTR);
    }

    void refreshData() override {
        const Plane& opened = PlaneData.find(_param["planeId"].toInt());
        if (!entered) curType = GrowthKind(_param["type"].toInt(TYPE_SJ));
        trainType = opened.type;
        planeList = opened.isPlane() ? planesBeside(opened, isHelper()) : uavsBeside(opened);
        // Drawn again, it stays on the unit and the tab that it shows.
        if (!entered || std::ranges::count(planeList, curPlaneId) == 0) curPlaneId = opened.id;
        curIndex = int(std::ranges::find(planeList, curPlaneId) - planeList.begin());
    }

    void refreshUI() override {
        pager().setItems(planeList.size(), [](Widget&, int) {});
        pager().scrollToPage(curIndex, false);
        if (entered) redrawShown();
    }

    /// What it shows may have changed beneath it, as when a lost reply's step is found to have gone through. The panel
    /// of the same unit is redrawn in place, so that a step's show that is playing ends as it would.
    void redrawShown() {
        if (!curTrainPanel || curTrainPanel->unitId() != curPlaneId) return refreshPlaneInfo();
        refreshForce(PlaneData.find(curPlaneId));
        curTrainPanel->refresh();
        checkUIHint();
    }

    /// Redraws the tabs and the arrows, with their dots.
    void checkUIHint() override {
        const std::span<const Tab> tabs = trainType == TOOL_TYPE::UAV ? std::span<const Tab>(uavTabs) : planeTabs;
        std::size_t index = 0;
        for (Widget* cell : widget("lsv_train").childWidgets()) {
            cell->setVisible(index < tabs.size());
            if (index < tabs.size()) showTab(*cell, tabs[index++]);
        }
        showArrow("btn_left", curIndex - 1);
        showArrow("btn_right", curIndex + 1);
    }

    void showTab(Widget& cell, const Tab& tab) {
        const bool isCurrent = tab.kind == curType;
        const Color color = !tab.isOpen() ? Colors::grey : isCurrent ? Colors::btn_highlight : Colors::btn_normal;
        cell.label("lbl_btnname").setText(L(tab.caption)).setTextColor(color);
        cell.setEnabled(!isCurrent);
        onTap(cell, Sound::tabSwitch, [this, &tab] { btnCallback(tab); });
        RedPoint::hint(cell, tab.hasHint(curPlaneId));
    }

    /// An arrow's dot leads on to a neighbour that can grow in this way, once the shown plane can't.
    void showArrow(std::string_view name, int page) {
        const auto tab = std::ranges::find(planeTabs, curType, &Tab::kind);
        const bool leadsOn = hasPage(page) && trainType == TOOL_TYPE::PLANE && tab != std::end(planeTabs) &&
                             tab->hasHint(planeList[page]) && !tab->hasHint(curPlaneId);
        widget(name).setVisible(hasPage(page));
        RedPoint::hint(widget(name), leadsOn);
    }

    void btnCallback(const Tab& tab) {
        if (tab.kind == curType || !tab.isOpen(true)) return;
        curType = tab.kind;
        refreshPlaneInfo();
    }

    void turnTo(int page) {
        if (!hasPage(page)) return;
        pager().scrollToPage(page, false);
        refreshPlanePage(page);
    }

    void refreshPlanePage(int page) {
        if (page == curIndex || !hasPage(page)) return;
        curIndex = page;
        curPlaneId = planeList[page];
        if (hubFollows())
            Global::UIPushNotice(Notice::PLANEMAIN_CHANGE_PLANE, {{"planeId", curPlaneId}, {"page", page + 1}});
        refreshPlaneInfo();
    }

    void refreshPlaneInfo() {
        const Plane& unit = PlaneData.find(curPlaneId);
        const Row row = PlaneController::getUnitRow(unit.code);
        refreshForce(unit);
        PlaneController::createNameBoard(widget("pnl_planename"), row, 1, unit.hangerPlace == 1);
        if (curTrainPanel) curTrainPanel->dispose();
        if (const GrowthPanel::Factory make = GrowthPanel::factoryFor(trainType, curType))
            curTrainPanel = make(*this, widget("pnl_train"), curPlaneId);
        showModel(row["puppet"].toInt());
        checkUIHint();
    }

    /// Borrows the hub's airfield if there is one. A model that stands there already keeps its camera.
    void showModel(Int puppet) {
        Airport* airport = Airport::current();
        if (!airport) {
            _airport = Airport::addTo(widget("pnl_plane_0"), "PlaneTrain", puppet);
            return;
        }
        if (!_hubPuppet && !hubFollows() && airport->plane3D()) _hubPuppet = airport->plane3D()->puppetCode();
        if (Screen* host = Dialogs::find(airport->getParentName())) host->setVisible(true);
        if (!airport->plane3D() || airport->plane3D()->puppetCode() != puppet) airport->refresh3DPlane(puppet);
        _shownModel = airport->plane3D();
    }

    /// Whether the borrowed airfield still holds the model put there by this screen. A hub brought back meanwhile (by
    /// its tab, which closes this screen after it) has put its own plane there.
    bool holdsOwnModel() const {
        const Airport* airport = Airport::current();
        return airport && _shownModel && airport->plane3D() == _shownModel.get();
    }

    /// Lifts the model from the middle of the screen into the room that the panel leaves.
    void frameModel() {
        constexpr float heightInRoom = .3f;
        const Rect room = pager().screenBox();
        shiftPicture(2 * (room.y + room.height * heightInRoom) / stage().visibleSize().height - 1);
    }

    /// A unit outside the grid shows the power of a whole wing of its like.
    static Int shownForce(const Plane& unit) {
        return unit.place > 0 ? unit.force : unit.force * PlaneState::MAX_BATTLE_NUM;
    }

    void refreshForce(const Plane& unit) {
        const bool inGrid = unit.place > 0;
        label("lbl_rank_0").setText(L(unit.isUAV() ? 6004 : inGrid ? 110451 : 17031));
        label("lbl_tip").setVisible(unit.isUAV());
        label("lbl_force").stopAllActions();
        label("lbl_force").setText(shownForce(unit));
    }

    /// Counts to the figure that the plate shows when it is drawn afresh, so that a change never swaps the scale.
    void refreshForceByAni() {
        Label& force = label("lbl_force");
        SpecialEffects::runPlaneForceAni(force, Value(force.text()).toInt(), shownForce(PlaneData.find(curPlaneId)));
    }

    bool isHelper() const { return _param["isHelper"].toBool(); }
    bool hubFollows() const { return trainType == TOOL_TYPE::PLANE && !isHelper(); }
    bool hasPage(int page) const { return page >= 0 && page < std::ssize(planeList); }
    RecyclingView& pager() { return get<RecyclingView>("lsv_plane"); }

    Int curPlaneId = 0;
    GrowthKind curType = TYPE_SJ;
    bool entered = false;
    Int trainType = TOOL_TYPE::PLANE;
    std::vector<Int> planeList;
    int curIndex = 0;
    Handle<GrowthPanel> curTrainPanel;
    /// Only when this screen made it.
    Handle<Airport> _airport;
    /// What the hub showed before a helper or a UAV took its place.
    std::optional<Int> _hubPuppet;
    Handle<Plane3DNew> _shownModel;
};

const ScreenEntry<PlaneTrain> entry{"PlaneTrain",
                                    {.layout = "PlaneAttr_7", .banner = true, .footer = true, .chatButton = false}};

} // namespace
} // namespace sortie
