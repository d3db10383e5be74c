#pragma once

#include "engine/scene/Geometry.h"

#include <memory>
#include <string_view>
#include <vector>

namespace sortie {

class Texture;

/// A whole image file or one frame of a sprite sheet. An empty picture draws nothing.
struct Picture {
    std::shared_ptr<Texture> texture;
    /// Pixels of the texture, from its top left.
    Rect region;

    /// The frame of that name from a loaded sheet, or else the file. Empty, with a diagnostic, when there is neither.
    static Picture load(std::string_view name);
    static bool exists(std::string_view name);
    static Picture whole(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return region.size(); }
    /// A part of this picture, in its pixels from its bottom left.
    Picture part(const Rect& box) const;
    /// The texture coordinates of a point given in shares of the picture, from its bottom left.
    Vec2 uv(Vec2 share) const;
};

/// Makes a sheet's frames known to `Picture::load` and returns them, ordered by name with numbers by value. A sheet is
/// JSON, whatever its file is called: `{"image": "beside_it.png", "frames": {"name": [x, y, width, height]}}`.
std::vector<Picture> loadSpriteSheet(std::string_view path);
/// Forgets every sheet and texture, as is needed once the search paths have changed.
void forgetPictures();

} // namespace sortie
