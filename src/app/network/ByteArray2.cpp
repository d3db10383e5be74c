/*
 * Keeps one buffer in which writes append at the end while reads advance a separate position.
 * Reads all pass through `readBytes`, which holds their bounds check.
 */
#include "app/network/ByteArray2.h"

#include "engine/core/Codec.h"

#include <fmt/core.h>

#include <stdexcept>

namespace sortie {

void ByteArray2::init() {
    *this = {};
}

void ByteArray2::setPos(std::size_t position) {
    // The end itself is a valid position. An `offset` back past the start wraps to a huge number
    // and is refused here too.
    if (position > _bytes.size()) throw std::out_of_range("position outside the buffer");
    _position = position;
}

ByteArray2& ByteArray2::appendData(std::string_view bytes) {
    _bytes += bytes;
    return *this;
}

std::string ByteArray2::readBytes(std::size_t count) {
    // Comparing with what is left avoids a sum that could overflow, and a refused read leaves the
    // position alone.
    if (count > getAvailable()) throw std::out_of_range("reading past the end of the buffer");
    _position += count;
    return _bytes.substr(_position - count, count);
}

std::int32_t ByteArray2::readInt() {
    return *Codec::readInt32(readBytes(4));
}

std::string ByteArray2::readStringInt() {
    // As unsigned, a length of -1 becomes 4294967295 and fails the bounds check.
    return readBytes(static_cast<std::uint32_t>(readInt()));
}

std::string ByteArray2::readStringUShort() {
    // Two zero bytes in front make a full big-endian integer: 01 02 is read as 00 00 01 02, or
    // 258.
    return readBytes(*Codec::readInt32(std::string(2, '\0') + readBytes(2)));
}

std::string ByteArray2::readStringAll() {
    return readBytes(getAvailable());
}

ByteArray2& ByteArray2::writeInt(std::int32_t number) {
    Codec::appendInt32(_bytes, number);
    return *this;
}

ByteArray2& ByteArray2::writeStringInt(std::string_view bytes) {
    return writeInt(static_cast<std::int32_t>(bytes.size())).appendData(bytes);
}

ByteArray2& ByteArray2::writeStringUShort(std::string_view bytes) {
    // High byte first; the two bytes can express lengths up to 65535.
    _bytes += static_cast<char>(bytes.size() >> 8);
    _bytes += static_cast<char>(bytes.size());
    return appendData(bytes);
}

std::string ByteArray2::tostring() const {
    std::string dump;
    for (unsigned char byte : _bytes) dump += fmt::format("{}{:2x}", dump.empty() ? "" : " ", byte);
    return dump;
}

} // namespace sortie
