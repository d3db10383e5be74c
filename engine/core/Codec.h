#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Byte encodings of the wire.
namespace sortie::Codec {

std::string base64Encode(std::string_view bytes);
/// Nothing when the text holds a character outside the alphabet; padding and line breaks are passed over.
std::optional<std::string> base64Decode(std::string_view text);

/// Form encoding: letters, digits, "." and "-" stay, a blank becomes "+", a line feed CR LF, the rest "%XX".
std::string urlEncode(std::string_view text);
/// Undoes `urlEncode`; a "%" without two hex digits stays as it is.
std::string urlDecode(std::string_view text);

void appendInt32(std::string& bytes, std::int32_t number);
/// The big-endian number at `offset`; nothing when fewer than four bytes are left there.
std::optional<std::int32_t> readInt32(std::string_view bytes, std::size_t offset = 0);

} // namespace sortie::Codec
