// Land and sea from high above. The pictures repeat from top to bottom, so that they can scroll under a battle.

#include "tools/art/mesh/Entry.h"
#include "tools/art/mesh/Mesh.h"

#include <cmath>

namespace sortie::art::mesh {
namespace {

/// One landscape: a height field, coloured by the `level` lines of its source.
class Ground {
public:
    // Copies all it needs, so the entry may be gone afterwards. The level lines have to be in
    // order of rising height, as levelColor() blends from each to the next.
    explicit Ground(const Entry& entry)
        : _haze(entry.color("haze")), _sea(entry.number("sea", -1)), _ridges(entry.number("ridges")),
          _relief(entry.number("relief", 1)), _dunes(entry.number("dunes")), _fields(entry.number("fields")),
          _city(entry.number("city")), _clouds(entry.number("clouds")), _seed(int(entry.number("seed", 1))) {
        for (const Entry& level : entry.children) _levels.emplace_back(level.color("color"), level.number("height"));
        if (_levels.empty()) entry.fail("needs level lines");
    }

    float heightAt(vec2 point) const {
        // Shifts the point by noise to bend the outlines. A factor equal to the noise's period
        // makes it repeat once per picture.
        point += .05f * vec2(tiledNoise(point * 5.f, 5, _seed + 20), tiledNoise(point * 5.f, 5, _seed + 21));
        const float land = tiledFractal(point, 3, 8, _seed);
        float crests = 0, weight = .6f;
        // Adds octaves with periods 6, 12, 24 and so on to 192, each at .48 of the weight before.
        // Without ridges the loop does not run.
        for (int period = 6; period < 200 && _ridges > 0; period *= 2, weight *= .48f)
            crests += weight * (.3f - 2 * std::abs(tiledNoise(point * float(period), period, _seed + 30) - .5f));
        const float dune =
            std::abs(std::sin((point.y * 26 + point.x * 14 + 2.6f * tiledNoise(point * 9.f, 9, _seed)) * pi));
        // Ridges grow with the height of the land, while dunes fade out between .5 and .6.
        return land + _ridges * crests * ramp(.35f, .65f, land) - _dunes * dune * ramp(.6f, .5f, land);
    }

    /// `slope` is the rise towards the sun, in heights a picture.
    vec3 colorAt(vec2 point, float height, float slope) const {
        // Jitter roughens the borders between colours on land. The test for water below uses the
        // plain height, so the coast does not move.
        vec3 color = levelColor(height + .03f * (tiledFractal(point, 90, 2, _seed) - .5f) * float(height > _sea));
        if (height < _sea) {
            color *= .92f + .16f * tiledFractal(point * vec2(.5f, 1), 120, 2, _seed);
            color += .3f * band(height, _sea - .003f, .001f, .003f) * (1 - _city);
        } else {
            // Ground that rises towards the sun is darker: with a relief of 1, a slope of 10 gives
            // a factor of .65.
            color = withFields(color, point, height) * glm::clamp(1 - _relief * .035f * slope, .5f, 1.35f);
            color += cityLights(point, height);
        }
        const auto cloudAt = [&](vec2 at) { return _clouds * ramp(.56f, .85f, tiledFractal(at, 4, 6, _seed + 50)); };
        // Looks up the cloud at an offset, so that its shadow falls beside it.
        color *= 1 - .4f * cloudAt(point - vec2(.02f, .03f));
        // Hazy and dim, so that the aircraft above stand out.
        return .66f * glm::mix(glm::mix(color, _haze * .75f, .27f), _haze * .4f + .6f, cloudAt(point));
    }

private:
    vec3 levelColor(float height) const {
        vec3 color = _levels.front();
        // Each level covers the one before as its height is reached. With levels at .2, .4 and .6,
        // a height of .5 shows the second mixed half with the third.
        for (std::size_t index = 1; index < _levels.size(); ++index)
            color = glm::mix(color, vec3(_levels[index]), ramp(_levels[index - 1].a, _levels[index].a, height));
        return color;
    }

    /// Plots on a slanted grid that repeats with the picture.
    static vec2 plots(vec2 point, float count) {
        // One picture down adds a quarter of `count` to x and `count` to y, both whole if `count`
        // is a multiple of 4. The last term keeps coordinates positive, so that int() rounds down.
        return vec2(point.x + point.y * .25f, point.y - point.x * .25f) * count + 4 * count;
    }
    static float plotLuck(vec2 plot, int count, int seed) {
        // Wraps by just those shifts, 16 and 64 for a count of 64, so a plot has the same luck in
        // the next repeat.
        return hash(int(plot.x) % (count / 4), int(plot.y) % count, seed);
    }

