/*
 * Chooses between the two languages of a start-up text and fills in its placeholder.
 */
#include "app/sdk/Lang.h"

#include "app/sdk/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace sortie::Lang {

std::string Text::text() const {
    if (Config.LANGUAGE == "cn") return std::string(cn);
    if (Config.LANGUAGE == "en") return std::string(en);
    // Any other language code ends here: the caller gets an empty text, and only the log tells
    // why.
    Log::warning("Error: Language not setting, Config.LANGUAGE={}", Config.LANGUAGE);
    return {};
}

std::string fill(const Text& text, std::string_view value) {
    return Strings::replaceFirst(text.text(), "%s", value);
}

std::string getFonts(std::string_view name) {
    return fmt::format("ui/fonts/{}.png", name);
}

} // namespace sortie::Lang
