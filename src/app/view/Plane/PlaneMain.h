#pragma once

#include "app/data/PlaneData.h"
#include "app/db/Row.h"
#include "app/view/Plane/HubPanel.h"

namespace sortie {

/// The plane hub: the six hangar slots, the chosen plane on the airfield with its figures, and what it wears.
/// `_param["_type"]` may name the tab to start on.
class PlaneMain final : public Screen {
public:
    struct TYPE {
        static constexpr Int EQUIP = 1, RUNE = 2, UAVHELPER = 3;
    };

    /// Opens the tactics, after having new ones assembled. It works without the hub.
    static void btnTactic();

private:
    /// What a refresh makes anew, beyond the figures.
    struct Rebuild {
        bool panel = false, model = true;
    };

    // PlaneMain.cpp
    void initWidget() override;
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;
    void reEnter() override { onEnter(); }
    /// Closing: kept alive, the hub is hidden.
    void resetFrameAni() override;
    void addGuide() override;
    void checkUIHint() override;
    void refreshData() override;
    void refreshUI() override { refreshUI({.panel = true}); }
    void refreshUI(Rebuild rebuild);
    void onPlaced(const Value& placement);
    void checkUIBtnHint();
    void refresh3DPlane();
    void frameModel();
    void setSomePnlVisible(bool visible);
    const Plane& curPlane() const { return PlaneData.find(_curPlaneId); }

    // PlaneMainSlots.cpp
    void registerSlots();
    Widget& slotHolder(Int slot);
    Int planeIdAt(Int slot) const;
    /// The slot that a lesson of placing a plane points at: that one while it is empty, or else the first empty one
    /// open.
    Int emptySlotFor(Int slot) const;
    void refreshSlot(Int slot);
    void showDragLesson();
    void cellTouchCallback(Int slot);
    void offerEmptySlot(Int slot);
    void moveIngCallback(Int slot, Vec2 finger);
    void moveEndCallback(Int slot, Vec2 finger);
    std::optional<Int> dropTarget(Int slot, Vec2 finger);
    void returnCell(Int slot);
    void btnSetMainPlane(const Value& content, std::function<void()> done = {});

    // PlaneMainFigures.cpp
    void refreshPlaneInfo(const Plane& plane, Row row);
    void refreshUAVInfo(const Plane& uav, Row row);
    void refreshAttributes(const Plane& unit, Row row);
    void refreshFetters(const Plane& plane);
    void refreshStrength(const Plane& unit);
    void refreshForceByAni();

    // PlaneMainTabs.cpp
    void registerButtons();
    void switchTab(Int type);
    void buildPanel();
    void refreshButtons();
    void refreshStrengthenLight();
    void btnStrengthOneKey();
    void showStrengthened(const Value& reply, Int planeId, bool isNewMasterLv);
    void showWhatStrengtheningDid();
    void btnMaster();
    void btnReplace();

    Int _curType = TYPE::EQUIP;
    /// Plane ids by hangar slot.
    std::map<Int, Int> _planeIdList;
    Int _uavFighterId = 0;
    Int _curIndex = 1;
    Int _curPlaneId = 0;
    bool _drafting = false;
    bool _isFirstHintPass = true;
    /// The panel of the tab, and the unit that it was made for.
    Handle<HubPanel> _item;
    Int _panelUnitId = 0;
    /// What the end of a one-key strengthen's flashes shows, while they run, and their timer.
    std::function<void()> _strengthened;
    Subscription _strengthenedTimer;
};

} // namespace sortie
