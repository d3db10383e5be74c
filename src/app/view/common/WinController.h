#pragma once

#include "engine/core/Int.h"
#include "engine/scene/Node.h"

#include <vector>

/// Turns a 2D panel into a showcase: one aircraft in flight under the sky of the hour, seen by a flying camera.
///
/// The showcase lives in the panel's children "_skyCamera", "_skybox", "_camera", "_unitcore", "unitL1" to "unitL5" and
/// "unitZ1" to "unitZ3", and ends with them. It fills the screen behind all 2D nodes, so nothing opaque may cover it,
/// unless the aircraft is drawn over them.
namespace sortie::WinController {

inline constexpr CameraMask CAMERA_FLAG_2 = CameraFlag::User2; ///< The aircraft.
inline constexpr CameraMask CAMERA_FLAG_7 = CameraFlag::User7; ///< The sky.

struct ShowcaseOptions {
    CameraMask cameraFlag = CAMERA_FLAG_2;
    /// Either one keeps the aircraft in the middle of the picture.
    bool showcase = false, centred = false;
    /// Puppets that fly past in formation now and then, or are chased across the sky.
    std::vector<Int> escorts = {};
    /// "MilitaryBase" aims lower, which lifts the aircraft in the picture.
    std::string owner = {};
    /// The aircraft is drawn over all 2D nodes, for a popup whose window would hide it. The sky stays behind them.
    bool overInterface = false;
};

/// The puppet `code` flies in a second later, in place of the one before. With 0 there is only the sky.
void addPlaneModelToPanel(Node& panel, Int code, const ShowcaseOptions& options = {});

} // namespace sortie::WinController
