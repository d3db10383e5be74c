#pragma once

#include "engine/scene/Color.h"

#include <memory>
#include <string_view>

namespace sortie {

class Texture;

/// How a model answers to light.
struct Material {
    /// Without it, the texture and the light baked into the vertices show as they are.
    bool lit = true;
    /// The share of daylight that it gets when no ambient light shines.
    float fill = .15f;
    float highlight = 0;
    float shininess = 40;
    /// The sheen along its outline.
    float rim = 0;

    /// A JSON file with these numbers, or with `unlit`; ".material" may be left out. A missing one is a diagnostic and
    /// gives the defaults.
    static Material load(std::string_view path);
};

/// Moving ripples over a flat model, in place of its material.
struct Water {
    std::shared_ptr<Texture> normals, bumps;
    /// From the troughs' colour at the left to the crests' at the right.
    std::shared_ptr<Texture> gradient;
    /// How far the swell bends the ripples, in sides of the model.
    float strength = .002f;
    Color tint;
};

} // namespace sortie
