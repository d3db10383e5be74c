#pragma once

#include "engine/model/KeyPath.h"
#include "engine/scene/Camera.h"

#include <span>

/// Flies cameras and aircraft along the showcase's keyframed paths, a step a frame. A point (x, y, z) of a file lies at
/// (-z, y, x) in the scene.
namespace sortie::ResolutionCamera {

using Keyframes = std::span<const KeyPath::Keyframe>;

/// The first track of that name; empty when there is none.
Keyframes getAnimations(const KeyPath& file, std::string_view boneId);

struct CameraFlight {
    Keyframes path;
    /// What the camera looks at: this point, or the track laid out from it.
    Vec3 lookAt = {};
    Keyframes lookAtPath = {};
    /// Where `path` is laid out from; `lookAt` unless given.
    std::optional<Vec3> cameraOffset = {};
    /// Points to glide on to in 40 further steps.
    std::optional<Vec3> cameraEnd = {}, lookAtEnd = {};
    /// Keyframes a frame.
    double speed = 1;
    std::function<void()> onDone = {};
};
/// Returns the number of the camera's points.
int moveCameraByFrame(Camera& camera, const CameraFlight& flight);

/// Runs once its keyframe, counted from 1, is reached. At most one runs in a step.
struct Trigger {
    int frame = 1;
    std::function<void()> function;
};

struct PlaneFlight {
    Keyframes path;
    Vec3 offset = {};
    double speed = 1;
    std::function<void()> onDone = {};
    std::vector<Trigger> triggers = {};
};
/// Takes the place of any flight that the node is on.
void movePlaneByFrame(Node& node, const PlaneFlight& flight);
void pauseMove(Node& node);
/// Repeats the step that was reached, and goes on.
void resumeMove(Node& node);

} // namespace sortie::ResolutionCamera
