#pragma once

#include "app/view/Plane/HubPanel.h"

namespace sortie {

/// The hub's equipment tab: the four pieces and the two parts of a unit.
class EquipPanel final : public HubPanel {
public:
    void refreshData() override;
    void refreshUI() override;
    /// Flashes and redraws the four pieces one after another, and says how long that takes. The flashes end with the
    /// tab, so whatever must follow them runs on the clock of the one who asked.
    double runAnimation();

private:
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;
    void addGuide() override;

    Int slotTypeAt(int position) const;
    Int equipIdAt(int position) const;
    void refreshSlot(int position);
    void flashSlot(int position);
    void btnType(int position);

    /// Equipment ids by slot type.
    std::map<Int, Int> _equipList;
};

} // namespace sortie
