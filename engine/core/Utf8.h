#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Walks text by character. Every routine accepts broken input: a bad or cut-off sequence counts as one character.
namespace sortie::Utf8 {

constexpr char32_t replacement = 0xFFFD;

/// Reads the character at `position`, which must lie inside the text, and moves past it.
char32_t next(std::string_view text, std::size_t& position);
void append(std::string& text, char32_t character);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// Each character's own bytes.
std::vector<std::string_view> characters(std::string_view text);
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
bool isValid(std::string_view text);

} // namespace sortie::Utf8
