// The kinds made of other pictures: `copy`, `variant`, `stack` and `sheet`.

#include "tools/art/paint/Sheets.h"

#include "tools/art/core/Strings.h"
#include "tools/art/image/Filters.h"

#include <fmt/format.h>

namespace sortie::art {
namespace {

/// These are applied to every picture after it is painted, and must not be applied twice.
bool isFinishingParameter(const std::string& key) {
    return std::set<std::string>{"flip", "turn", "grey", "tint", "bright", "halo", "opacity"}.contains(key);
}

// The crop comes first, in the source's pixels, so without a size of its own the output takes that
// of the cropped part.
Image paintCopy(const Recipe& recipe, Job& job) {
    Image image = job.picture(recipe.text("from"));
    if (const auto box = recipe.numbers("crop"); box.size() == 4) {
        image = cropped(image, {box[0], box[1]}, {box[2], box[3]});
    } else if (!box.empty()) {
        throw SourceError("crop reads x,y,width,height");
    }
    return resized(image, recipe.size(image.size()));
}

/// Paints the recipe of another output again, with this recipe's parameters in place of its own.
Image paintVariant(const Recipe& recipe, Job& job) {
    Recipe changed = job.recipeOf(recipe.text("of"));
    // Keys given here replace those of the same name, and the rest of the other recipe stays as it
    // was. `changed` is a copy, so the other output itself is unaffected.
    for (const std::string& key : recipe.unreadParameters()) {
        if (!isFinishingParameter(key)) {
            changed.parameters[key] = recipe.text(key, "");
        }
    }
    return job.paint(changed);
}

/// `layers="a.png b.png:0.8,0.5,0.4"`: each fills the picture, or is centred on that point and fitted to that share.
Image paintStack(const Recipe& recipe, Job& job) {
    Image image;
    for (const std::string& word : splitWords(recipe.text("layers"))) {
        const auto parts = splitAt(word, ':');
        const Image layer = job.picture(parts.front());
        // A width of 0 marks that no layer has been placed yet. The first layer thus sets the
        // default size, and later ones adapt to it.
        if (image.width() == 0) {
            image = Image(recipe.size(layer.size()));
        }
        if (parts.size() == 1) {
            image.draw(resized(layer, image.size()));
            continue;
        }
        const auto place = splitAt(parts.back(), ',');
        if (place.size() != 3) {
            throw SourceError("a layer reads picture:x,y,scale");
        }
        const glm::vec2 size = image.size();
        // On a picture of 750 by 300, `0.8,0.5,0.4` fits the layer into 300 by 120 and centres it
        // on (600, 150).
        image.drawCentered(fitted(layer, size * requireNumber(place[2])),
                           size * glm::vec2(requireNumber(place[0]), requireNumber(place[1])));
    }
    return image;
}

/// Gathers the pictures whose `sheet` parameter names this output, as frames called by their file names.
void writeGatheredSheet(const Recipe& recipe, Job& job) {
    std::vector<std::string> names;
    std::vector<Image> frames;
    for (const std::string& output : job.outputsWith("sheet", recipe.output)) {
        // Only the last part of the path is kept, so "item/1.png" becomes the frame "1.png".
        names.push_back(std::filesystem::path(output).filename().string());
        frames.push_back(job.picture(output));
    }
    writeSheet(job, recipe.output, names, frames);
}

const Kind copyKind{"copy", paintCopy};
const Kind variantKind{"variant", paintVariant};
const Kind stackKind{"stack", paintStack};
// Unlike the painters above, this function returns no image: it writes the sheet file and the
// picture itself.
const Kind sheetKind{"sheet", writeGatheredSheet};

} // namespace

// Fills rows from left to right in the order given. Four pictures of 30 by 30 have an area of 4096
// with their gaps, hence a width limit of 76: two fit in a row, the third starts a new one, and
// the atlas ends up 66 by 66. An empty list yields a blank image of 2 by 2.
Atlas pack(const std::vector<Image>& pictures) {
    constexpr int gap = 2;
    int area = 0;
    int widest = 0;
    for (const Image& picture : pictures) {
        area += (picture.width() + gap) * (picture.height() + gap);
        widest = std::max(widest, picture.width() + gap);
    }
    // The factor leaves slack for uneven rows. `widest` includes one gap, matching the pen's
    // start, so even the widest picture fits on a row of its own.
    const int width = std::max(widest, static_cast<int>(std::sqrt(area) * 1.2));
    Atlas atlas;
    glm::ivec2 pen(gap);
    glm::ivec2 extent(gap);
    for (const Image& picture : pictures) {
        if (pen.x + picture.width() > width) {
            // `extent.y` is the lowest edge of anything placed so far, gap included, so a new row
            // cannot overlap a taller picture above it.
            pen = {gap, extent.y};
        }
        atlas.corners.push_back(pen);
        extent = glm::max(extent, pen + picture.size() + gap);
        pen.x += picture.width() + gap;
    }
    // The image can be made only now, once the placing has settled its size.
    atlas.image = Image(extent);
    for (size_t index = 0; index < pictures.size(); ++index) {
        atlas.image.draw(pictures[index], atlas.corners[index]);
    }
    return atlas;
}

// `names` and `frames` are matched by index, so there must be a name for every frame.
void writeSheet(Job& job, const std::string& path, const std::vector<std::string>& names,
                const std::vector<Image>& frames) {
    const Atlas atlas = pack(frames);
    const std::filesystem::path picture = std::filesystem::path(path).replace_extension(".png");
    std::vector<std::string> entries;
    for (size_t index = 0; index < frames.size(); ++index) {
        entries.push_back(fmt::format("\"{}\": [{}, {}, {}, {}]", names[index], atlas.corners[index].x,
                                      atlas.corners[index].y, frames[index].width(), frames[index].height()));
    }
    // The picture is named without its folder, so a reader has to look for it beside the sheet.
    // Doubled braces stand for single ones in the format string.
    job.write(path, fmt::format("{{\"image\": \"{}\", \"frames\": {{\n{}\n}}}}\n", picture.filename().string(),
                                fmt::join(entries, ",\n")));
    job.writePicture(picture.string(), atlas.image);
}

} // namespace sortie::art
