/*
 * Turns a keyframed path into camera movement in two ways. One steps through the keyframes frame
 * by frame with shared progress state, skipping some on slower settings; the other builds a timed
 * sequence of moves for the caller to run. Both first resolve negative event keyframes and take
 * the look-at point for each path index from the same helper.
 */
#include "app/view/common/PlaneLotteryCamera.h"

#include "app/sdk/DeviceProp.h"

#include <algorithm>
#include <ranges>

namespace sortie::PlaneLotteryCamera {
namespace {

std::vector<Event> eventsFromStart(const Flight& flight) {
    std::vector<Event> events = flight.events;
    // With 100 keyframes, -1 becomes 99.
    for (Event& event : events)
        if (event.keyframe < 0) event.keyframe += static_cast<int>(flight.path.size());
    return events;
}

Vec3 lookAtPoint(const Flight& flight, std::size_t index) {
    if (flight.target.empty()) return flight.offset;
    // A target track shorter than the path holds its last point for the rest of the flight.
    return flight.target[std::min(index, flight.target.size() - 1)].translation + flight.offset;
}

/// A flight under way.
struct Progress {
    std::vector<Vec3> eyes, targets;
    std::vector<Event> events;
    int keyframe = 1;

    int last() const { return static_cast<int>(eyes.size()); }

    /// True when the flight is over.
    bool step(Camera& camera) {
        // This also ends an empty path at once, before any point is read.
        if (keyframe > last()) return true;
        camera.setPosition3D(eyes[keyframe - 1]);
        camera.lookAt(targets[keyframe - 1]);

        // Steps can jump over keyframes, so an event is due once its keyframe is reached or
        // passed, not just on an exact match.
        const auto due = std::ranges::find_if(events, [&](const Event& event) { return event.keyframe <= keyframe; });
        const int advance = nextInterval * DeviceProp::cameraSpeedRate();
        // A full advance that would overshoot is replaced by single steps, so the final keyframe
        // is still shown. With 10 keyframes and an advance of 4, the camera shows 1, 5, 9 and 10.
        keyframe += keyframe + advance > last() ? 1 : advance;
        if (due != events.end()) {
            const std::function<void()> action = std::move(due->action);
            events.erase(due);
            action();
        }
        return keyframe > last();
    }
};

} // namespace

KeyPath loadFile(std::string_view name) {
    return KeyPath::load("camera/" + std::string(name));
}

Keyframes getAnimations(const KeyPath& file, std::string_view boneId) {
    for (const KeyPath::Track& track : file.tracks | std::views::reverse)
        if (track.boneId == boneId) return track.keyframes;
    return {};
}

void moveCameraAction(Camera& camera, const Flight& flight) {
    const auto progress = std::make_shared<Progress>();
    progress->events = eventsFromStart(flight);
    for (std::size_t index = 0; index < flight.path.size(); ++index) {
        progress->eyes.push_back(flight.path[index].translation + flight.offset);
        progress->targets.push_back(lookAtPoint(flight, index));
    }
    camera.run(waitUntil([&camera, progress] { return progress->step(camera); }));
    // The first keyframe is shown without waiting for a frame. The action is already running by
    // then, so an event of this first step can end the flight by stopping the camera's actions.
    progress->step(camera);
}

Action getMoveCameraAction(const Flight& flight, bool flip, double timeFactor) {
    const std::vector<Event> events = eventsFromStart(flight);
    std::vector<Action> steps;
    double time = 0;
    for (std::size_t index = 0; index < flight.path.size(); ++index) {
        const KeyPath::Keyframe& keyframe = flight.path[index];
        const auto event = std::ranges::find(events, int(index) + 1, &Event::keyframe);
        if (event != events.end()) steps.push_back(call(event->action));

        steps.push_back(call([target = lookAtPoint(flight, index)](Node& node) {
            if (auto* camera = dynamic_cast<Camera*>(&node)) camera->lookAt(target);
        }));
        Vec3 point = keyframe.translation;
        // The height is mirrored before the offset is added: a height of 3 with an offset of 10
        // ends at 7.
        if (flip) point.y = -point.y;
        // Key times are absolute, so a move lasts the difference from the one before: from .5 to
        // .8 with a factor of 2 takes .6 seconds.
        steps.push_back(moveTo3D((keyframe.keytime - time) * timeFactor, point + flight.offset));
        time = keyframe.keytime;
    }
    return sequence(std::move(steps));
}

} // namespace sortie::PlaneLotteryCamera
