#pragma once

#include <glm/vec2.hpp>

namespace sortie::art {

/// A number from 0 to 1 that depends only on its arguments.
float hashUnit(int x, int y, unsigned seed);
/// Smooth noise from 0 to 1 with about one feature per unit.
float noise(glm::vec2 point, unsigned seed);
/// Octaves of `noise`, each twice as fine and half as strong as the last; from 0 to 1.
float fractalNoise(glm::vec2 point, int octaves, unsigned seed);

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(unsigned seed) : _seed(seed) {}

    float between(float low, float high) { return low + (high - low) * hashUnit(_throws++, 0, _seed); }
    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(between(0, static_cast<float>(count))); }

private:
    unsigned _seed;
    int _throws = 0;
};

} // namespace sortie::art
