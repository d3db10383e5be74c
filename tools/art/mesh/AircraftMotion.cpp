/*
 * Works out the pose of an aircraft's parts at one frame of a shared timeline. Fixed frame ranges
 * select the movement, and the result depends on the arguments alone, so frames can be asked for
 * in any order.
 */
#include "tools/art/mesh/AircraftMotion.h"

#include <cmath>

namespace sortie::art::mesh::motion {
namespace {

/// A run of animation frames.
struct Range {
    int first;
    int last;
    bool holds(int frame) const { return frame >= first && frame <= last; }
    // Passes 1 after `last`, which gear() meets on every frame between take-off and landing.
    float progress(int frame) const { return float(frame - first) / float(last - first); }
};

constexpr Range takeOff{0, 50}, flight{52, 101}, hit{311, 324}, idle{524, 542}, roll{543, 600}, spinUp{602, 651},
    spinDown{652, 700};

Pose turned(float turns, vec3 axis) {
    return {.turn = glm::angleAxis(turns * 2 * pi, axis)};
}

} // namespace

Pose airframe(int frame) {
    // Whole cycles bring the sine back to zero at both ends of a range, so the movement joins the
    // neutral pose.
    const auto wave = [frame](Range range, float cycles) { return std::sin(range.progress(frame) * cycles * 2 * pi); };
    if (flight.holds(frame))
        return {.offset = {0, 1.2f * wave(flight, 1), 0},
                .turn = eulerTurn({.6f * wave(flight, 1), 0, 3 * wave(flight, 1)})};
    if (hit.holds(frame))
        return {.offset = {0, wave(hit, 2), 0},
                .turn = eulerTurn({2 * wave(hit, 2), 1.5f * wave(hit, 1), 7 * wave(hit, 1)})};
    if (roll.holds(frame)) {
        // The full turn is done at three quarters of the range, near frame 586. The sines below
        // are zero at 0 and 1 turns, so the aircraft returns to its path.
        const float turns = ramp(0, .75f, roll.progress(frame));
        Pose pose = turned(turns, {0, 0, 1});
        pose.offset = {45 * std::sin(turns * pi), 20 * std::sin(turns * 2 * pi), -25 * std::sin(turns * pi)};
        return pose;
    }
    return {};
}

Pose gear(int frame) {
    const bool onGround = idle.holds(frame) || frame > roll.last;
    // Folding starts at frame 20, which is .4 of take-off.
    const float stowed = onGround ? 0 : ramp(.4f, 1, takeOff.progress(frame));
    return {.turn = eulerTurn({85 * stowed, 0, 0}), .scale = 1 - .99f * ramp(.6f, 1, stowed)};
}

Pose propeller(int frame, vec3 axis) {
    // Whole turns, so that each range loops, and few enough that the blades seem to go forwards.
    constexpr float turnsPerFrame = .11f;
    for (const Range range : {takeOff, flight, hit, idle, roll})
        if (range.holds(frame))
            return turned(range.progress(frame) * std::round(turnsPerFrame * float(range.last - range.first)), axis);
    // Three whole turns with growing speed; spinDown mirrors this, from -3 turns to 0.
    if (spinUp.holds(frame)) return turned(3 * std::pow(spinUp.progress(frame), 2.f), axis);
    if (spinDown.holds(frame)) return turned(-3 * std::pow(1 - spinDown.progress(frame), 2.f), axis);
    return {};
}

Pose dish(int frame) {
    return flight.holds(frame) ? turned(flight.progress(frame) / 2, {0, 1, 0}) : Pose{};
}

} // namespace sortie::art::mesh::motion
