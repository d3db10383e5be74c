// The kind `scene`: a landscape from the air under a painted sky, for backgrounds, banners and cards.

#include "tools/art/image/Filters.h"
#include "tools/art/image/Noise.h"
#include "tools/art/image/Type.h"
#include "tools/art/paint/Land.h"
#include "tools/art/paint/Plate.h"
#include "tools/art/paint/Subject.h"

#include <array>
#include <glm/geometric.hpp>

namespace sortie::art {
namespace {

/// The colours of one time of day.
struct Mood {
    // The first three colours are the stops of the clear sky, from the top of the picture down to
    // the horizon.
    Color zenith;
    Color middle;
    Color horizon;
    // Colours the glow around the sun and the lit clouds near it.
    Color sun;
    Color light; ///< On the ground and the clouds.
    bool hasStars;
};

Mood moodNamed(const std::string& name) {
    // Each row follows the order of Mood's colours: zenith, middle, horizon, sun, light. The
    // indices in `color` below rely on it.
    static const std::map<std::string, std::array<const char*, 5>> moods{
        {"day", {"#17509e", "#4f9ade", "#c4e0f2", "#fffbe8", "#ffffff"}},
        {"dawn", {"#1c3570", "#7a86b8", "#ffd2a0", "#fff0c8", "#ffe2c8"}},
        {"dusk", {"#141a48", "#7a4478", "#ff9a56", "#ffd890", "#e0a090"}},
        {"night", {"#040a1c", "#0c2448", "#27588a", "#9fd0ff", "#5878b0"}},
        {"storm", {"#0e1622", "#2c3e52", "#7890a2", "#c8dce8", "#94a6b8"}},
        {"fire", {"#16060e", "#64161a", "#ec6428", "#ffc060", "#d88068"}},
        {"aurora", {"#060826", "#28206a", "#2aa0a8", "#b0ffe8", "#7898c8"}}};
    const auto found = moods.find(name);
    if (found == moods.end()) {
        throw SourceError("there is no sky '" + name + "'");
    }
    const auto color = [&](size_t index) { return parseColor(found->second[index]); };
    return {color(0), color(1), color(2), color(3), color(4), name == "night" || name == "aurora"};
}

/// Paints the sky and the land as one camera sees them.
class View {
public:
    // Lengths scale with `_focal`, 0.8 of the longer side. A 750 by 300 picture has a focal length
    // of 600 and, by default, its horizon at 150 and its sun at (540, 108): the height above the
    // horizon is the smaller of 45 and 42.
    View(const Recipe& recipe, glm::vec2 size)
        : _size(size), _mood(moodNamed(recipe.text("sky", "day"))), _seed(recipe.seed()),
          _horizon(size.y * recipe.number("horizon", 0.5f)), _focal(std::max(size.x, size.y) * 0.8f),
          _cloudiness(recipe.number("clouds", 0.5f)) {
        _sun = {size.x * recipe.number("sun", 0.72f), _horizon - std::min(_horizon * 0.3f, _focal * 0.07f)};
    }

    // Layers from the farthest to the nearest: clear sky, sun, stars, clouds. Clouds therefore
    // cover the stars and the sun.
    Color skyAt(glm::vec2 point) const {
        const float rise = std::max(0.0f, _horizon - point.y);
        const float fromSun = glm::length(point - _sun) / _focal;
        Color color = clearSkyAt(point);
        // The disc falls to about a third of its strength at 0.021 focal lengths, some 13 pixels
        // when the focal length is 600.
        color = glm::mix(color, Color(1), 0.9f * std::exp(-fromSun * fromSun * 2200));
        if (_mood.hasStars) {
            // One hash for each pixel, and just those above 0.9985 shine. They dim towards the
            // horizon, where `rise` reaches 0.
            const float star = hashUnit(static_cast<int>(point.x), static_cast<int>(point.y), _seed);
            color = lighter(color, glm::smoothstep(0.9985f, 1.0f, star) * 0.8f * rise / _horizon);
        }
        // Projects the pixel onto a flat layer overhead, so clouds shrink and crowd together
        // towards the horizon. The added share of the focal length keeps the division finite where
        // `rise` is 0.
        const glm::vec2 overhead = glm::vec2(point.x - _size.x / 2, _focal) / (rise + _focal * 0.07f) * 1.3f;
        const float density = fractalNoise(overhead, 6, _seed + 20);
        // `clouds` shifts the threshold: at 0.5 cover starts at a density of 0.49 and is full at
        // 0.73, while at 1 it starts at 0.28.
        const float cover = glm::smoothstep(0.0f, 0.24f, density - 0.7f + _cloudiness * 0.42f);
        if (cover <= 0) {
            return color;
        }
        // Compares the density with that of a point slightly further on: where the cloud thins out
        // in that direction it is lit, and where it thickens it is in shade.
        const float lit = glm::clamp(0.55f + (density - fractalNoise(overhead + 0.1f, 4, _seed + 20)) * 4, 0.0f, 1.0f);
        const Color bright = glm::mix(_mood.light, _mood.sun, std::exp(-fromSun * 3));
        const Color cloud = glm::mix(glm::mix(_mood.middle, _mood.zenith, 0.3f), bright, lit);
        // Clouds fade out just above the horizon, where the projection squeezes the noise too
        // tightly to draw well.
        return glm::mix(color, cloud, cover * 0.85f * glm::smoothstep(0.0f, _focal * 0.06f, rise));
    }

