/*
 * Resolves picture names to a texture and a pixel region, first among the frames of sheets already
 * read, then as files. loadSpriteSheet() fills the shared tables, which hold image names only; the
 * texture is asked of Texture::load() whenever a picture is made. A sheet therefore has to be
 * loaded before its frames can be found by name, and again after forgetPictures().
 */
#include "engine/render/Picture.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>

namespace sortie {
namespace {

/// Names its image rather than holding it, so that a sheet that nothing shows can be released.
struct SheetFrame {
    std::string image;
    Rect region;
};

/// Every frame of the sprite sheets read so far, by name and by the sheet's path.
struct Sheets {
    std::map<std::string, SheetFrame, std::less<>> frames;
    std::map<std::string, std::vector<SheetFrame>, std::less<>> byPath;
};

Sheets& sheets() {
    static Sheets known;
    return known;
}

Picture pictureOf(const SheetFrame& frame) {
    auto texture = Texture::load(frame.image);
    return texture ? Picture{std::move(texture), frame.region} : Picture{};
}

/// Pads every number in a name, so that "fire2" sorts before "fire10".
std::string sortKey(std::string_view name) {
    constexpr std::string_view digits = "0123456789";
    std::string key;
    while (!name.empty()) {
        // When only digits are left the search gives npos, which min() cuts to the length.
        // "fire10" becomes "fire000000000010"; a number of more than twelve digits stays as it is.
        const std::size_t numberLength = std::min(name.find_first_not_of(digits), name.size());
        key += numberLength > 0 ? fmt::format("{:0>12}", name.substr(0, numberLength)) : std::string(1, name.front());
        name.remove_prefix(std::max<std::size_t>(numberLength, 1));
    }
    return key;
}

std::vector<SheetFrame> readSheet(std::string_view path) {
    const Value sheet = Files::readJson(path);
    if (sheet.isAbsent()) return {};
    // Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string image = std::string(path.substr(0, path.rfind('/') + 1)) + sheet["image"].text();
    std::map<std::string, SheetFrame> ordered;
    for (const auto& [name, box] : sheet["frames"].entries()) {
        const Rect region{box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble()};
        if (region.empty()) continue;
        ordered[sortKey(name.toText())] = sheets().frames[name.toText()] = {image, region};
    }
    // The sizes differ when a box was empty or two names share a key, as "fire2" and "fire02" do.
    // The frames that were read are still returned.
    if (ordered.empty() || ordered.size() != sheet["frames"].size()) diagnostic("Sprite sheet {} is broken", path);
    std::vector<SheetFrame> frames;
    for (const auto& [key, frame] : ordered) frames.push_back(frame);
    return frames;
}

} // namespace

Picture Picture::load(std::string_view name) {
    const auto frame = sheets().frames.find(name);
    return frame != sheets().frames.end() ? pictureOf(frame->second) : whole(Texture::load(name));
}

bool Picture::exists(std::string_view name) {
    return sheets().frames.contains(name) || Files::exists(name);
}

Picture Picture::whole(std::shared_ptr<Texture> texture) {
    const Size size = texture ? texture->size() : Size{};
    return {std::move(texture), {Vec2{}, size}};
}

Picture Picture::part(const Rect& box) const {
    // Turns y over: in a region at y 10 of height 100, a box from 20 to 50 above the bottom starts
    // at 10 + 100 - 50 = 60.
    return {texture, {region.x + box.x, region.y + region.height - box.top(), box.width, box.height}};
}

Vec2 Picture::uv(Vec2 share) const {
    if (!texture) return {};
    const Size whole = texture->size();
    return {(region.x + share.x * region.width) / whole.width,
            (region.y + (1 - share.y) * region.height) / whole.height};
}

std::vector<Picture> loadSpriteSheet(std::string_view path) {
    auto& frames = sheets().byPath[std::string(path)];
    // An empty list does not count as read, so a sheet that gave no frames is tried again on the
    // next call.
    if (frames.empty()) frames = readSheet(path);
    std::vector<Picture> pictures;
    for (const SheetFrame& frame : frames) {
        pictures.push_back(pictureOf(frame));
        // One frame without a texture empties the whole result, so callers never get a list with
        // gaps.
        if (!pictures.back()) return {};
    }
    return pictures;
}

void forgetPictures() {
    sheets() = {};
    Texture::releaseAll();
}

} // namespace sortie
