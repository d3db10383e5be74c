/*
 * Cuts source text into lines, words and pieces, and converts between text and numbers. Functions
 * that return views point into the caller's text, which must outlive them. The parsing functions
 * return nothing on bad input and leave the message to the caller.
 */
#include "tools/content/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace sortie::content {
namespace {

constexpr std::string_view blanks = " \t\r";

// The whole text must be the number: `12a`, ` 12`, `+12` and a value out of range all give
// nothing.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace

std::vector<SourceLine> meaningfulLines(const SourceFile& file) {
    std::vector<SourceLine> lines;
    int number = 0;
    bool continued = false;
    for (std::string_view line : split(file.text, "\n")) {
        ++number;
        line = trim(line);
        if (!continued) {
            if (line.empty() || line.starts_with('#')) continue;
            lines.push_back({fmt::format("{}:{}", file.name, number), {}});
        }
        // The next line is joined whatever it holds, even if it is blank or starts with `#`. Its
        // leading blanks are gone, but a blank before the backslash stays, and the place remains
        // that of the first line.
        continued = line.ends_with('\\');
        lines.back().text += line.substr(0, line.size() - continued);
    }
    return lines;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Keeps empty pieces: `a,,b` gives three. The result is never empty, so callers may take its
// front.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find_first_of(separators)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view takeWord(std::string_view& text) {
    text = trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(blanks));
    text = trim(text.substr(word.size()));
    return word;
}

bool isQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

std::string unquote(std::string_view text) {
    std::string plain(isQuoted(text) ? text.substr(1, text.size() - 2) : text);
    for (size_t at = 0; (at = plain.find("\\n", at)) != std::string::npos;) plain.replace(at, 2, "\n");
    return plain;
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<double> parseNumber(std::string_view text) {
    // Keeps out forms that `from_chars` would accept, such as `1e5`, `inf` and `nan`.
    if (text.find_first_not_of("0123456789.-") != std::string_view::npos) return std::nullopt;
    return parseWhole<double>(text);
}

std::optional<Id> parseId(std::string_view text) {
    return parseWhole<Id>(text);
}

// Whole numbers lose their decimals, so 3.0 gives `3` and 2.5 gives `2.5`. The bound keeps the
// cast within the range of `Id`.
std::string formatNumber(double number) {
    constexpr double largestExactInteger = 9e15;
    if (number == std::floor(number) && std::abs(number) < largestExactInteger)
        return std::to_string(static_cast<Id>(number));
    return fmt::format("{:.14g}", number);
}

} // namespace sortie::content
