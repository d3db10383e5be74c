#pragma once

#include "tools/art/mesh/Entry.h"
#include "tools/art/mesh/Mesh.h"

namespace sortie::art::mesh {

/// The paint of one aircraft: a camouflage, its nation's emblem and its grade's trim.
class Livery {
public:
    /// Where a wing panel carries the emblem.
    struct Emblem {
        vec3 centre{0};
        float radius = 0;
    };

    Livery(const Entry& scheme, const Entry& nation, const Entry& grade, int seed);

    /// The paint that a body part's `paint` option names.
    Paint body(const Entry& part) const;
    Paint wing(Emblem emblem, bool upright) const;
    Paint trim() const { return flatPaint(_trim); }
    Paint dish() const;
    Paint blade() const;
    Paint nozzleGlow() const;

private:
    vec3 camouflage(vec3 position) const;
    vec3 skin(const Texel& texel, vec2 panelSize) const;
    vec3 hull(const Texel& texel, float windscreenAt) const;
    vec3 withEmblem(vec3 color, vec2 offset) const;

    std::string _pattern, _emblemShape;
    vec3 _base, _second, _third, _belly, _trim, _glass, _emblemField, _emblemMark;
    bool _edgeTrim;
    int _seed;
};

} // namespace sortie::art::mesh
