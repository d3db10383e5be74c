#pragma once

#include "tools/content/Text.h"

#include <variant>

namespace sortie::content {

struct Record;

/// What a formula or a cell comes to: nothing, a number, a text or a row of some table.
class Datum {
public:
    Datum() = default;
    Datum(double number) : _value(number) {}
    Datum(std::string text) : _value(std::move(text)) {}
    Datum(const Record& record) : _value(&record) {}

    /// A number if the text reads as one, nothing if it is empty, else the text.
    static Datum guess(std::string_view text);

    bool isAbsent() const { return std::holds_alternative<std::monostate>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    const Record* record() const;

    bool truth() const;
    /// Nothing counts as 0; a text that is no number is a mistake.
    double number() const;
    Id whole() const;
    std::string text() const;

private:
    std::variant<std::monostate, double, std::string, const Record*> _value;
};

} // namespace sortie::content
