#pragma once

#include "engine/core/Int.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Byte-wise text routines. Characters are counted in `Utf8`.
namespace sortie::Strings {

/// The pieces between the separators, empty ones included: "" gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The whole numbers of a text like "1,2,3,"; pieces that are no number are left out.
std::vector<Int> splitInts(std::string_view text, std::string_view separator = ",");
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string join(const std::vector<Int>& numbers, std::string_view separator);
std::string_view trim(std::string_view text);
std::string lower(std::string_view text);
std::string upper(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, blanks around it aside. `toInt` rounds a fraction down.
std::optional<Int> toInt(std::string_view text);
std::optional<double> toDouble(std::string_view text);
/// A number in its shortest form, to 14 digits: 3, 2.5, never 3.0.
std::string number(double value);

} // namespace sortie::Strings
