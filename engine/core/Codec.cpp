/*
 * Converts between raw bytes and their text or four-byte forms, keeping no state between calls.
 * The base64 pair moves bits through an accumulator, `bits`, whose low `pending` bits are the ones
 * still to be written. Older bits stay above them and are cut off by the mask or the cast to
 * `char`.
 */
#include "engine/core/Codec.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <charconv>

namespace sortie::Codec {
namespace {

constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool staysInUrl(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::optional<char> hexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so "4G" would read as 4 if
    // the end were not compared.
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += base64Alphabet[bits >> (pending - 6) & 0x3F];
    }
    // The last one or two bytes leave 2 or 4 bits over, filled up with zeros on the right. "M" is
    // 01001101: 010011 gives "T", the remaining 01 becomes 010000, "Q", and padding makes it
    // "TQ==".
    if (pending > 0) text += base64Alphabet[bits << (6 - pending) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (char c : text) {
        if (c == '=' || c == '\r' || c == '\n') continue;
        const std::size_t digit = base64Alphabet.find(c);
        if (digit == base64Alphabet.npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        // A byte is complete once 8 bits wait. "TQ==" brings 12 bits: the upper 8 give "M" back,
        // and the 4 filler bits are dropped at the end.
        if ((pending += 6) >= 8) bytes += static_cast<char>(bits >> (pending -= 8));
    }
    return bytes;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        if (staysInUrl(c))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else if (c == '\n')
            encoded += "%0D%0A";
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With "%" as the last character, `substr` starts exactly at the end, which is allowed and
        // gives an empty text that `hexByte` refuses.
        const auto escaped = text[i] == '%' ? hexByte(text.substr(i + 1, 2)) : std::nullopt;
        // Only a literal "+" turns into a blank; "%2B" has been decoded already and stays a plus.
        decoded += escaped.value_or(text[i] == '+' ? ' ' : text[i]);
        if (escaped) i += 2;
    }
    return Strings::replaceAll(decoded, "\r\n", "\n");
}

void appendInt32(std::string& bytes, std::int32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(static_cast<std::uint32_t>(number) >> shift);
}

std::optional<std::int32_t> readInt32(std::string_view bytes, std::size_t offset) {
    // The offset is compared first, because the unsigned subtraction would wrap around for an
    // offset past the end.
    if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
    std::uint32_t number = 0;
    for (unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
    return static_cast<std::int32_t>(number);
}

} // namespace sortie::Codec
