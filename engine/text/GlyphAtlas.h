#pragma once

#include "engine/text/Font.h"

#include <map>
#include <tuple>

namespace sortie {

/// A rendered glyph before it goes into the atlas.
struct GlyphPixels {
    Bitmap bitmap;
    /// The bitmap's bottom left, from the pen.
    Vec2 offset;
    bool colored = false;
};

/// Keeps the glyphs that have been drawn on a few shared textures, so that text of all fonts and sizes is batched.
class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    /// Calls `render` only for a glyph that it does not hold yet.
    const GlyphImage& glyph(const Font& font, const GlyphRequest& request, const std::function<GlyphPixels()>& render);
    /// Starts afresh once it has grown large. Only between frames.
    void trim();

private:
    Picture place(Bitmap bitmap);

    std::map<std::tuple<const Font*, unsigned, float, float, float>, GlyphImage> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    /// The free place on the last page, which fills row by row.
    int _x = 0, _y = 0, _rowHeight = 0;
};

} // namespace sortie
