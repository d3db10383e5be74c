/*
 * Decodes text one character at a time and writes it out anew, so that cuts fall between
 * characters and not inside their bytes. Names are first brought to one line and then cut by
 * character count, while long texts keep their line feeds and are cut by width or by lines.
 */
#include "app/lib/text/PlayerText.h"

#include "engine/core/Utf8.h"

namespace sortie::PlayerText {
namespace {

constexpr bool isLineBreak(char32_t character) {
    switch (character) {
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case U'\u0085':
    case U'\u2028':
    case U'\u2029': return true;
    default: return false;
    }
}

} // namespace

std::string line(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Utf8::next(text, position);
        if (!isLineBreak(character)) {
            // Re-encoding keeps every well-formed letter byte for byte and makes each broken sequence one U+FFFD.
            Utf8::append(shown, character);
            continue;
        }
        // CR LF is one break, so its second half is skipped and a single space is written.
        if (character == U'\r' && position < text.size() && text[position] == '\n') ++position;
        shown += ' ';
    }
    return shown;
}

std::string name(std::string_view text) {
    std::string shown = line(text);
    std::size_t position = 0;
    for (std::size_t count = 0; position < shown.size() && count < nameLength; ++count) Utf8::next(shown, position);
    // A name of exactly 16 characters stays whole; one of 17 keeps 16 and gets the ellipsis.
    if (position < shown.size()) shown.replace(position, std::string::npos, ellipsis);
    return shown;
}

std::string shortened(std::string_view text, std::size_t units, std::size_t lines) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t used = 0, line = 1;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Utf8::next(text, position);
        used += character < 0x80 ? 1 : 2;
        // With 5 units, "ab" and two Chinese letters count 1, 2, 4 and 6, so the last letter gives
        // way to the ellipsis.
        if (used > units || (character == U'\n' && ++line > lines)) return shown + std::string(ellipsis);
        Utf8::append(shown, character);
    }
    return shown;
}

} // namespace sortie::PlayerText
