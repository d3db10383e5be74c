#pragma once

#include "engine/model/KeyPath.h"
#include "engine/scene/Camera.h"

#include <span>

/// Flies the hall's camera along a keyframed path for a draw's reveal. Stopping the camera's actions ends the flight.
namespace sortie::PlaneLotteryCamera {

using Keyframes = std::span<const KeyPath::Keyframe>;

/// Keyframes a step, on a fast device.
inline constexpr int nextInterval = 1;

/// A file of the folder "camera/".
KeyPath loadFile(std::string_view name);
/// The last track of that name; empty when there is none.
Keyframes getAnimations(const KeyPath& file, std::string_view boneId);

/// Keyframes count from 1; a negative one counts back from their number.
struct Event {
    int keyframe = 1;
    std::function<void()> action;
};

/// The keyframes are copied when the flight starts, so their file need not outlive the call.
struct Flight {
    Keyframes path;
    /// Without it the camera looks at `offset`.
    Keyframes target = {};
    Vec3 offset = {};
    std::vector<Event> events = {};
};

/// A step a frame, whatever the keyframes' times, with at most one event in a step.
void moveCameraAction(Camera& camera, const Flight& flight);
/// The flight at the pace of its keyframes' times, to be run on a camera. `flip` mirrors the path's heights.
Action getMoveCameraAction(const Flight& flight, bool flip = false, double timeFactor = 1);

} // namespace sortie::PlaneLotteryCamera
