/*
 * Turns ids of several forms into one number, and reads cells through a row's table and index; a
 * miss gives 0 or an empty value.
 */
#include "app/db/Row.h"

#include "app/db/Table.h"

#include <charconv>

namespace sortie {

RowId::RowId(std::string_view text) {
    Int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // Only text that comes back unchanged counts: `42` does, but `042`, `42x`, the empty text and
    // a number out of range do not.
    if (std::to_string(number) == text) _number = number;
}

RowId::RowId(const Value& value) {
    _number = value.kind() == Value::Kind::integer ? value.optInt() : RowId(value.toText())._number;
}

RowId RowId::joined(std::initializer_list<RowId> parts) {
    std::string digits;
    for (const RowId& part : parts) {
        // One part without a number spoils the whole id; skipping it could find some other row.
        if (!part._number) return part;
        digits += std::to_string(*part._number);
    }
    return digits;
}

Int Row::id() const {
    return _table ? _table->read(_index, 0).toInt() : 0;
}

Value Row::operator[](std::string_view column) const {
    const auto position = _table ? _table->findColumn(column) : std::nullopt;
    return position ? _table->read(_index, *position) : Value();
}

Value Row::cell(std::string_view stem, Int number) const {
    return (*this)[std::string(stem) + std::to_string(number)];
}

Value Row::toValue() const {
    if (!_table) return {};
    Value cells = Value::map();
    for (const std::string& column : _table->keys()) cells.set(column, (*this)[column]);
    return cells;
}

} // namespace sortie
