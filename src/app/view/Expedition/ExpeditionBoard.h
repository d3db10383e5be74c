#pragma once

#include "engine/core/Int.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

namespace sortie {

class Widget;

/// What moves on the expedition board: the pawn, and the helicopter that follows it with searchlight, gun and missile.
/// It holds nodes of the screen's layout, so it must not outlive that.
class ExpeditionBoard {
public:
    explicit ExpeditionBoard(Widget& layout);

    Widget& spot(Int number) const;
    void setLit(Int number, bool isLit) const;

    void placePawn(Int number);
    /// Moves the pawn to a neighbouring spot.
    Action step(Int from, Int to);
    void setGunFiring(bool isFiring);
    /// Fires a missile at the pawn.
    void shot();

private:
    void createWuZS();
    void createBeam();
    /// Turns searchlight and gun on a point of the sky panel.
    void refreshGshu(double seconds, Vec2 target);
    Vec2 positionOf(Int number) const;

    Widget& _layout;
    Widget& _sky;
    Widget& _helicopter;
    Node& _gun;
    Node& _beam;
    Node& _pawn;
};

} // namespace sortie