    /// Walks each column of pixels away from the camera, drawing whatever ground rises above what is drawn already.
    void drawLand(Image& image, const Land& land) const {
        constexpr float altitude = 1.05f;
        constexpr float farthest = 30;
        // The light comes from the side of the picture that the sun is on, however far out it is.
        const glm::vec3 sun = glm::normalize(glm::vec3(_sun.x > _size.x / 2 ? 0.75f : -0.75f, 0.15f, 0.6f));
        const float nearest = std::max(0.3f, 0.3f * _focal / (_size.y - _horizon + 1));
        for (int x = 0; x < image.width(); ++x) {
            // Distant ground fades into the sky's own colour at the horizon of this column, which
            // hides the seam between them.
            const Color haze = clearSkyAt({x, _horizon});
            float drawn = _size.y;
            // Steps grow with depth, from about 0.5% near the camera to 1.9% at the far end, as
            // distant ground covers fewer rows.
            for (float depth = nearest; depth < farthest; depth *= 1.004f + depth * 0.0005f) {
                const glm::vec2 point((static_cast<float>(x) - _size.x / 2) / _focal * depth, depth);
                // One pixel spans `depth / _focal` on the ground, so the second argument is the
                // width of 2.5 pixels there.
                const Land::Spot spot = land.at(point, depth * 2.5f / _focal, sun);
                // Ground close to the camera is kept low, so that no peak blocks the view.
                const float height = spot.height * glm::smoothstep(0.0f, 4.5f, depth);
                // The last term lifts the ground so that flat land at the farthest depth meets the
                // horizon exactly: with a focal length of 600 both terms are 21 pixels there. The
                // lower bound keeps `y` inside the image.
                const float top =
                    std::max(0.0f, _horizon + (altitude - height) / depth * _focal - _focal * altitude / farthest);
                const float clarity = std::exp(-depth * depth * 0.006f - depth * 0.035f);
                // Emitted light is added after the mood's light has been applied, so it does not
                // dim at night.
                const Color color = withAlpha(glm::mix(haze, spot.color * _mood.light + spot.emitted, clarity), 1);
                // The walk runs from near to far, so rows from `drawn` down already show closer
                // ground and are left alone; ground hidden behind a hill draws nothing.
                for (int y = static_cast<int>(top); top < drawn && y < static_cast<int>(std::ceil(drawn)); ++y) {
                    image.at(x, y) = color;
                }
                drawn = std::min(drawn, std::floor(top));
            }
        }
    }

private:
    Color clearSkyAt(glm::vec2 point) const {
        // 0 at the horizon and below it, 1 at the top of the picture. The two halves of this range
        // blend towards `middle` and from it: 0.75 is midway between middle and zenith.
        const float height = std::pow(glm::clamp(1 - point.y / _horizon, 0.0f, 1.0f), 0.7f);
        const Color color = height < 0.5f ? glm::mix(_mood.horizon, _mood.middle, height * 2)
                                          : glm::mix(_mood.middle, _mood.zenith, height * 2 - 1);
        return glm::mix(color, _mood.sun, 0.75f * std::exp(-glm::length(point - _sun) / _focal * 7));
    }

