// Skies as seen from above a sea of cloud.

#include "tools/art/mesh/Entry.h"
#include "tools/art/mesh/Mesh.h"

#include <cmath>

namespace sortie::art::mesh {
namespace {

/// One sky: its colours, and a repeating map of its clouds' height and light.
class Sky {
public:
    // The map is made in the body because it needs `_toSun` and `_seed`, which the list sets
    // first. The seed comes from the sky's name, so renaming a sky changes its clouds.
    explicit Sky(const Entry& entry)
        : _zenith(entry.color("zenith")), _middle(entry.color("middle")), _horizon(entry.color("horizon")),
          _sun(entry.color("sun")), _cloudLit(entry.color("lit")), _cloudShade(entry.color("shade")),
          _ground(entry.color("ground")), _toSun(glm::normalize(entry.vector("towards"))),
          _stars(entry.number("stars")), _seed(seedOf(entry.name)) {
        mapClouds(entry.number("cover", .5f));
    }

    // Expects a ray of length 1, as its dot product with `_toSun` is used as a cosine.
    vec3 colorAlong(vec3 ray) const { return ray.y >= 0 ? above(ray) : below(ray); }

private:
    static constexpr int mapSize = 1024;
    /// Lengths are in sides of the map.
    static constexpr float cloudHeight = .045f, eyeHeight = .13f;

    /// Red: the height of the cloud tops, from 0 to 1. Green: their sunlight. Blue: streaks of high cloud.
    void mapClouds(float cover) {
        _map = Image({mapSize, mapSize});
        const auto eachPixel = [&](auto visit) {
            for (int y = 0; y < mapSize; ++y)
                for (int x = 0; x < mapSize; ++x) visit(_map.at(x, y), (vec2(x, y) + .5f) / float(mapSize));
        };
        eachPixel([&](vec4& pixel, vec2 uv) {
            float billows = 0, weight = .5f;
            // Whole-number periods keep each layer tiling: 11, 24, 54 and 121. Subtracting the
            // squared distance raises a rounded billow over each scattered point.
            for (int period = 11; period < 200; period = period * 9 / 4, weight *= .45f)
                billows += weight * (.3f - std::pow(tiledCells(uv * float(period), period, _seed), 2.f));
            // Heights may fall a little below 0; those are the gaps, where `below` finds no
            // density.
            pixel.r = glm::clamp(cover + 1.15f * (tiledFractal(uv, 4, 3, _seed) - .5f) + .72f * billows, -.1f, 1.f);
            // The noise that bends the streaks has a period of 6 over the map as well, so the bent
            // pattern still tiles.
            pixel.b = tiledFractal(uv + .04f * tiledNoise(uv * 6.f, 6, _seed), 4, 6, _seed + 9);
        });
        const vec2 sunwards = glm::normalize(vec2(_toSun.x, _toSun.z));
        // A second pass, because it reads the heights of neighbouring pixels, which must be
        // finished first.
        eachPixel([&](vec4& pixel, vec2 uv) {
            float blocked = 0;
            // Takes five samples towards the sun, from .0015 to about .035 of a side, and adds
            // shade for the slope up to each. Level cloud still gathers about .14 a sample, since
            // the ramp starts at -.5.
            for (float distance = .0015f; distance < .06f; distance *= 2.2f)
                blocked +=
                    ramp(-.5f, 1.f,
                         (sampleTiled(_map, uv + sunwards * distance).r - pixel.r) * cloudHeight / distance - .15f);
            pixel.g = std::exp(-.42f * blocked) * (.72f + .6f * pixel.r);
        });
    }

    vec3 air(vec3 ray) const {
        const float height = std::max(ray.y, 0.f), sunward = std::max(glm::dot(ray, _toSun), 0.f);
        // The horizon colour gives way quickly with height: at .1 about 59 percent of it is gone.
        const vec3 color =
            glm::mix(_horizon, glm::mix(_middle, _zenith, ramp(.05f, .62f, height)), 1 - std::exp(-9 * height));
        return color + _sun * (.16f * std::pow(sunward, 6.f) + .35f * std::pow(sunward, 90.f));
    }

    vec3 above(vec3 ray) const {
        const float sunward = glm::dot(ray, _toSun);
        // The first ramp is the disc, with a soft edge about 2 degrees from the centre. The second
        // ends above 1, which a cosine can't reach, so the halo peaks at about .4 of the sun's
        // colour.
        vec3 color = air(ray) + _sun * (ramp(.9993f, .9996f, sunward) + .5f * ramp(.995f, 1.002f, sunward));
        if (_stars > 0) {
            // Adding 500 keeps the coordinates positive, where the cast to int rounds down and so
            // names the same cell that `fract` measures in.
            const vec3 cell = ray * 130.f + 500.f;
            const float luck = hash(int(cell.x), int(cell.y), int(cell.z));
            // About one cell in 25 has luck above .96 and shows a star. It fades out .36 from the
            // centre, short of the cell's walls, so it isn't cut off.
            color += _stars * ramp(.96f, 1, luck) * ramp(.36f, .05f, glm::length(glm::fract(cell) - .5f)) *
                     ramp(.03f, .3f, ray.y);
        }
        // Projects the ray onto a flat ceiling. The unequal factors stretch the pattern into
        // slanting streaks, and the added .16 keeps the divisor from nearing 0 at the horizon.
        const vec2 ceiling = vec2(ray.x * .16f + ray.z * .1f, ray.z * .36f - ray.x * .12f) / (ray.y + .16f);
        return glm::mix(color, _cloudLit,
                        .55f * ramp(.52f, .85f, sampleTiled(_map, ceiling).b) * ramp(.02f, .2f, ray.y));
    }

