/*
 * Converts stored keyframes to scene points once, then plays them back a step per frame. A stepper
 * maps the step count to a point index for cameras and aircraft alike. A camera flight keeps its
 * progress in its own action, whereas an aircraft's lives as an attachment on its node, which is
 * what lets it be paused, resumed or replaced. Triggers run inside a step and may themselves pause
 * the flight.
 */
#include "app/view/common/ResolutionCamera.h"

#include "app/sdk/DeviceProp.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace sortie::ResolutionCamera {
namespace {

constexpr int planeFlightTag = 10010;
constexpr int glideSteps = 40;
constexpr Vec3 planeTurn{90, 0, 0};

std::vector<Vec3> pointsOf(Keyframes keyframes, Vec3 offset) {
    std::vector<Vec3> points;
    points.reserve(keyframes.size());
    for (const KeyPath::Keyframe& keyframe : keyframes) {
        const Vec3 stored = keyframe.translation;
        // The offset is added after the axes are swapped, so it is in scene axes: (1, 2, 3) with
        // an offset of (10, 0, 0) becomes (7, 2, 1).
        points.push_back(Vec3{-stored.z, stored.y, stored.x} + offset);
    }
    return points;
}

void glideOn(std::vector<Vec3>& points, std::optional<Vec3> end) {
    if (!end || points.empty()) return;
    const Vec3 start = points.back();
    // The last step lands on the end point itself. From x 0 to x 80, the 40 steps are 2 apart.
    for (int step = 1; step <= glideSteps; ++step) points.push_back(start + (*end - start) * float(step) / glideSteps);
}

/// Which of a path's points each frame shows.
struct Stepper {
    std::size_t pointCount = 0;
    double pointsPerStep = 1;
    std::size_t step = 0;

    /// Nothing once the path has ended.
    std::optional<std::size_t> point() const {
        // The product is cut to a whole index. Five points at 2 points a step show indices 0, 2
        // and 4, and the next step, at 6, ends the path.
        const auto index = static_cast<std::size_t>(double(step) * pointsPerStep);
        return step <= pointCount && index < pointCount ? std::optional(index) : std::nullopt;
    }
};

Stepper stepperFor(std::size_t pointCount, double speed) {
    return {pointCount, speed * DeviceProp::cameraSpeedRate()};
}

/// Shows the first step at once and one more in each frame. `showStep` answers false when none is left.
void playSteps(Node& node, std::function<bool()> showStep, std::function<void()> onDone, int tag = Node::noTag) {
    // The result can be ignored: on an empty path the wait asks again, gets false and goes on to
    // `onDone`.
    showStep();
    node.run(sequence(waitUntil([showStep] { return !showStep(); }), call(std::move(onDone))), tag);
}

/// An aircraft's flight, kept on its node.
struct PlaneProgress {
    std::vector<Vec3> points;
    std::vector<Quaternion> turns;
    std::vector<Trigger> triggers;
    std::function<void()> onDone;
    Stepper stepper;
    bool paused = false;
};

bool showPlaneStep(Node& node, PlaneProgress& progress) {
    const std::optional<std::size_t> index = progress.stepper.point();
    if (!index) return false;
    // The count moves on before a trigger runs, so a pause from inside one finds the step already
    // counted, as `resumeMove` expects.
    ++progress.stepper.step;
    node.setPosition3D(progress.points[*index]).setExtraTransform(progress.turns[*index].matrix());

    // Indices count from 0 and trigger frames from 1. At 2 points a step, a trigger for frame 4
    // runs at index 4, which is frame 5, as frame 4 is jumped over.
    const auto due = std::ranges::find_if(progress.triggers,
                                          [&](const Trigger& trigger) { return trigger.frame <= int(*index) + 1; });
    if (due != progress.triggers.end()) {
        const std::function<void()> function = std::move(due->function);
        // Erased before it is called, so a step repeated after a pause does not run the same
        // trigger twice.
        progress.triggers.erase(due);
        function();
    }
    return true;
}

void fly(Node& node) {
    // The action refers to the attachment by reference, and `onDone` is passed as a copy so that
    // it is still there for a resumed flight.
    auto& progress = node.attachment<PlaneProgress>();
    playSteps(
        node, [&] { return showPlaneStep(node, progress); }, progress.onDone, planeFlightTag);
    // A trigger of the first step may have asked for a pause already.
    if (progress.paused) node.stopAction(planeFlightTag);
}

} // namespace

