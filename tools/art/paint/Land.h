#pragma once

#include "tools/art/image/Color.h"

#include <glm/vec3.hpp>
#include <vector>

namespace sortie::art {

/// An endless landscape. A hill is about one unit across, and the sea lies at height 0.
class Land {
public:
    /// The lit ground at one point.
    struct Spot {
        float height;
        Color color;
        Color emitted; ///< Lava and lamps, which shine whatever the light.
    };

    /// "coast", "islands", "sea", "plains", "desert", "mountains", "ice", "city", "volcano" or "clouds".
    Land(const std::string& biome, unsigned seed);

    /// `grain` is the size of a pixel on the ground, and `sun` points towards the light, with z up.
    Spot at(glm::vec2 point, float grain, glm::vec3 sun) const;

    struct Biome;

private:
    float elevation(glm::vec2 point, int octaves) const;
    Spot cityAt(glm::vec2 point, Spot ground) const;

    const Biome& _biome;
    unsigned _seed;
};

} // namespace sortie::art
