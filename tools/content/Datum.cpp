/*
 * Converts between the kinds of value that formulas yield. Texts are parsed when a number is
 * wanted and numbers are printed when a text is wanted, while a row does neither and ends in a
 * Mistake.
 */
#include "tools/content/Datum.h"

#include <cmath>

namespace sortie::content {

Datum Datum::guess(std::string_view text) {
    if (text.empty()) return {};
    if (const auto number = parseNumber(text)) return *number;
    return std::string(text);
}

const Record* Datum::record() const {
    const auto* record = std::get_if<const Record*>(&_value);
    return record ? *record : nullptr;
}

bool Datum::truth() const {
    if (isNumber()) return number() != 0;
    // The row is tested first because text() throws on one.
    return record() || !text().empty();
}

double Datum::number() const {
    if (isNumber()) return std::get<double>(_value);
    const std::string written = text();
    if (written.empty()) return 0;
    if (const auto number = parseNumber(written)) return *number;
    throw Mistake("'" + written + "' is not a number");
}

Id Datum::whole() const {
    const double value = number();
    // An infinity equals its own floor, so it needs a test of its own.
    if (!std::isfinite(value) || value != std::floor(value)) throw Mistake(text() + " is not a whole number");
    return static_cast<Id>(value);
}

std::string Datum::text() const {
    if (record()) throw Mistake("a row is used as a value; name one of its columns");
    if (isAbsent()) return {};
    return isNumber() ? formatNumber(std::get<double>(_value)) : std::get<std::string>(_value);
}

} // namespace sortie::content
