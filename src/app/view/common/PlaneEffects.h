#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace sortie {

class Camera3D;
class Plane3DNew;
class Widget;

/// What the growth screens play once the server has agreed.
namespace PlaneController {

enum class ProgressKind { Upgrade, Research };
/// A flash over the root's "img_exp_bg". When the level changed, arrows and figures run over its "pnl_ani" too.
void PlaneProgressAni(Widget& root, ProgressKind kind, bool showNumbers);

/// An engine run and a burst on the plane, and the banner "LEVEL UP" across the layer.
void playPlaneUpgradeAnimation(Plane3DNew& plane, Node& layer, CameraMask cameraMask);

/// Three seconds of gathering energy and a shaking camera, with a flash over the screen. The camera then circles at
/// `orbitStep`.
void playPlaneReformAnimation(Node& screen, Camera3D& orbit, CameraMask cameraMask, float orbitStep,
                              std::function<void()> onDone);

/// A burst at the sub-star that was just gained, which lies at that fraction of the bar.
void playPlaneUpAnimation(Node& bar, float fraction);

} // namespace PlaneController
} // namespace sortie
