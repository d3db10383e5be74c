/*
 * Steps through UTF-8 text by the length that each first byte announces. The counting and locating
 * functions repeat that step from the start of the text, and the cut is made from their results,
 * so each call costs time in proportion to the text.
 */
#include "app/lib/util/SubString.h"

#include <algorithm>

namespace sortie::SubString {

int getByteCount(std::string_view text, int bytePosition) {
    const int size = static_cast<int>(text.size());
    if (bytePosition < 1 || bytePosition > size) return 0;
    const auto lead = static_cast<unsigned char>(text[static_cast<size_t>(bytePosition - 1)]);
    int count = 1;
    if (lead >= 0xC0 && lead < 0xE0)
        count = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        count = 3;
    else if (lead >= 0xF0 && lead < 0xF8)
        count = 4;
    // A character cut off by the end counts only the bytes that are there: a last byte 0xE4 gives
    // 1, not 3.
    return std::min(count, size - bytePosition + 1);
}

int getTotalIndex(std::string_view text) {
    int characters = 0;
    for (int position = 1; const int bytes = getByteCount(text, position); position += bytes) ++characters;
    return characters;
}

int getTrueIndex(std::string_view text, int character) {
    int position = 1;
    for (int passed = 1; passed < character && position <= static_cast<int>(text.size()); ++passed)
        position += getByteCount(text, position);
    return position;
}

std::string sub_utf8(std::string_view text, int first, int last) {
    const int count = getTotalIndex(text);
    // In a text of 5 characters, -2 becomes 4 and a last of -1 becomes 5; a first of 0 becomes 1.
    first = std::max(first < 0 ? count + first + 1 : first, 1);
    last = std::min(last < 0 ? count + last + 1 : last, count);
    if (last < first) return {};
    const int begin = getTrueIndex(text, first);
    // The start of the character after the last one, hence one past the final byte to copy.
    const int end = getTrueIndex(text, last + 1);
    return std::string(text.substr(static_cast<size_t>(begin - 1), static_cast<size_t>(end - begin)));
}

} // namespace sortie::SubString
