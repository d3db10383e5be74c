#include "engine/render/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace sortie {

Bitmap Bitmap::decode(std::string_view bytes) {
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
