#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sortie {

/// A byte buffer with a read position; numbers are big-endian. Reading past the end throws `std::out_of_range`.
class ByteArray2 {
public:
    void init();
    std::size_t getPos() const { return _position; }
    void setPos(std::size_t position);
    void offset(std::ptrdiff_t count) { setPos(_position + count); }
    const std::string& getBuf() const { return _bytes; }
    std::size_t getAvailable() const { return _bytes.size() - _position; }
    ByteArray2& appendData(std::string_view bytes);

    std::int32_t readInt();
    std::string readStringInt();
    std::string readStringUShort();
    std::string readStringAll();
    std::string readBytes(std::size_t count);

    ByteArray2& writeInt(std::int32_t number);
    ByteArray2& writeStringInt(std::string_view bytes);
    ByteArray2& writeStringUShort(std::string_view bytes);

    /// A hexadecimal dump.
    std::string tostring() const;

private:
    std::string _bytes;
    std::size_t _position = 0;
};

} // namespace sortie
