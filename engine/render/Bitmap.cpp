#include "engine/render/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sortie {
namespace {

/// Pixels come and go in blocks of megabytes, here and in the renderer's textures. Left to itself, the allocator soon
/// serves such blocks from the heap, and keeps what they leave free: some 90 MB once every screen has been seen. Blocks
/// from this size on are mapped instead, and handed back as they are freed.
void handBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int largeBlock = 1024 * 1024;
    static const bool once = mallopt(M_MMAP_THRESHOLD, largeBlock) != 0;
    (void)once;
#endif
}

} // namespace

Bitmap Bitmap::decode(std::string_view bytes) {
    handBackLargeBlocks();
    Bitmap bitmap;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &bitmap.width, &bitmap.height, nullptr, 4);
    if (!pixels) return {};
    bitmap.pixels.assign(pixels, pixels + std::size_t{4} * bitmap.width * bitmap.height);
    stbi_image_free(pixels);
    return bitmap;
}

bool Bitmap::savePng(const std::string& file) const {
    return !pixels.empty() && stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

} // namespace sortie
