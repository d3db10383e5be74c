/*
 * Caches rendered glyphs by font and request, packed into shared textures. glyph() renders a
 * missing one and hands its bitmap to place(), which fills the last page row by row from y = 0.
 * trim() drops glyphs and pages together, so references that glyph() returned end with it.
 */
#include "engine/text/GlyphAtlas.h"

namespace sortie {
namespace {

constexpr int pageSide = 1024;
constexpr std::size_t mostPages = 4;
/// Clear pixels round each glyph, so that filtering never reaches a neighbour.
constexpr int margin = 1;

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

const GlyphImage& GlyphAtlas::glyph(const Font& font, const GlyphRequest& request,
                                    const std::function<GlyphPixels()>& render) {
    const auto [entry, isNew] =
        _glyphs.try_emplace({&font, request.index, request.size, request.outline, request.phase});
    // A glyph that renders to nothing is kept too, as an empty picture, and is not rendered again
    // until a trim.
    if (isNew) {
        GlyphPixels pixels = render();
        const Picture picture = place(std::move(pixels.bitmap));
        entry->second = {picture, {pixels.offset - Vec2{margin, margin}, picture.size()}, pixels.colored};
    }
    return entry->second;
}

Picture GlyphAtlas::place(Bitmap bitmap) {
    const int width = bitmap.width + 2 * margin, height = bitmap.height + 2 * margin;
    if (bitmap.pixels.empty() || width > pageSide || height > pageSide) return {};
    if (_x + width > pageSide) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    // Checked after the row change above, which may have moved _y too far up for this height.
    if (_pages.empty() || _y + height > pageSide) {
        _pages.push_back(std::make_shared<Texture>("glyphs", pageSide, pageSide));
        _x = _y = _rowHeight = 0;
    }
    const Picture picture{_pages.back(), {_x, _y, width, height}};
    picture.texture->write(_x + margin, _y + margin, std::move(bitmap));
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    return picture;
}

void GlyphAtlas::trim() {
    if (_pages.size() > mostPages) *this = {};
}

} // namespace sortie
