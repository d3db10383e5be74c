#pragma once

namespace sortie {

enum class Blend { Normal, Additive, Multiply };
/// `Bloom` makes a picture glow; `Noise` lays moving static over it.
enum class Shading { Normal, Grey, Bloom, Noise };

/// How flat triangles are put on the screen.
struct Paint {
    Blend blend = Blend::Normal;
    Shading shading = Shading::Normal;
    /// Drawn among the transparent things of the 3D world, hidden by what is nearer.
    bool depthTested = false;

    bool operator==(const Paint&) const = default;
};

} // namespace sortie
