#pragma once

/// How the prize wheel turns to land on a prize: always backwards, eight whole turns and the way to the prize, first
/// speeding up over half a turn and then slowing down at a steady rate, with the same speed where the two meet.
namespace sortie::WheelLanding {

struct Plan {
    /// The rotation that the landing starts from, from 0 up to 360 degrees.
    float start = 0;
    /// The whole turn, negative.
    float turn = 0;
    /// What is left of it after the speeding half turn.
    float rest = 0;
    double speedingSeconds = 0, slowingSeconds = 0;
};

/// From the wheel's rotation, which may be below 0 while it spins idly, to the prize at `position` (from 1) of so many,
/// landing `offset` degrees from its centre.
Plan plan(float rotation, int position, int positions, float offset);

} // namespace sortie::WheelLanding
