#pragma once

#include "app/view/PlaneTrain/GrowthPanel.h"

namespace sortie {

/// The reform tab of a plane or a UAV: one button that takes the next step, louder while a reform is due.
class ReformPanel : public GrowthPanel {
protected:
    using GrowthPanel::GrowthPanel;

    /// Takes the next step, or says why it cannot.
    virtual void btnReform() = 0;
    /// Whether the unit shows the hint that a reform is due.
    virtual bool reformDue() const = 0;

private:
    void initText() override;
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;
    void playSounds();
};

} // namespace sortie