    vec3 withFields(vec3 color, vec2 point, float height) const {
        constexpr int count = 64;
        const vec2 plot = plots(point, count);
        // Squaring the luck leaves strong crop colours to few plots.
        const vec3 crop = glm::mix(color * .85f, rgb(0xa89c58), std::pow(plotLuck(plot, count, _seed), 2.f) * .75f);
        const float hedges = std::max(bands(plot.x, 1, .03f, .04f), bands(plot.y, 1, .03f, .04f));
        return glm::mix(color, crop * (1 - .25f * hedges), _fields * band(height, _sea + .075f, .06f, .012f));
    }

    vec3 cityLights(vec2 point, float height) const {
        if (_city <= 0) return vec3(0);
        // The grids nest: an avenue spans six blocks, and a block six houses.
        const vec2 block = plots(point, 72), avenue = plots(point, 12), house = plots(point, 432);
        const auto roads = [](vec2 at, float width) {
            return std::max(bands(at.x, 1, width, width * 1.5f), bands(at.y, 1, width, width * 1.5f));
        };
        // City light thins out with height and ends .24 above the sea.
        const float density = ramp(.24f, 0, height - _sea) * ramp(.25f, .7f, tiledFractal(point, 7, 3, _seed + 3));
        return 1.8f * _city * density *
               (rgb(0xffa347) *
                    (.42f * roads(block, .05f) * plotLuck(block, 72, 1) + .6f * roads(avenue, .012f) + .08f) +
                rgb(0xcfe6ff) * .7f * ramp(.88f, 1, plotLuck(house, 432, 2)));
    }

    std::vector<vec4> _levels; ///< A colour and its height.
    vec3 _haze;
    float _sea, _ridges, _relief, _dunes, _fields, _city, _clouds;
    int _seed;
};

Image paintGround(const Recipe& recipe, Job& job) {
    const Ground ground(Entry::load(job, "models/outdoors.model").child("ground", recipe.text("ground")));
    const glm::ivec2 size = recipe.size({750, 1334});
    // Both axes are measured in picture heights, so shapes are not stretched.
    const auto pointOf = [&](vec2 uv) { return vec2(uv.x * float(size.x) / float(size.y), uv.y); };
    // Painted beforehand, because each colour needs the height at two points.
    const Image heights = painted(size, [&](vec2 uv) { return vec4(vec3(ground.heightAt(pointOf(uv))), 1); });
    return painted(size, [&](vec2 uv) {
        // One pixel towards the sun. x stops at the middle of the first column, since the land
        // does not repeat sideways; y may leave the picture, as sampling wraps.
        const vec2 sunwards(std::max(uv.x - 1 / float(size.x), .5f / float(size.x)), uv.y - 1 / float(size.y));
        const float height = sampleTiled(heights, uv).r;
        // One pixel is 1/size.y of a picture, so the multiplication turns the difference into a
        // slope.
        return vec4(ground.colorAt(pointOf(uv), height, (sampleTiled(heights, sunwards).r - height) * float(size.y)),
                    1);
    });
}

/// The repeating pictures that the water material reads: `map` is normal, bump or gradient.
Image paintWaterMap(const Recipe& recipe, Job&) {
    const std::string map = recipe.text("map");
    const auto height = [](vec2 uv) { return tiledFractal(uv, 6, 4, 3); };
    if (map == "bump") return painted({256, 256}, [&](vec2 uv) { return vec4(vec3(height(uv)), 1); });
    if (map == "gradient")
        return painted({128, 4}, [](vec2 uv) { return vec4(glm::mix(rgb(0x06182c), rgb(0x5f9fc4), uv.x * uv.x), 1); });
    if (map != "normal") throw SourceError("unknown water map '" + map + "'");
    return painted({256, 256}, [&](vec2 uv) {
        constexpr float step = 1.f / 256;
        // Differences to the next texel give the tilt. A smaller last component would make the
        // waves look steeper.
        const vec3 normal(height(uv) - height(uv + vec2(step, 0)), height(uv) - height(uv + vec2(0, step)), .07f);
        // Packs -1 to 1 into 0 to 1, so flat water becomes (.5, .5, 1).
        return vec4(glm::normalize(normal) * .5f + .5f, 1);
    });
}

const Kind ground{"battle-ground", paintGround};
const Kind waterMap{"water-map", paintWaterMap};

} // namespace
} // namespace sortie::art::mesh
