#pragma once

#include "app/controller/ShownFormation.h"
#include "app/manager/core/Screen.h"

namespace sortie {

/// What the formation hub and the screen before a fight share: the grid of the layout part `formation-grid`, on which
/// units are dragged about, and the saving of what the player makes of it.
class FormationScreen : public Screen {
public:
    /// Saves without waiting for the reply.
    void btnClose() override;

protected:
    void controlRegister() override;
    void onEnter() override;
    void onExit() override;

    /// Absent for the player's own formation. Another player's reply record makes the grid read-only.
    virtual Value otherPlayer() const { return {}; }
    /// What a save sends beside the layout.
    virtual Value extraSaveFields() const { return Value::map(); }
    /// An empty slot is about to open the chooser.
    virtual void beforeChoosing() {}

    bool isOwn() const { return otherPlayer().isAbsent(); }
    ShownFormation shown() const { return ShownFormation::of(otherPlayer()); }
    Widget& slot(Int place);

    void setPlaneState();
    void refreshUavBuff();
    /// Notes the cells as the layout that the server holds.
    void takeBaseline();
    /// Saves a changed layout. The follow-up runs once the server has it.
    void checkPlaneOn(std::function<void()> followUp = {});

private:
    Widget& grid() { return widget("pnl_grid"); }
    Widget* tokenAt(Int place);
    void addToken(Int place, const Plane& unit);
    void fitTokensToSlots();
    Vec2 convertToParentSpace(Widget& slot);
    /// 0 outside all slots.
    Int placeAt(Vec2 point);
    void showMarker(std::string_view marker, Int place);
    void glideTo(Widget& token, Int place);

    void touchPlaneOnMove(Widget& token, Vec2 point);
    void touchPlaneOnEnd(Widget& token, Vec2 point);
    void btnPlaneInfo(Int planeId);
    void openPlaneOn(Int place);
    bool isFormationChanged() const;

    std::vector<FormationCell> _baseline;
};

} // namespace sortie
