#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <unordered_map>

namespace sortie {

Font* Font::load(std::string_view path) {
    static auto* fonts = new std::unordered_map<std::string, std::unique_ptr<Font>>;
    const auto file = Files::find(path);
    if (!file) {
        diagnostic("Font {} is missing", path);
        return nullptr;
    }
    std::unique_ptr<Font>& font = (*fonts)[*file];
    if (!font) font = path.ends_with(".fnt") ? openBitmapFont(path) : openVectorFont(*file);
    if (!font) diagnostic("Font {} is broken", path);
    return font.get();
}

} // namespace sortie