Keyframes getAnimations(const KeyPath& file, std::string_view boneId) {
    const KeyPath::Track* track = file.find(boneId);
    return track ? Keyframes(track->keyframes) : Keyframes();
}

int moveCameraByFrame(Camera& camera, const CameraFlight& flight) {
    std::size_t count = flight.path.size();
    if (!flight.lookAtPath.empty() && flight.lookAtPath.size() < count) {
        Log::warning("Warning: cameraData length={}", count);
        Log::warning("Warning: lookAtCameraJsonAni length={}", flight.lookAtPath.size());
        // Both tracks are cut to the shorter length, so a camera point is never paired with a
        // look-at point past the track's end.
        count = flight.lookAtPath.size();
    }
    struct Progress {
        std::vector<Vec3> eyes, targets;
        Stepper stepper;
    };
    const auto progress = std::make_shared<Progress>();
    progress->eyes = pointsOf(flight.path.first(count), flight.cameraOffset.value_or(flight.lookAt));
    glideOn(progress->eyes, flight.cameraEnd);
    if (flight.lookAtPath.empty()) {
        progress->targets = {flight.lookAt};
    } else {
        progress->targets = pointsOf(flight.lookAtPath.first(count), flight.lookAt);
        // `lookAtEnd` takes effect just with a look-at track; a fixed point stays where it is.
        glideOn(progress->targets, flight.lookAtEnd);
    }
    progress->stepper = stepperFor(progress->eyes.size(), flight.speed);

    const auto showStep = [&camera, progress] {
        const std::optional<std::size_t> index = progress->stepper.point();
        if (!index) return false;
        ++progress->stepper.step;
        camera.setPosition3D(progress->eyes[*index]);
        // A target list shorter than the camera's, such as the single fixed point, holds its last
        // entry.
        camera.lookAt(progress->targets[std::min(*index, progress->targets.size() - 1)]);
        return true;
    };
    playSteps(camera, showStep, flight.onDone);
    // Glide steps are included: 100 keyframes with a `cameraEnd` give 140.
    return static_cast<int>(progress->eyes.size());
}

void movePlaneByFrame(Node& node, const PlaneFlight& flight) {
    // The old action reads the attachment that is overwritten below, so it is stopped first.
    node.stopAction(planeFlightTag);
    node.setRotation3D(planeTurn);
    auto& progress = node.attachment<PlaneProgress>();
    progress = {.points = pointsOf(flight.path, flight.offset),
                .turns = {},
                .triggers = flight.triggers,
                .onDone = flight.onDone,
                .stepper = stepperFor(flight.path.size(), flight.speed)};
    for (const KeyPath::Keyframe& keyframe : flight.path) {
        const Quaternion stored = keyframe.rotation;
        // The rotation's vector part goes through the same axis swap as the points, and w is kept.
        progress.turns.push_back({-stored.z, stored.y, stored.x, stored.w});
    }
    fly(node);
}

void pauseMove(Node& node) {
    node.stopAction(planeFlightTag);
    node.attachment<PlaneProgress>().paused = true;
}

void resumeMove(Node& node) {
    auto& progress = node.attachment<PlaneProgress>();
    // Resuming a flight that was not paused does nothing; otherwise a second action would advance
    // the same progress.
    if (!std::exchange(progress.paused, false)) return;
    // The count is already one past the step last shown, so it goes back by one. The test keeps
    // the unsigned count from wrapping below zero.
    if (progress.stepper.step > 0) --progress.stepper.step;
    fly(node);
}

} // namespace sortie::ResolutionCamera
