// The kinds that show one subject: `glyph`, `icon` and `emblem`.

#include "tools/art/image/Filters.h"
#include "tools/art/image/Type.h"
#include "tools/art/paint/Plate.h"
#include "tools/art/paint/Subject.h"

#include <glm/geometric.hpp>

namespace sortie::art {
namespace {

float shortSide(const Image& image) {
    return static_cast<float>(std::min(image.width(), image.height()));
}

glm::vec2 pointAt(const Image& image, glm::vec2 share) {
    return glm::vec2(image.size()) * share;
}

// The padding makes room for the shadow: at a side of 160 it is 13 pixels, against a glow size of
// 3.2 and a shift of 3 downwards. It is meant to be equal all round, so that the subject stays
// centred.
Image withShadow(const Image& subject, float side) {
    Image image = padded(subject, static_cast<int>(side / 12));
    addGlow(image, parseColor("black@55"), side / 50, {0, static_cast<int>(side / 45)});
    return image;
}

/// A soft light behind the subject, with as many rays as asked for.
Image radiance(glm::ivec2 size, Color color, int rays) {
    Image image(size);
    image.shade([&](glm::vec2 point) {
        const glm::vec2 offset = point / glm::vec2(size) * 2.0f - 1.0f;
        // With x before y the angle starts at straight down, where the cosine is 1, so one ray
        // points there. A whole number of rays leaves no seam on the opposite side.
        const float wave = std::cos(std::atan2(offset.x, offset.y) * static_cast<float>(rays));
        const float ray = rays > 0 ? 0.45f + 0.55f * glm::smoothstep(-0.3f, 0.5f, wave) : 1;
        return withAlpha(color, color.a * ray * (1 - glm::smoothstep(0.1f, 1.0f, glm::length(offset))));
    });
    return image;
}

/// The subject, or a heap of up to six of it.
void drawSubject(Image& image, const Recipe& recipe, Job& job, glm::vec2 box, std::optional<Color> color) {
    // Row n - 1 holds the places for n copies, as shares of the box from its middle, y downwards.
    // Later copies are drawn over earlier ones, so the order puts the lower ones in front.
    static const std::vector<std::vector<glm::vec2>> heaps{
        {{0, 0}},
        {{0.14f, -0.11f}, {-0.13f, 0.11f}},
        {{0, -0.18f}, {0.2f, 0.14f}, {-0.19f, 0.17f}},
        {{0, -0.22f}, {0.23f, 0}, {-0.23f, 0}, {0, 0.22f}},
        {{0.14f, -0.2f}, {-0.14f, -0.18f}, {0.26f, 0.14f}, {-0.26f, 0.14f}, {0, 0.22f}},
        {{0, -0.26f}, {0.15f, -0.03f}, {-0.15f, -0.03f}, {0.28f, 0.22f}, {-0.28f, 0.22f}, {0, 0.26f}}};
    // Keeps the row index valid: 0 counts as 1 and 9 as 6.
    const int count = glm::clamp(recipe.integer("count", 1), 1, static_cast<int>(heaps.size()));
    // Copies shrink as their number grows, to about 0.56 for four and 0.47 for six.
    const float scale = recipe.number("scale", 1) * std::pow(static_cast<float>(count), -0.42f);
    const Image subject = withShadow(renderSubject(job, recipe.text("subject"), box * scale, color), shortSide(image));
    for (const glm::vec2 offset : heaps[static_cast<size_t>(count - 1)]) {
        image.drawCentered(subject, pointAt(image, {0.5f, 0.5f}) + offset * box);
    }
}

void drawStars(Image& image, Job& job, int count) {
    const float side = shortSide(image);
    // Up to four stars stand 0.17 of the side apart; from five on the step is 0.84 / count, so the
    // row stops growing beyond the picture. The count must be above 0, which `drawMarks` checks.
    const float step = std::min(0.17f, 0.84f / static_cast<float>(count)) * side;
    const Image star = renderSubject(job, "star", glm::vec2(side * 0.2f), std::nullopt);
    for (int index = 0; index < count; ++index) {
        // Centres the row: three stars give -1, 0 and 1, two give -0.5 and 0.5.
        const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
        image.drawCentered(star, pointAt(image, {0.5f, 0.88f}) + glm::vec2(fromMiddle * step, 0));
    }
}

void drawLabel(Image& image, const std::string& text) {
    const float side = shortSide(image);
    const Image letters = fitted(renderText(text, side * 0.5f), glm::vec2(0.44f, 0.18f) * side);
    const Plate tag{.shape = "round",
                    .cuts = glm::vec4(side * 0.07f),
                    .fill = {parseColor("ink@92")},
                    .edge = {parseColor("silver")},
                    .edgeWidth = side / 80};
    // The tag is at least 0.28 of the side both ways, so a single digit does not end up on a
    // sliver.
    const glm::vec2 size = glm::max(glm::vec2(letters.size()) + side * 0.11f, side * 0.28f);
    image.draw(tag.paint(size));
    image.drawCentered(letters, size / 2.0f);
}

/// What tells an icon from its siblings: a `mark` on the subject, a `badge` and a `label` in the corners, `stars`.
void drawMarks(Image& image, const Recipe& recipe, Job& job) {
    const float side = shortSide(image);
    // Read outside the test, so the parameter counts as read even when there is no mark; the
    // badge's colour is handled alike.
    const auto markColor = optionalColor(recipe, "mark-color");
    if (recipe.has("mark")) {
        const glm::vec2 box(side * recipe.number("mark-scale", 0.36f));
        const Image mark = renderSubject(job, recipe.text("mark"), box, markColor);
        image.drawCentered(mark, pointAt(image, {0.5f, recipe.number("mark-y", 0.5f)}));
    }
    const auto badgeColor = optionalColor(recipe, "badge-color");
    if (recipe.has("badge")) {
        const Image badge = renderSubject(job, recipe.text("badge"), glm::vec2(side * 0.42f), badgeColor);
        image.drawCentered(withShadow(badge, side), pointAt(image, {0.76f, 0.25f}));
    }
    if (recipe.has("label")) {
        drawLabel(image, recipe.text("label"));
    }
    if (const int stars = recipe.integer("stars", 0); stars > 0) {
        drawStars(image, job, stars);
    }
}

Image paintGlyph(const Recipe& recipe, Job&) {
    Image image(recipe.size({64, 64}));
    // Rendered at twice the short side and then brought down by `fitted`, which keeps the edges
    // smooth. The result is empty when there is no such glyph.
    const auto glyph = renderIconGlyph(recipe.text("name"), 2 * shortSide(image));
    if (!glyph) {
        throw SourceError("there is no glyph '" + recipe.text("name") + "'");
    }
    const Image shape = fitted(*glyph, glm::vec2(image.size()) * recipe.number("scale", 0.84f));
    image.drawCentered(silhouette(shape, recipe.color("color", "white")), pointAt(image, {0.5f, 0.5f}));
    return image;
}

Image paintIcon(const Recipe& recipe, Job& job) {
    Image image(recipe.size({160, 160}));
    const int rays = recipe.integer("rays", 0);
    if (recipe.has("glow")) {
        image.draw(radiance(image.size(), recipe.color("glow"), rays));
    }
    drawSubject(image, recipe, job, glm::vec2(image.size()) * 0.88f, optionalColor(recipe, "color"));
    drawMarks(image, recipe, job);
    return image;
}

Image paintEmblem(const Recipe& recipe, Job& job) {
    Image image(recipe.size({128, 128}));
    const Color color = recipe.color("color", "blue");
    const Color rim = recipe.color("rim", lighter(color, 0.25f));
    float side = shortSide(image);
    if (recipe.flag("wings")) {
        image.drawCentered(renderSubject(job, "wings", image.size(), rim), pointAt(image, {0.5f, 0.46f}));
        // Leaves room for the wings at the sides: a picture of 128 by 128 gets a plate of 84. In a
        // wide one of 256 by 128 the height is still the limit and the plate keeps 128.
        side = std::min(side, 0.66f * static_cast<float>(image.width()));
    }
    Plate plate{.shape = recipe.text("shape", "hex"),
                .cuts = glm::vec4(side * 0.14f, 0, side * 0.14f, 0),
                .margin = side * 0.04f,
                .fill = {darker(color, 0.5f), darker(color, 0.84f)},
                .edge = {lighter(rim, 0.2f), darker(rim, 0.25f)},
                .edgeWidth = side * 0.05f,
                .glow = parseColor("black@80"),
                .inner = parseColor("black@55"),
                .innerWidth = side * 0.15f,
                .core = withAlpha(color, 0.8f),
                .gloss = 0.1f,
                .bevel = 1};
    Image face = plate.paint(glm::ivec2(static_cast<int>(side)));
    if (const int rays = recipe.integer("rays", 0); rays > 0) {
        Image light = radiance(face.size(), withAlpha(lighter(color, 0.5f), 0.7f), rays);
        // Cuts the rays to the plate's outline before they are laid on it, or they would show
        // beyond its cut corners.
        clipTo(light, face);
        face.draw(light);
    }
    image.drawCentered(face, pointAt(image, {0.5f, 0.5f}));
    const auto ink = optionalColor(recipe, "ink");
    if (recipe.has("subject")) {
        drawSubject(image, recipe, job, glm::vec2(side * 0.62f), ink);
    }
    // Marks are placed by the whole picture's short side, not by the plate's narrowed one, so they
    // sit in the same spots with wings or without.
    drawMarks(image, recipe, job);
    return image;
}

const Kind glyphKind{"glyph", paintGlyph};
const Kind iconKind{"icon", paintIcon};
const Kind emblemKind{"emblem", paintEmblem};

} // namespace
} // namespace sortie::art
