#pragma once

#include "app/view/common/PlaneCell.h"

namespace sortie {

class Camera3D;
class Hangar;
class Plane3DNew;

/// What the reveal of a drawn plane plays on. It ends quietly when any of these is gone.
struct DrawReveal {
    Row plane;
    Handle<Hangar> hangar;
    Handle<Plane3DNew> model;
    Handle<Camera3D> camera;
    /// The node whose actions pace the draw.
    Handle<Node> runner;
    Handle<Widget> confirm;
    /// What the screen has hidden for the reveal.
    std::vector<Handle<Node>> hidden = {};
    std::function<void()> onEnd = {};
};

namespace PlaneLotteryController {

/// Deals the card "planeCell<index>" of a multi-draw from the pile to its place. An orange or red one is there at once.
PlaneCell& createDrawMultiAnimation(Node& parent, int index, Row plane, Vec2 pile, Vec2 place);

/// Reveals a single plane: after a flight through the hall if it is a rare one or the tutorial runs, else at once. An
/// orange plane, and any in the tutorial, waits for the confirm button, beside which the second hidden node shows
/// again.
void createDrawOneAnimation(const DrawReveal& reveal, const std::string& screenName, bool isFirstDraw = false);

/// Reveals a rare plane in the middle of a multi-draw. It pauses the runner until the confirm button is tapped.
void createHighGradePlaneAnimation(const DrawReveal& reveal, const std::vector<Handle<Node>>& nameBoard);

} // namespace PlaneLotteryController
} // namespace sortie