    glm::vec2 _size;
    Mood _mood;
    unsigned _seed;
    float _horizon;
    float _focal;
    float _cloudiness;
    glm::vec2 _sun;
};

/// A distant formation, climbing to the right ahead of its vapour trails.
void drawJets(Image& image, Job& job, int count, glm::vec2 leader) {
    const glm::vec2 size = image.size();
    const glm::vec2 heading = glm::normalize(glm::vec2(1, -0.27f));
    const float span = std::min(size.x * 0.13f, size.y * 0.4f);
    // Runs from the last jet to the leader, so that nearer ones cover the trails and wings of
    // those behind.
    for (int index = count - 1; index >= 0; --index) {
        // Wingmen come in pairs: indices 1 and 2 have rank 1, 3 and 4 rank 2, while the leader has
        // 0. Each rank is smaller by 16% of the leader's length and further from the leader.
        const auto rank = static_cast<float>((index + 1) / 2);
        const float length = span * (1 - 0.16f * rank);
        const glm::vec2 at = leader + glm::vec2(index % 2 ? -1.15f : -0.35f, index % 2 ? -0.2f : 0.62f) * rank * span;
        image.shade([&](glm::vec2 point) {
            const float behind = glm::dot(at - point, heading) / length - 0.35f;
            // Measured in trail widths, which grow with the distance behind the jet. Ahead of the
            // trail's start the divisor can reach 0, but `inTrail` then discards the result.
            const float aside = glm::dot(point - at, {-heading.y, heading.x}) / length / (0.02f + behind * 0.014f);
            const bool inTrail = behind > 0 && std::abs(aside) < 3;
            return Color(1, 1, 1, inTrail ? 0.6f * std::exp(-aside * aside - behind * 0.35f) : 0);
        });
        image.drawCentered(renderSubject(job, "jet-banking", glm::vec2(length), parseColor("slate")), at);
    }
}

/// Dims the view and rules it like a console's glass, so that panels and text stand out in front of it.
void drawConsole(Image& image, Color veil, Color lines) {
    constexpr float gridStep = 50;
    const glm::vec2 size = image.size();
    image.shade([&](glm::vec2 point) {
        const float outward = glm::length((point / size - glm::vec2(0.5f, 0.4f)) * 1.5f);
        // Raises the veil's own opacity towards the edges: an alpha of 0.4 becomes about 0.51 at
        // an `outward` of 0.5.
        return withAlpha(veil, std::min(1.0f, veil.a + (1 - veil.a) * outward * outward * 0.75f));
    });
    image.shade([&](glm::vec2 point) {
        // Folds each axis so that it gives the distance to the nearest grid line, on either side
        // of it.
        const glm::vec2 fromLine = glm::abs(glm::mod(point - 0.5f + gridStep / 2, gridStep) - gridStep / 2);
        const float nearer = std::min(fromLine.x, fromLine.y);
        // Within 4 pixels of a crossing the lines are stronger, which draws a small plus there.
        const float cross = std::max(fromLine.x, fromLine.y) < 4 ? 0.16f : 0.045f;
        const float radius = glm::length(point - size * glm::vec2(0.5f, 0.4f));
        // Rings lie 150 pixels apart around the same centre as the veil's clearest point.
        const float ring = coverage(std::abs(std::fmod(radius + 75, 150.0f) - 75) - 0.6f) * 0.09f;
        return withAlpha(lines, lines.a * std::max(nearer < 0.6f ? cross : 0, ring));
    });
}

void drawTitle(Image& image, const std::string& title, Color color) {
    const glm::vec2 size = image.size();
    image.shade([&](glm::vec2 point) {
        return withAlpha(parseColor("ink"), 0.6f * (1 - glm::smoothstep(0.0f, 0.7f, point.x / size.x)));
    });
    const float height = std::min(size.y * 0.3f, 64.0f);
    // The lettering is made at twice its height and halved by `fitted`, which also shrinks a long
    // title to 56% of the width.
    const Image words = cast(renderText(title, height * 2, 0.18f, 2), color, height / 10);
    const Image placed = fitted(words, {size.x * 0.56f, words.height() / 2});
    image.draw(placed, glm::ivec2(size.x * 0.05f, (size.y - static_cast<float>(placed.height())) / 2));
}

Image paintScene(const Recipe& recipe, Job& job) {
    Image image(recipe.size({750, 300}));
    const glm::vec2 size = image.size();
    const View view(recipe, size);
    image.shade([&](glm::vec2 point) { return view.skyAt(point); });
    view.drawLand(image, Land(recipe.text("land", "coast"), recipe.seed()));
    // Softens sky and land alone; the jets, console, title and subject come later and stay sharp.
    image = blurred(image, recipe.number("blur", 0.55f));
    const glm::vec2 focus = size * glm::vec2(recipe.number("x", 0.74f), recipe.number("y", 0.5f));
    if (const int jets = recipe.integer("jets", 0); jets > 0) {
        // The fallback for the horizon must match the one in View, or the jets would be placed for
        // another sky.
        drawJets(image, job, jets, size * glm::vec2(0.62f, recipe.number("horizon", 0.5f) * 0.55f));
    }
    if (recipe.has("veil")) {
        drawConsole(image, recipe.color("veil"), recipe.color("lines", "cyan"));
    }
    if (recipe.has("title")) {
        drawTitle(image, recipe.text("title"), recipe.color("title-color", "gold"));
    }
    if (recipe.has("subject")) {
        const glm::vec2 box = size * glm::vec2(0.46f, 0.8f) * recipe.number("scale", 1);
        // The padding gives the glow room to spread beyond the subject's own box.
        Image subject = padded(renderSubject(job, recipe.text("subject"), box, optionalColor(recipe, "color")), 48);
        addGlow(subject, recipe.color("glow", "white@55"), 14);
        image.drawCentered(subject, focus);
    }
    return image;
}

const Kind sceneKind{"scene", paintScene};

} // namespace
} // namespace sortie::art
