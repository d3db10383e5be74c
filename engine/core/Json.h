#pragma once

#include "engine/core/Value.h"

#include <iosfwd>

/// JSON texts to `Value`s and back.
namespace sortie::Json {

/// Reads a JSON text. Malformed or too deeply nested input gives nothing, and the reason in `error`. A byte that is
/// not UTF-8 reads as U+FFFD, and a number beyond plus or minus 2^61 as that bound.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
/// Like `parse`, but bad input reads as absent.
Value decode(std::string_view text);
/// One line without blanks. Whole numbers never get a fraction or an exponent.
std::string encode(const Value& value);
/// Indented, for files that people read.
std::string pretty(const Value& value);

} // namespace sortie::Json

namespace sortie {

/// Prints a value as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace sortie
