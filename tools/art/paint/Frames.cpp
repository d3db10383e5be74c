// The kind `frames`: a procedural animation as a sprite sheet, whose frames are NAME_1.png, NAME_2.png ...

#include "tools/art/core/Strings.h"
#include "tools/art/image/Filters.h"
#include "tools/art/image/Noise.h"
#include "tools/art/paint/Plate.h"
#include "tools/art/paint/Sheets.h"
#include "tools/art/paint/Subject.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <numbers>

namespace sortie::art {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

/// One pixel of one frame.
struct Sample {
    glm::vec2 point; ///< From -1 to 1 across the frame, y downwards.
    glm::vec2 half;  ///< Half the frame, in pixels.
    float time;      ///< From 0 to 1 over the animation; looping effects end as they began.
    Color color;
    unsigned seed;

    float radius() const { return glm::length(point); }
    float angle() const { return std::atan2(point.y, point.x); }
    // `which` tells apart the draws made for one index, as in `sparks`, where 0 sets the direction
    // and 1 the reach.
    float random(int index, int which) const { return hashUnit(index, which, seed); }
    /// Falls to 0 at the frame's border, so that no effect shows a cut edge.
    float inFrame() const { return 1 - glm::smoothstep(0.8f, 1.0f, std::max(std::abs(point.x), std::abs(point.y))); }
    /// Light in the effect's colour, burning out to white above a strength of about 1.
    Color light(float strength) const {
        // Alpha follows the strength up to 1, and the whitening starts at 0.6 and is complete at
        // 1.7. A negative strength, which `fire` can pass, is clamped to a clear pixel.
        return withAlpha(lighter(color, glm::smoothstep(0.6f, 1.7f, strength)),
                         glm::clamp(strength, 0.0f, 1.0f) * color.a);
    }
    /// Noise that drifts by `travel` in one loop.
    float drifting(glm::vec2 at, glm::vec2 travel) const {
        // Blends two samples that lie one whole `travel` apart. At time 0 the first counts alone
        // and at time 1 the second, and both then read the noise at `at` itself, so the loop
        // closes without a jump.
        return glm::mix(fractalNoise(at - travel * time, 3, seed), fractalNoise(at - travel * (time - 1), 3, seed),
                        time);
    }
};

// A Gaussian: 1 at offset 0 and about 0.37 one width away. Beyond roughly 3.5 widths, where the
// square passes 12, it is cut to 0.
float bell(float offset, float width) {
    const float spread = offset * offset / (width * width);
    return spread > 12 ? 0 : std::exp(-spread);
}

float swell(float time) {
    return std::sin(time * turn / 2);
}

/// A four-pointed glint.
float glint(glm::vec2 offset, float size) {
    // The small addend keeps the division finite when `swell` has brought the size to 0.
    offset = glm::abs(offset) / (size + 1e-4f);
    return bell(glm::length(offset), 0.25f) * 1.4f + bell(offset.x, 0.07f) * bell(offset.y, 0.7f) +
           bell(offset.y, 0.07f) * bell(offset.x, 0.7f);
}

Color glow(const Sample& at) {
    // Twelve rays. A whole multiple of the angle leaves no seam where `atan2` jumps from pi to
    // minus pi, and a full turn of phase moves the rays on by one gap, so the loop closes.
    const float rays = 0.8f + 0.2f * std::cos(at.angle() * 12 + at.time * turn);
    return at.light(bell(at.radius(), 0.52f) * rays * (1.05f + 0.2f * std::cos(at.time * turn)) * at.inFrame());
}

Color haze(const Sample& at) {
    return at.light(bell(at.radius(), 0.5f) * (1 - glm::smoothstep(0.7f, 1.0f, at.radius())));
}

Color sweep(const Sample& at) {
    // On the middle row the band travels from -1.6 to 1.6, so it starts and ends outside the
    // frame. The ratio of the halves keeps its slant the same in pixels whatever the frame's
    // proportions.
    const float across = at.point.x + at.point.y * at.half.y / at.half.x * 0.5f - (at.time * 3.2f - 1.6f);
    return at.light((bell(across, 0.2f) * 0.8f + bell(across + 0.36f, 0.05f) * 0.5f) * at.inFrame());
}

Color ring(const Sample& at) {
    // The root makes the ring start fast and slow down: at a quarter of the time it has half its
    // final reach, 0.44 of 0.88.
    const float reach = 0.88f * std::sqrt(at.time);
    const float wake = at.radius() < reach ? bell(at.radius() - reach, 0.3f) * 0.5f : 0;
    return at.light((bell(at.radius() - reach, 0.05f) * 1.5f + wake) * (1 - at.time * at.time) * at.inFrame());
}

Color sparks(const Sample& at) {
    const float travelled = 1 - std::pow(1 - at.time, 2.5f);
    float strength = bell(at.radius(), 0.3f) * 2.2f * std::pow(1 - at.time, 4.0f);
    for (int spark = 0; spark < 18; ++spark) {
        const float angle = (static_cast<float>(spark) + at.random(spark, 0)) * turn / 18;
        const glm::vec2 way(std::cos(angle), std::sin(angle));
        // Splits the pixel's place into a distance along the path, counted from where the spark is
        // now, and one to the side. The streak is the product of their bells.
        const float along = glm::dot(at.point, way) - travelled * (0.4f + 0.45f * at.random(spark, 1));
        const float aside = glm::dot(at.point, {-way.y, way.x});
        strength += bell(aside, 0.018f) * bell(along, 0.03f + 0.14f * (1 - at.time)) * 2 * (1 - at.time);
    }
    return at.light(strength * at.inFrame());
}

Color burst(const Sample& at) {
    const float flash = glint(at.point, 1.1f * swell(std::sqrt(at.time))) * (1 - at.time);
    // An effect's alpha is its strength cut off at 1, times the colour's alpha, so the parts can
    // be summed here and coloured together.
    return at.light(flash * at.inFrame() + sparks(at).a * 1.2f + ring(at).a * 0.7f);
}

Color explosion(const Sample& at) {
    const float reach = 0.22f + 0.56f * (1 - std::pow(1 - at.time, 3.0f));
    // Dividing by the reach makes the billows grow with the fireball.
    const glm::vec2 billowAt = at.point / reach * 2.2f + 9.0f;
    const float billow = fractalNoise(billowAt, 4, at.seed);
    const float depth = 1 - at.radius() / reach + (billow - 0.5f) * 0.9f;
    // Places the pixel on the gradient from soot to white. In the middle, with a billow of 0.5, it
    // goes from 1.6 at the start to 0.2 at the end, so the ball cools.
    const float heat = depth * 0.75f + (billow - 0.5f) * 1.3f + 0.85f - at.time * 1.4f;
    const float lit = billow - fractalNoise(billowAt + 0.2f, 4, at.seed);
    const Color soot = shaded({0.24f, 0.22f, 0.23f, 1}, 0.45f + lit * 0.7f);
    const Color body =
        gradientAt({soot, darker(at.color, 0.45f), at.color, at.color + Color(0.3f, 0.35f, 0.2f, 0), Color(1)}, heat);
    const float solid = glm::smoothstep(0.0f, 0.14f + at.time * 0.5f, depth) * (1 - std::pow(at.time, 4.0f));
    const Image::Pixel fire = Image::premultiplied(withAlpha(glm::min(body, 1.0f), solid * at.inFrame()));
    // Lays the fire over the sparks. This sum holds for premultiplied colours, so both are
    // converted first and the result is turned back.
    return Image::straight(fire + Image::premultiplied(sparks(at)) * (1 - fire.a));
}

Color lightning(const Sample& at) {
    // A new seed for each hundredth of the time gives a new path, so the bolt jumps instead of
    // drifting.
    const auto flicker = at.seed + static_cast<unsigned>(at.time * 100);
    // Falls to 0 at the left and right edges, which ties both ends of a bolt to the middle height.
    const float pinned = 1 - std::pow(std::abs(at.point.x), 4.0f);
    float strength = 0;
    for (unsigned bolt = 0; bolt < 2; ++bolt) {
        const float path = (fractalNoise({at.point.x * 4, bolt * 9}, 4, flicker) - 0.5f) * 2 * pinned;
        const float away = (at.point.y - path) * at.half.y;
        strength += (bell(away, 1.6f) * 1.5f + bell(away, 8) * 0.45f) / static_cast<float>(bolt + 1);
    }
    return at.light(strength * std::min(1.0f, pinned * 5) * (1 - glm::smoothstep(0.8f, 1.0f, std::abs(at.point.y))));
}

/// Two lights that chase each other round a box, a little inside the frame.
Color border(const Sample& at) {
    constexpr float inset = 10;
    // With the next line, the signed distance in pixels to a box with corners of radius 6, drawn
    // 10 inside the frame. For a half width of 64 the side lies at 54: 54 - 64 + 16 = 6, and 6 - 6
    // gives 0.
    const glm::vec2 beyond = glm::abs(at.point * at.half) - at.half + inset + 6.0f;
    const float away = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - 6;
    // Doubling the angle's share makes two lights. In one loop each goes half way round, to where
    // the other began, so the loop closes.
    const float behind = glm::fract(at.time - at.angle() / turn * 2);
    const float chase = std::pow(1 - behind, 3.0f) * glm::smoothstep(0.0f, 0.04f, behind);
    return at.light((bell(away, 1.8f) * 1.2f + bell(away, 5.5f) * 0.7f) * (0.35f + chase));
}

/// Points downwards from the top of the frame.
Color flame(const Sample& at) {
    const float down = at.point.y / 2 + 0.5f;
    const float flutter = at.drifting({at.point.x * 2, down * 5}, {0, 6}) - 0.5f;
    // Opens fully within the first seventh and then tapers. The 1.02 keeps the width above 0 at
    // the bottom, as `bell` divides by it.
    const float width = 0.55f * std::sqrt(std::min(1.0f, down * 7)) * (1.02f - down);
    const float diamonds = 1 + 0.18f * std::cos(down * 30);
    const float body = bell(at.point.x + flutter * down * 0.7f, width);
    return at.light(body * (2.1f * (1 - down) + flutter * 1.6f * down) * diamonds * at.inFrame());
}

Color fire(const Sample& at) {
    const float up = 0.5f - at.point.y / 2;
    const float tongues = at.drifting(at.point * glm::vec2(3.5f, 2), {0, -3}) - 0.5f;
    const float heat = bell(at.point.x, 0.62f - up * 0.4f) * (1.9f - up * 1.7f) + tongues * 2.4f * up - 0.3f;
    Color color = at.light(heat * glm::smoothstep(0.0f, 0.2f, up) * at.inFrame() * 1.3f);
    // Adds green with the heat, which pulls a red towards yellow. The limit keeps a negative heat
    // from taking green away.
    color.g = std::min(1.0f, color.g + 0.22f * std::max(0.0f, heat));
    return color;
}

/// Trails downwards from the top of the frame.
Color smoke(const Sample& at) {
    const float down = at.point.y / 2 + 0.5f;
    const float puffs = at.drifting(at.point * glm::vec2(2.5f, 4), {0, 4});
    const float density = bell(at.point.x, 0.16f + down * 0.5f) * (puffs * 2.2f - down * 0.9f) * (1.2f - down);
    return withAlpha(shaded(at.color, 0.3f + puffs * 0.35f), glm::clamp(density, 0.0f, 0.9f) * at.inFrame());
}

Color shield(const Sample& at) {
    const float radius = at.radius() / 0.86f;
    const float rim = bell(radius - 1, 0.025f) * 1.1f + bell(radius - 1, 0.08f) * 0.3f;
    if (radius >= 1) {
        return at.light(rim);
    }
    // A honeycomb, wrapped round a ball.
    const glm::vec2 onBall = at.point * (4 + 2.2f * radius * radius * radius);
    const glm::vec2 period(1, std::numbers::sqrt3_v<float>);
    // The centres of the hexagons form two rectangular grids, half a period apart. Folding the
    // point into both and keeping the nearer centre gives the cell it is in.
    const glm::vec2 first = glm::abs(glm::mod(onBall, period) - period / 2.0f);
    const glm::vec2 second = glm::abs(glm::mod(onBall + period / 2.0f, period) - period / 2.0f);
    const glm::vec2 cell = glm::length(first) < glm::length(second) ? first : second;
    // Half the period is (0.5, 0.87), a unit vector square to a slanted side of the hexagon. The
    // larger of the two distances reaches 0.5 at the cell's edge, so the bell peaks on the seams.
    const float seam = bell(0.5f - std::max(cell.x, glm::dot(cell, period / 2.0f)), 0.06f);
    const float wave = 0.5f + 0.5f * std::sin(at.point.y * 3 + at.time * turn);
    return at.light(rim + std::pow(radius, 5.0f) * 0.45f + 0.06f + seam * wave * 0.5f * radius);
}

Color orb(const Sample& at) {
    const float swirl = 0.5f + 0.5f * std::sin(at.angle() * 3 + at.radius() * 9 - at.time * turn);
    const float body = bell(at.radius(), 0.3f) * 1.7f + bell(at.radius() - 0.48f, 0.2f) * swirl * 0.85f;
    return at.light((body + bell(at.radius() - 0.68f, 0.04f) * 0.7f) * at.inFrame());
}

/// Glints that twinkle in turn, climbing by `climb` in their life.
Color glints(const Sample& at, float climb) {
    float strength = 0;
    for (int index = 0; index < 9; ++index) {
        // Staggers the nine lives by a ninth of the loop. The jump from 1 back to 0 goes unseen,
        // since `swell` makes the size 0 at both ends.
        const float age = glm::fract(at.time + static_cast<float>(index) / 9);
        const glm::vec2 place(at.random(index, 0) * 1.3f - 0.65f,
                              (at.random(index, 1) * 1.3f - 0.65f) * (1 - climb * 0.7f) + climb * (0.5f - age));
        const float size = swell(age) * std::min(at.half.x, at.half.y) * (0.2f + 0.2f * at.random(index, 2));
        strength += glint((at.point - place) * at.half, size) * 1.2f;
    }
    return at.light(strength * at.inFrame());
}

Color reticle(const Sample& at) {
    // Four gaps, clear where the cosine is below -0.5, a third of each quarter. The ring turns by
    // a quarter in one loop, so it ends as it began.
    const float gaps = glm::smoothstep(-0.5f, -0.3f, std::cos(at.angle() * 4 - at.time * turn));
    const float ticks =
        bell(std::min(std::abs(at.point.x), std::abs(at.point.y)), 0.025f) * bell(at.radius() - 0.6f, 0.16f);
    const float inner = bell(at.radius() - 0.46f - 0.04f * std::cos(at.time * turn), 0.02f);
    const float outer = bell(at.radius() - 0.8f, 0.035f) * 1.3f + bell(at.radius() - 0.8f, 0.09f) * 0.3f;
    return at.light(outer * gaps + ticks * 1.3f + inner * 0.8f);
}

/// Marches along the frame's longer side.
Color dashes(const Sample& at) {
    // A square frame counts as tall, so there the dashes run down it.
    const glm::vec2 point = at.half.x > at.half.y ? at.point : glm::vec2(at.point.y, at.point.x);
    const float dash = glm::smoothstep(-0.4f, 0.2f, std::sin((point.x * 2 - at.time) * turn));
    return at.light(bell(point.y, 0.5f) * (0.5f + dash * 0.9f));
}

using Effect = Color (*)(const Sample&);

const std::map<std::string, Effect> effects{
    {"glow", glow},
    {"haze", haze},
    {"sweep", sweep},
    {"ring", ring},
    {"sparks", sparks},
    {"burst", burst},
    {"explosion", explosion},
    {"lightning", lightning},
    {"border", border},
    {"flame", flame},
    {"fire", fire},
    {"smoke", smoke},
    {"shield", shield},
    {"orb", orb},
    {"sparkle", [](const Sample& at) { return glints(at, 0); }},
    {"rise", [](const Sample& at) { return glints(at, 1); }},
    {"reticle", reticle},
    {"dashes", dashes},
};

/// The recipe's effects, one over the other, at one moment.
Image paintMoment(const Recipe& recipe, float time) {
    Image image(recipe.size({128, 128}));
    Sample sample{{}, glm::vec2(image.size()) / 2.0f, time, recipe.color("color", "gold"), recipe.seed()};
    for (const std::string& name : recipe.list("effect")) {
        const auto effect = effects.find(name);
        if (effect == effects.end()) {
            throw SourceError("there is no effect '" + name + "'");
        }
        // The one sample is rewritten for each pixel, so `shade` must call this for one pixel at a
        // time. Pixels map to -1 to 1: in a frame 128 wide, 96 / 64 - 1 = 0.5.
        image.shade([&](glm::vec2 point) {
            sample.point = point / sample.half - 1.0f;
            return effect->second(sample);
        });
    }
    return image;
}

void writeFrames(const Recipe& recipe, Job& job) {
    const int count = recipe.integer("count");
    const std::string stem = std::filesystem::path(recipe.output).stem().string();
    const auto pictures = recipe.list("pictures");
    const Image subject = recipe.has("subject")
                              ? renderSubject(job, recipe.text("subject"), glm::vec2(recipe.size({128, 128})) * 0.42f,
                                              optionalColor(recipe, "color"))
                              : Image();
    std::vector<std::string> names;
    std::vector<Image> frames;
    for (int index = 0; index < count; ++index) {
        // Takes the middle of the frame's share: 4 frames fall at 0.125, 0.375, 0.625 and 0.875.
        // Painting both 0 and 1 would show a loop's seam moment twice.
        const float time = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        Image frame = pictures.empty() ? paintMoment(recipe, time) : job.picture(pictures[index % pictures.size()]);
        frame.drawCentered(subject, glm::vec2(frame.size()) / 2.0f, 0.8f + 0.2f * std::cos(time * turn));
        // Turned last, so that the subject turns along with its background.
        frames.push_back(recipe.has("turn") ? rotated(frame, recipe.number("turn")) : frame);
        names.push_back(fmt::format("{}_{}.png", stem, index + 1));
    }
    // Belongs after the last read, since a parameter first read below this would count as unread.
    recipe.rejectUnreadParameters();
    writeSheet(job, recipe.output, names, frames);
}

Image paintStill(const Recipe& recipe, Job&) {
    return paintMoment(recipe, recipe.number("time", 0.3f));
}

const Kind framesKind{"frames", writeFrames};
const Kind stillKind{"still", paintStill};

} // namespace
} // namespace sortie::art
