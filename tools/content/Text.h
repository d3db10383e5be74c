#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sortie::content {

using Id = std::int64_t;

/// A mistake in a source file. Whoever knows more about where it was made prefixes that and throws it on.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file's name, as messages should show it, and what it holds.
struct SourceFile {
    std::string name;
    std::string text;
};

/// A source line that is neither blank nor a comment, with its continuation lines joined.
struct SourceLine {
    std::string place;
    std::string text;
};

std::vector<SourceLine> meaningfulLines(const SourceFile& file);

std::string_view trim(std::string_view text);
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
/// Removes the first word from `text` and returns it.
std::string_view takeWord(std::string_view& text);
bool isQuoted(std::string_view text);
/// Drops enclosing double quotes and turns `\n` into a line break.
std::string unquote(std::string_view text);

bool isDigits(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
std::optional<Id> parseId(std::string_view text);
std::string formatNumber(double number);

} // namespace sortie::content
