#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace sortie {

class Model;
class Widget;

/// What the growth screens play once the server has agreed.
namespace PlaneController {

enum class ProgressKind { Upgrade, Research };
/// A flash over the root's "img_exp_bg". When the level changed, arrows and figures run over its "pnl_ani" too.
void PlaneProgressAni(Widget& root, ProgressKind kind, bool showNumbers);

/// A burst on the model, and the banner "LEVEL UP" across the layer.
void playPlaneUpgradeAnimation(Model& plane, Node& layer, CameraMask cameraMask);

/// Three seconds of gathering energy and a shaking camera, with a flash over the screen. `setOrbiting` stops the
/// camera's own turning at the start and resumes it at the end.
void playPlaneReformAnimation(Node& screen, Node& camera, CameraMask cameraMask, std::function<void(bool)> setOrbiting,
                              std::function<void()> onDone);

/// A burst at the sub-star that was just gained, which lies at that fraction of the bar.
void playPlaneUpAnimation(Node& bar, float fraction);

} // namespace PlaneController
} // namespace sortie
