/*
 * Loads fonts by resource path and shares them, keyed by the file that was found. A font already
 * open is returned at once; otherwise the candidates are tried in turn, by the opener that the
 * path's ending calls for, until one opens.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <unordered_map>

namespace sortie {

Font* Font::load(std::string_view path) {
    static auto* fonts = new std::unordered_map<std::string, std::unique_ptr<Font>>;
    if (const auto file = Files::find(path))
        if (const auto known = fonts->find(*file); known != fonts->end() && known->second) return known->second.get();
    // A broken copy (an update's) gives way to the next one on the search paths.
    std::unique_ptr<Font> opened;
    bool seen = false;
    const auto file = Files::findChecked(path, [&](const std::string& candidate) -> std::optional<std::string> {
        seen = true;
        opened = path.ends_with(".fnt") ? openBitmapFont(path, candidate) : openVectorFont(candidate);
        return opened ? std::nullopt : std::optional(fmt::format("Font {} is broken", candidate));
    });
    if (!file) {
        if (!seen) diagnostic("Font {} is missing", path);
        return nullptr;
    }
    // A font already held under this file stays, because pointers to it may have been handed out.
    std::unique_ptr<Font>& font = (*fonts)[*file];
    if (!font) font = std::move(opened);
    return font.get();
}

} // namespace sortie
