/*
 * Parses an SVG with librsvg, has cairo draw it into a plain pixel buffer and converts that buffer
 * to an `Image`, with each failure thrown as `SourceError`.
 */
#include "tools/art/image/Svg.h"

#include "tools/art/core/Recipe.h"

#include <librsvg/rsvg.h>
#include <memory>

namespace sortie::art {
namespace {

[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "it cannot be drawn";
    // Frees the message too, so the text has to be copied first.
    g_clear_error(&error);
    throw SourceError("bad SVG: " + message);
}

} // namespace

Image renderSvg(const std::string& document, glm::ivec2 size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!handle) {
        fail(error);
    }
    // A zero width alone selects the document's own size, which replaces both sides and loses its
    // fractions: 24.6 becomes 24.
    if (size.x == 0) {
        glm::dvec2 own(0);
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &own.x, &own.y)) {
            throw SourceError("the SVG has no width and height, so the line needs a size");
        }
        size = own;
    }
    std::vector<std::uint32_t> packed(static_cast<size_t>(size.x * size.y));
    // Cairo draws straight into `packed`, which must outlive the surface; a row takes four bytes
    // per pixel.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(packed.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) {
        fail(error);
    }
    Image image(size);
    for (size_t index = 0; index < packed.size(); ++index) {
        const std::uint32_t argb = packed[index];
        // Cairo packs alpha in the top byte and premultiplies the colours, and they stay so:
        // 0x80400000 gives red 64/255 and alpha 128/255.
        image.pixels()[index] = Image::Pixel(argb >> 16 & 255, argb >> 8 & 255, argb & 255, argb >> 24) / 255.0f;
    }
    return image;
}

} // namespace sortie::art
