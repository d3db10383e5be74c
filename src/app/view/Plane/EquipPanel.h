#pragma once

#include "app/view/Plane/HubPanel.h"

namespace sortie {

/// The hub's equipment tab: the four pieces and the two parts of a unit.
class EquipPanel final : public HubPanel {
public:
    void refreshData() override;
    void refreshUI() override;
    /// Flashes and redraws the four pieces one after another. `done` is dropped if the tab goes first.
    void runAnimation(std::function<void()> done);

private:
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;
    void addGuide() override;

    Int slotTypeAt(int position) const;
    Int equipIdAt(int position) const;
    void refreshSlot(int position);
    void flashSlot(int position, const std::function<void()>& done);
    void btnType(int position);

    /// Equipment ids by slot type.
    std::map<Int, Int> _equipList;
};

} // namespace sortie
