// The kinds made of letters: `caption` and `font`.

#include "tools/art/core/Strings.h"
#include "tools/art/image/Filters.h"
#include "tools/art/image/Type.h"
#include "tools/art/paint/Plate.h"
#include "tools/art/paint/Sheets.h"
#include "tools/art/paint/Subject.h"

#include <fmt/format.h>

namespace sortie::art {
namespace {

constexpr float usualSlant = 0.18f;

Image ribbon(glm::ivec2 size, Color color) {
    // The clear ends keep the ribbon's hue with an alpha of 0, so the fade does not shift towards
    // another colour.
    const Plate band{.fill = {withAlpha(color, 0), darker(color, 0.4f), darker(color, 0.4f), withAlpha(color, 0)},
                     .edge = {withAlpha(color, 0), lighter(color, 0.6f), withAlpha(color, 0)},
                     .edgeWidth = 2,
                     .sideways = true};
    return band.paint(size);
}

Image paintCaption(const Recipe& recipe, Job& job) {
    const float height = recipe.number("height", 48);
    const Color color = recipe.color("color", "gold");
    // Letters are cast at twice the height and halved two lines on, which smooths their edges; the
    // outline of height / 11 shrinks with them.
    const Image letters = renderText(recipe.text("text"), height * 2, recipe.number("slant", usualSlant), height / 20);
    Image words = cast(letters, color, height / 11);
    words = padded(resized(words, words.size() / 2), static_cast<int>(height / 4));
    // Needs the padding from the line above: at a height of 48 that is 12 pixels, for a glow size
    // of 4.8.
    addGlow(words, recipe.color("glow", withAlpha(color, 0.55f)), height / 10);

    Image image(recipe.size(words.size()));
    const glm::vec2 size = image.size();
    // Held to the size of the words, here and with a plate, so that `fitted` has no room to
    // enlarge them.
    glm::vec2 room = glm::min(size, glm::vec2(words.size()));
    if (recipe.flag("wings")) {
        image.drawCentered(renderSubject(job, "wings", size, color), size / 2.0f);
    }
    if (recipe.has("ribbon")) {
        image.drawCentered(ribbon({size.x, std::min(size.y, height * 1.25f)}, recipe.color("ribbon")), size / 2.0f);
    }
    if (recipe.has("plate")) {
        const Color fill = recipe.color("plate");
        const Plate plate{.shape = "slant",
                          .cuts = glm::vec4(size.y / 4),
                          .fill = {fill, darker(fill, 0.45f)},
                          .edge = {lighter(fill, 0.5f)}};
        image.draw(plate.paint(image.size()));
        room = glm::min(glm::vec2(size.x - size.y / 4, size.y * 1.2f), glm::vec2(words.size()));
    }
    image.drawCentered(fitted(words, room), size / 2.0f);
    return image;
}

/// A bitmap font of the printable ASCII characters, in the BMFont text format, with its picture beside it.
void writeFont(const Recipe& recipe, Job& job) {
    const float height = recipe.number("height", 40);
    const float outline = std::max(1.5f, height / 17);
    // Taken off both offsets below, so it has to agree with the border that `cast` puts round a
    // letter. At a height of 40 it is 4 + 2 = 6.
    const int margin = static_cast<int>(outline * 2) + 2;
    const int baseline = static_cast<int>(height * 0.9f);
    const int lineHeight = static_cast<int>(height * 1.2f);
    std::vector<Image> cells;
    std::vector<Letter> letters;
    // The order matters: the id written below is 32 plus the index, as in 32 + 33 = 65 for A.
    for (char32_t character = U' '; character <= U'~'; ++character) {
        // The next `emplace_back` may move the letters, so this reference must not outlive the
        // iteration.
        const Letter& letter =
            letters.emplace_back(renderLetter(character, height, recipe.number("slant", usualSlant)));
        // Every cell is a whole line high, so that the metal's sheen lies level across a word.
        const Image line =
            cropped(letter.image, {0, -baseline - letter.offset.y}, {letter.image.width() + 1, lineHeight});
        cells.push_back(cast(line, recipe.color("color", "white"), outline));
    }
    const Atlas atlas = pack(cells);
    const std::filesystem::path page = std::filesystem::path(recipe.output).replace_extension(".png");
    std::string text =
        fmt::format("info face=\"{}\" size={}\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
                    "page id=0 file=\"{}\"\nchars count={}\n",
                    page.stem().string(), height, lineHeight, baseline, atlas.image.width(), atlas.image.height(),
                    page.filename().string(), cells.size());
    for (size_t index = 0; index < cells.size(); ++index) {
        // Cells start at the top of the line, so one `yoffset` fits them all. The advance is cut
        // to whole pixels after the outline and spacing are added.
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                            ' ' + index, atlas.corners[index].x, atlas.corners[index].y, cells[index].width(),
                            cells[index].height(), letters[index].offset.x - margin, -margin,
                            static_cast<int>(letters[index].advance + outline + recipe.number("spacing", 0)));
    }
    // Comes after the loop, where `spacing` is read, and before either file is written.
    recipe.rejectUnreadParameters();
    job.write(recipe.output, text);
    job.writePicture(page.string(), atlas.image);
}

// `Kind` takes both forms used here: `paintCaption` returns one image, while `writeFont` writes
// its text and picture itself.
const Kind captionKind{"caption", paintCaption};
const Kind fontKind{"font", writeFont};

} // namespace
} // namespace sortie::art
