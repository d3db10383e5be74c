/*
 * Cuts, joins, trims and converts text byte by byte. Replacing every occurrence is a split
 * followed by a join, and both number readers share one strict parser that must use up the whole
 * trimmed text. Case changes touch only ASCII letters, so the bytes of other UTF-8 characters pass
 * through unchanged.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace sortie::Strings {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trim(text);
    // `from_chars` takes neither leading blanks nor a plus sign, so both go first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first character that does not fit: "12px" would read as 12
    // without the end check. Empty and overflowing texts come back as errors.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever without using up any text, so the whole text
    // becomes one piece instead.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<Int> splitInts(std::string_view text, std::string_view separator) {
    std::vector<Int> numbers;
    for (const std::string& piece : split(text, separator))
        if (const auto number = toInt(piece)) numbers.push_back(*number);
    return numbers;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

std::string join(const std::vector<Int>& numbers, std::string_view separator) {
    std::vector<std::string> pieces;
    for (Int number : numbers) pieces.push_back(std::to_string(number));
    return join(pieces, separator);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    // Without this return, `substr` would throw on a blank text.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string lower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string upper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text as it is, because `split` then gives a single piece.
    return join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (const std::size_t place = text.find(from); place != text.npos) result.replace(place, from.size(), to);
    return result;
}

std::optional<Int> toInt(std::string_view text) {
    if (const auto whole = parseWhole<Int>(text)) return whole;
    if (const auto real = toDouble(text)) return floorToInt(*real);
    return std::nullopt;
}

std::optional<double> toDouble(std::string_view text) {
    const auto real = parseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan" as doubles; they count as no number here.
    return real && std::isfinite(*real) ? real : std::nullopt;
}

std::string number(double value) {
    constexpr double exactWholeLimit = 9007199254740992.0; // 2^53
    // NaN fails the first test and infinity the second, so the cast only sees values that fit.
    if (value == std::floor(value) && std::abs(value) < exactWholeLimit) return std::to_string(static_cast<Int>(value));
    return fmt::format("{:.14g}", value);
}

} // namespace sortie::Strings
