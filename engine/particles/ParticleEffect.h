#pragma once

#include "engine/model/Glm.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace sortie {

/// One source of like particles. Lengths are in the system's units, times in seconds and angles in degrees; a pair is
/// a range from which each particle draws.
struct Emitter {
    /// In the order of effects/shapes.png, four to a row.
    enum class Shape { glow, smoke, flame, spark, ring, star, rays, dial, beam, cone, shard, arc, bolt, chevron };
    /// Facing the viewer; centred along its heading; reaching out from its place along its heading; lying in x and z.
    enum class Align { viewer, heading, beam, ground };

    std::string name;
    Shape shape = Shape::glow;
    Align align = Align::viewer;
    /// 1 adds its light to what lies behind, 0 covers it.
    float additive = 1;
    /// Whether particles stay behind when the system moves.
    bool trail = false;

    /// `burst` particles come at once, again after each `every`; `rate` more come each second.
    float burst = 0, every = 0, rate = 0;
    float delay = 0, duration = std::numeric_limits<float>::infinity();

    glm::vec3 at{0}, area{0};
    glm::vec3 direction{0, 1, 0};
    /// How far the heading strays from `direction`, and whether only within x and y.
    float spread = 0;
    bool planar = false;
    /// How far along its heading a particle starts.
    glm::vec2 radius{0};
    glm::vec2 life{1}, speed{0}, size{10}, angle{0}, spin{0};
    glm::vec3 gravity{0};
    float drag = 0;
    /// The size at death as a share of that at birth, and the height as a share of the width.
    float grow = 1, length = 1;
    /// Evenly spread over the life.
    std::vector<glm::vec4> colors{{1, 1, 1, 1}, {1, 1, 1, 0}};

    /// When its last particle is born.
    float end() const { return delay + (rate > 0 || every > 0 ? duration : 0); }
};

/// The contents of an effect file, with those of the effects that it derives from.
struct ParticleEffect {
    std::vector<Emitter> emitters;
    bool flat = false;

    /// The file of an effect, from its name or from any path that ends in it.
    static std::string fileOf(std::string_view effect);
    /// Null, with a diagnostic that names file and line, when it is missing or malformed.
    static std::shared_ptr<const ParticleEffect> load(std::string_view effect);
};

} // namespace sortie
