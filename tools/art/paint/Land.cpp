/*
 * Builds a landscape out of noise and paints it as the `terrain` kind. `paintTerrain` asks
 * `Land::at` for one spot per pixel; that takes a level from `elevation` and goes one of three
 * ways: water at or below 0, lit cloud, or lit ground, to which lava or city blocks may be added.
 * A `Biome` from a fixed table steers all of it, and a `Land` keeps a reference to its entry. A
 * spot depends on nothing but the point, grain, sun, seed and biome, so pixels can be computed in
 * any order.
 */
#include "tools/art/paint/Land.h"

#include "tools/art/core/Job.h"
#include "tools/art/image/Noise.h"
#include "tools/art/paint/Plate.h"

#include <glm/geometric.hpp>

namespace sortie::art {

/// How the land of a kind of map looks: its sea level, relief and colours.
struct Land::Biome {
    float seaLevel; ///< On the noise's scale of 0 to 1.
    float relief;   ///< Height of the highest ground.
    float ridges;   ///< How much of it is sharp crests.
    std::vector<Color> ground;
    std::vector<Color> water; ///< From the shore outwards.
    // The table in `biomeNamed` fills the fields by position, so a new one belongs at the end,
    // with a default.
    bool hasLava = false;
    bool hasCity = false;
    bool isVapour = false;
};

namespace {

std::vector<Color> ramp(std::initializer_list<const char*> names) {
    std::vector<Color> colors;
    for (const char* name : names) {
        colors.push_back(parseColor(name));
    }
    return colors;
}

const Land::Biome& biomeNamed(const std::string& name) {
    static const auto sea = ramp({"#6fd0cc", "#2591b4", "#16608f", "#10456f"});
    static const auto green = ramp({"#d3c596", "#6f9a4c", "#4d7d3e", "#386335", "#506445", "#7b7a68", "#a9a89c"});
    static const auto peaks = ramp({"#5b8a48", "#35643a", "#2b5236", "#55604f", "#77777a", "#dfe8f0", "#ffffff"});
    static const auto dunes = ramp({"#e6c78c", "#d9ab68", "#c98c50", "#aa6a3e", "#c48a58", "#8f5636"});
    static const auto snow = ramp({"#bcd9ea", "#e9f3fa", "#d3e3f0", "#93a8bf", "#f4f9ff", "#ffffff"});
    static const auto ash = ramp({"#4a4440", "#39423a", "#3a3438", "#4a3c3a", "#2a2428"});
    // Static, so the reference that a `Land` keeps stays valid. The level of 1.05 for `sea` lies
    // above the noise's scale, which leaves no land at all.
    static const std::map<std::string, Land::Biome> biomes{
        {"coast", {0.46f, 0.55f, 0.3f, green, sea}},
        {"islands", {0.57f, 0.6f, 0.25f, green, sea}},
        {"sea", {1.05f, 0, 0, green, sea}},
        {"plains", {0.28f, 0.22f, 0.1f, ramp({"#a9ad6a", "#86a352", "#5f8c45", "#8f9d55", "#46713c"}), sea}},
        {"desert", {0.1f, 0.42f, 0.6f, dunes, sea}},
        {"mountains", {0.27f, 0.95f, 0.75f, peaks, sea}},
        {"ice", {0.42f, 0.6f, 0.6f, snow, ramp({"#a9dcec", "#3d7fa8", "#1c4a72"})}},
        {"city", {0.36f, 0.05f, 0, ramp({"#39465a", "#2c3748"}), ramp({"#2a5f86", "#143a5e"}), false, true}},
        {"volcano", {0.47f, 0.85f, 0.5f, ash, ramp({"#3a7c84", "#1a4660", "#122c48"}), true}},
        {"clouds", {0, 0.6f, 0, ramp({"#7f9fc8", "#c3d5ee", "#f2f6ff", "#ffffff"}), sea, false, false, true}}};
    const auto found = biomes.find(name);
    if (found == biomes.end()) {
        throw SourceError("there is no land '" + name + "'");
    }
    return found->second;
}

/// A map seen from straight above. `zoom` is the pixels to a hill, `grid` the pixels between chart lines.
Image paintTerrain(const Recipe& recipe, Job&) {
    Image image(recipe.size({750, 1000}));
    const Land land(recipe.text("land", "coast"), recipe.seed());
    const float zoom = recipe.number("zoom", 260);
    const float grid = recipe.number("grid", 0);
    const Color light = recipe.color("light", "white");
    const glm::vec3 sun = glm::normalize(glm::vec3(-0.55f, -0.5f, 0.66f));
    image.shade([&](glm::vec2 point) {
        const Land::Spot spot = land.at(point / zoom, 1 / zoom, sun);
        const Color color = withAlpha(spot.color * light + spot.emitted, 1);
        // The test of `grid` comes first, since `fmod` by 0 gives no number.
        const bool onLine = grid > 0 && std::min(std::fmod(point.x, grid), std::fmod(point.y, grid)) < 1;
        return onLine ? lighter(color, 0.16f) : color;
    });
    return image;
}

const Kind terrainKind{"terrain", paintTerrain};

} // namespace

Land::Land(const std::string& biome, unsigned seed) : _biome(biomeNamed(biome)), _seed(seed) {}

/// Below 0 under water, up to about 1 on land.
float Land::elevation(glm::vec2 point, int octaves) const {
    const float rolling = fractalNoise(point * 0.8f, octaves, _seed);
    // For `coast`, noise of 0.46 gives 0 and 0.85 gives 1. The limit of 0.6 keeps the divisor at
    // 0.25 or more; with the 1.05 of `sea` it would turn negative and lift the sea bed above the
    // water.
    const float above = (rolling - _biome.seaLevel) / (0.85f - std::min(_biome.seaLevel, 0.6f));
    if (above <= 0 || _biome.ridges == 0) {
        return above;
    }
    // Folding the noise at 0.5 turns its smooth crossings into sharp crests. The factor on `above`
    // stays positive for the ridges in the table, so crests do not move the shoreline.
    const float crest = 1 - std::abs(2 * fractalNoise(point * 1.7f, std::max(1, octaves - 3), _seed + 40) - 1);
    return above * glm::mix(1.0f, crest * crest * 1.3f, _biome.ridges);
}

Land::Spot Land::at(glm::vec2 point, float grain, glm::vec3 sun) const {
    // Adds an octave each time a pixel covers half as much ground, so that detail finer than a
    // pixel is left out: a zoom of 40 gives 5 + 1 = 6.
    const int octaves = glm::clamp(static_cast<int>(-std::log2(grain)) + 1, 3, _biome.isVapour ? 5 : 8);
    const float level = elevation(point, octaves);
    if (level <= 0) {
        const float ripple = noise(point * glm::vec2(30, 70), _seed) - 0.5f;
        const float surf = glm::smoothstep(-0.014f, 0.0f, level);
        const Color water = shaded(gradientAt(_biome.water, std::sqrt(-level * 1.6f)), 0.5f + ripple * 0.03f);
        return {0, lighter(water, surf * 0.5f), Color(0)};
    }
    // Both neighbours need the same octaves as `level`, or the difference would measure added
    // detail instead of the slope.
    const glm::vec2 slope(elevation(point + glm::vec2(grain, 0), octaves) - level,
                          elevation(point + glm::vec2(0, grain), octaves) - level);
    const glm::vec3 normal = glm::normalize(glm::vec3(-slope * (_biome.relief * 0.8f / grain), 1));
    if (_biome.isVapour) {
        const float through = 0.08f + 0.8f * glm::dot(normal, sun) + (level - 0.55f) * 0.8f;
        return {level * _biome.relief, gradientAt(_biome.ground, through), Color(0)};
    }
    const float patches = noise(point * 14.0f, _seed + 7) - 0.5f;
    const Color soil = gradientAt(_biome.ground, level * (1 + patches * 0.3f));
    const float lit = std::max(0.0f, glm::dot(normal, sun));
    // Bluish shade plus warm sunlight. The sunlight's alpha is 0, so the light does not change the
    // soil's alpha.
    Spot spot{level * _biome.relief, soil * (Color(0.36f, 0.42f, 0.56f, 1) + Color(0.92f, 0.84f, 0.66f, 0) * lit),
              Color(0)};
    if (_biome.hasLava) {
        // Lava runs where the noise crosses 0.5, which gives thin winding lines.
        const float vein = 1 - glm::smoothstep(0.0f, 0.035f, std::abs(fractalNoise(point * 4.0f, 3, _seed + 9) - 0.5f));
        spot.emitted = Color(1, 0.2f + 0.35f * vein, 0.04f, 0) * vein * glm::smoothstep(0.12f, 0.4f, level);
    }
    return _biome.hasCity && level > 0.04f ? cityAt(point, spot) : spot;
}

Land::Spot Land::cityAt(glm::vec2 point, Spot ground) const {
    constexpr float blocksPerUnit = 11;
    // Turns the street grid by about 23 degrees against the picture's edges.
    const glm::vec2 plan =
        glm::vec2(point.x * 0.92f + point.y * 0.39f, point.y * 0.92f - point.x * 0.39f) * blocksPerUnit;
    const glm::ivec2 block(glm::floor(plan));
    const glm::vec2 within = glm::abs(glm::fract(plan) - 0.5f);
    const float busy = noise(glm::vec2(block) * 0.16f, _seed + 3);
    const float fromMiddle = std::max(within.x, within.y);
    // The outer 0.14 of a block on each side is street, lit brightest along the line where two
    // blocks meet.
    if (fromMiddle > 0.36f) {
        ground.emitted = Color(1, 0.62f, 0.24f, 0) * glm::smoothstep(0.38f, 0.5f, fromMiddle) * busy * busy * 1.1f;
        return ground;
    }
    const float tall = hashUnit(block.x, block.y, _seed);
    const glm::ivec2 window(glm::floor(plan * 9.0f));
    const bool isLit = hashUnit(window.x, window.y, _seed) < busy * 0.16f;
    return {ground.height + tall * tall * busy * busy * 0.5f, shaded(ground.color, 0.42f + tall * 0.18f),
            isLit ? Color(0.7f, 0.75f, 0.7f, 0) : Color(0)};
}

} // namespace sortie::art
