/*
 * Reads the theme file on the first lookup and answers from the maps filled then. The lookups go
 * through content(), so no set-up call is needed, and a missing file leaves the maps empty. The
 * reader resolves colour values with findColor, the same function that callers use, so an entry
 * can build on one above it. A pointer from findStyle leads into these maps and dies with
 * purgeCache.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/ui/XmlFile.h"

#include <algorithm>
#include <map>

namespace sortie::Theme {

namespace {

constexpr const char* themeFile = "theme.xml";

/// The named colours, fonts and styles of the theme file.
struct Content {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> fonts;
    std::map<std::string, Style, std::less<>> styles;
};

std::optional<Content> loaded;

void readEntry(Content& theme, const XmlFile& file, pugi::xml_node entry) {
    const std::string_view kind = entry.name();
    const std::string name = entry.attribute("name").value();
    if (kind == "color") {
        if (const auto value = findColor(entry.attribute("value").value()))
            theme.colors[name] = *value;
        else
            diagnostic("{}: the value of \"{}\" is not a colour", file.origin(entry), name);
    } else if (kind == "font") {
        theme.fonts[name] = entry.attribute("file").value();
    } else if (kind == "style") {
        Style& style = theme.styles[name];
        // Attributes are appended, so two style elements with the same name add up, in the order
        // written.
        for (const auto attribute : entry.attributes())
            if (std::string_view(attribute.name()) != "name") style.emplace_back(attribute.name(), attribute.value());
    } else {
        diagnostic("{}: a theme has no element <{}>", file.origin(entry), kind);
    }
}

const Content& content() {
    if (loaded) return *loaded;
    // In place from the start, so that a colour can name an earlier one.
    loaded.emplace();
    if (Files::exists(themeFile)) {
        const XmlFile file(themeFile);
        for (const auto entry : file.root().children()) readEntry(*loaded, file, entry);
    }
    return *loaded;
}

} // namespace

std::optional<Color> findColor(std::string_view text) {
    // The colour before the slash is resolved by the same function, and the percentage scales the
    // alpha it already has: 60 percent of alpha 255 gives 153. If either half cannot be read,
    // there is no colour at all.
    if (const auto slash = text.find('/'); slash != text.npos) {
        auto color = findColor(text.substr(0, slash));
        const auto percent = Strings::toDouble(text.substr(slash + 1));
        if (!color || !percent) return {};
        color->a = static_cast<std::uint8_t>(color->a * std::clamp(*percent, 0.0, 100.0) / 100);
        return color;
    }
    if (text.starts_with('#')) return Color::parse(text);
    const auto found = content().colors.find(text);
    if (found == content().colors.end()) return {};
    return found->second;
}

Color color(std::string_view text) {
    // Callers get a usable colour in any case; those who must tell a failure apart use findColor.
    if (const auto found = findColor(text)) return *found;
    diagnostic("{}: no colour \"{}\"", themeFile, text);
    return Color::white();
}

std::string font(std::string_view name) {
    const auto found = content().fonts.find(name);
    return found == content().fonts.end() ? std::string(name) : found->second;
}

const Style* findStyle(std::string_view name) {
    const auto found = content().styles.find(name);
    return found == content().styles.end() ? nullptr : &found->second;
}

void purgeCache() {
    loaded.reset();
}

} // namespace sortie::Theme
