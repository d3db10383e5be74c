#include "engine/ui/PicturesAhead.h"

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutReader.h"

#include <algorithm>

namespace sortie {
namespace {

/// The attributes through which a layout's elements name the pictures that they show.
constexpr std::string_view pictureAttributes[] = {"src",   "src-pressed", "src-disabled", "src-checked", "icon",
                                                  "thumb", "bg"};

void collectPictures(const LayoutElement& element, std::vector<std::string>& names) {
    for (std::string_view attribute : pictureAttributes)
        if (element.has(attribute)) names.push_back(element.string(attribute));
    for (const LayoutElement& child : element.children) collectPictures(child, names);
}

} // namespace

void PicturesAhead::addLayout(std::string_view layout) {
    std::vector<std::string> names;
    collectPictures(*LayoutReader::read(layout), names);
    for (const std::string& name : names) addPicture(name);
}

void PicturesAhead::addPicture(std::string_view name) {
    // What is not a picture (an address, a name that the code replaces) is the screen's to report, not this.
    if (!name.empty() && Picture::exists(name)) hold(Picture::load(name).texture);
}

void PicturesAhead::addSheet(std::string_view path) {
    const std::vector<Picture> frames = loadSpriteSheet(path);
    if (!frames.empty()) hold(frames.front().texture);
}

void PicturesAhead::clear() {
    _held.clear();
    _bytes = 0;
}

void PicturesAhead::hold(std::shared_ptr<Texture> texture) {
    if (!texture || std::ranges::count(_held, texture)) return;
    const auto bytes = std::size_t{4} * static_cast<std::size_t>(texture->size().width * texture->size().height);
    if (_bytes + bytes > _budget) return;
    _bytes += bytes;
    texture->prefetch();
    _held.push_back(std::move(texture));
}

} // namespace sortie