    /// Walks the ray down through the cloud layer, gathering the mist that it meets.
    vec3 below(vec3 ray) const {
        constexpr int steps = 36;
        // Sideways travel for each unit of descent, so `drift * drop` is a place on the map. The
        // lower limit bounds it for nearly level rays.
        const vec2 drift = vec2(ray.x, ray.z) / std::max(-ray.y, .004f);
        // The sky's colour just above the horizon in the same direction, so that distant cloud
        // blends into it without a line.
        const vec3 haze = air(glm::normalize(vec3(ray.x, 1e-3f, ray.z)));
        // Shifts the samples of each ray by up to a quarter step either way, trading visible bands
        // for fine grain.
        const float jitter = hash(int(ray.x * 9e3f), int(ray.y * 9e3f), int(ray.z * 9e3f));
        vec3 color(0);
        float clear = 1, drop = 0;
        // Goes from the cloud tops (level 1, drop .085) to their base (level 0, drop .13) and
        // stops once at most 2 percent shows through. `drop` keeps the last depth for the haze at
        // the end.
        for (int step = 0; step < steps && clear > .02f; ++step) {
            const float level = 1 - (float(step) + .25f + .5f * jitter) / steps;
            drop = eyeHeight - level * cloudHeight;
            const vec4 cloud = sampleTiled(_map, drift * drop);
            // Mist begins about where the cloud top rises above this level and is thickest .13
            // below the top. Low cloud is thinned further.
            const float density = .6f * ramp(-.01f, .13f, cloud.r - level) * ramp(0, .25f, cloud.r);
            color += clear * density * glm::mix(_cloudShade, _cloudLit, std::min(cloud.g * cloud.g * 1.15f, 1.f));
            clear *= 1 - density;
        }
        color += clear * _ground * (.7f + .6f * sampleTiled(_map, drift * .3f).b);
        // Drop over slope is the distance along the ray. At a drop of .1 and a slope of .01 that
        // is 10, which leaves about 1 percent of the cloud's own colour.
        return glm::mix(haze, color, std::exp(-.45f * drop / std::max(-ray.y, 1e-4f)));
    }

    vec3 _zenith, _middle, _horizon, _sun, _cloudLit, _cloudShade, _ground, _toSun;
    float _stars;
    int _seed;
    Image _map;
};

Sky skyOf(const Recipe& recipe, Job& job) {
    return Sky(Entry::load(job, "models/outdoors.model").child("sky", recipe.text("sky")));
}

/// Writes the six faces of a cube map, named like the output with its "right" replaced.
void writeSkyBox(const Recipe& recipe, Job& job) {
    struct Face {
        const char* name;
        vec3 centre, across, down;
    };
    constexpr Face faces[] = {
        {"right", {1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {"left", {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"top", {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},     {"bottom", {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {"front", {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {"back", {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}};
    const std::string firstName = faces[0].name;
    // Takes the last match, so a folder whose name contains "right" is left alone.
    const auto nameAt = recipe.output.rfind(firstName);
    if (nameAt == std::string::npos) throw SourceError("the output has to name the face 'right'");
    const Sky sky = skyOf(recipe, job);
    for (const Face& face : faces) {
        // The middle of the picture looks along `centre`; uv (0, 0) looks along `centre - across -
        // down`.
        const auto colorAt = [&](vec2 uv) {
            return vec4(
                sky.colorAlong(glm::normalize(face.centre + face.across * (2 * uv.x - 1) + face.down * (2 * uv.y - 1))),
                1);
        };
        job.writePicture(std::string(recipe.output).replace(nameAt, firstName.size(), face.name),
                         painted(recipe.size({1024, 1024}), colorAt));
    }
}

/// A flat view, 60 degrees high, `heading` degrees from -z.
Image paintSkyView(const Recipe& recipe, Job& job) {
    const Sky sky = skyOf(recipe, job);
    const vec2 size = recipe.size({750, 1334});
    const quat heading = eulerTurn({recipe.number("pitch", 0), recipe.number("heading", 0), 0});
    return painted(size, [&](vec2 uv) {
        // Half the height is .5 at a distance of .866, which is 30 degrees up and 30 down. The
        // width follows from the picture's proportions.
        const vec3 ray((uv.x - .5f) * size.x / size.y, .5f - uv.y, -.866f);
        return vec4(sky.colorAlong(heading * glm::normalize(ray)), 1);
    });
}

const Kind skyBox{"sky-box", writeSkyBox};
const Kind skyView{"sky-view", paintSkyView};

} // namespace
} // namespace sortie::art::mesh
