/*
 * Decodes and encodes UTF-8 one character at a time. All reading goes through `next`, which moves
 * at least one byte ahead on each call, so the loops over a text come to an end even on broken
 * input.
 */
#include "engine/core/Utf8.h"

namespace sortie::Utf8 {

char32_t next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    // A stray follower byte, or a byte that cannot begin a character.
    if (lead < 0xC0 || lead >= 0xF8) return replacement;

    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead byte's payload: with 2 followers the mask is 0x3F >> 2 = 0x0F.
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The unfitting byte is not consumed, so it is read next as a character of its own.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text[position++] & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses characters written with more bytes than needed: C0 80 decodes to 0, below the 0x80
    // that one follower requires.
    return character < smallest[followers] || character > 0x10FFFF || surrogate ? replacement : character;
}

void append(std::string& text, char32_t character) {
    const int followers = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[followers] | character >> (6 * followers));
    // Six bits per byte, highest first: U+20AC becomes E2 82 AC.
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string decode(std::string_view text) {
    std::u32string result;
    for (std::size_t position = 0; position < text.size();) result += next(text, position);
    return result;
}

std::string encode(std::u32string_view characters) {
    std::string result;
    for (char32_t character : characters) append(result, character);
    return result;
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        next(text, position);
        result.push_back(text.substr(start, position - start));
    }
    return result;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) next(text, position);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; position < text.size() && count > 0; --count) next(text, position);
    // The view shares the caller's bytes; a `count` beyond the end gives the whole text.
    return text.substr(0, position);
}

bool isValid(std::string_view text) {
    // A broken sequence comes back as the bytes of `replacement` and so differs, while a genuine
    // U+FFFD survives the round trip.
    return encode(decode(text)) == text;
}

} // namespace sortie::Utf8
