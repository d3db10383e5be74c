#pragma once

#include <string>
#include <string_view>

/// Counts and cuts UTF-8 text by characters. Positions count from 1. A character's length is read from its first byte
/// alone, so broken text is cut somewhere sensible rather than refused.
namespace sortie::SubString {

/// Bytes of the character that starts at the byte position; 0 past the end.
int getByteCount(std::string_view text, int bytePosition);
/// Number of characters.
int getTotalIndex(std::string_view text);
/// Byte position of a character; the byte length plus 1 past the last one.
int getTrueIndex(std::string_view text, int character);
/// The characters from first to last, both included. Negative positions count from the end.
std::string sub_utf8(std::string_view text, int first, int last = -1);

} // namespace sortie::SubString
