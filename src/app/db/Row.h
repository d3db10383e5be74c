#pragma once

#include "engine/core/Value.h"

namespace sortie {

class Table;

/// A row's id as callers come by it: a number, its decimal text, or a `Value` holding either. Anything else is no id
/// and finds no row.
class RowId {
public:
    RowId(std::optional<Int> number) : _number(number) {}
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> RowId(T number) : _number(static_cast<Int>(number)) {}
    RowId(std::string_view text);
    RowId(const char* text) : RowId(std::string_view(text)) {}
    RowId(const std::string& text) : RowId(std::string_view(text)) {}
    RowId(const Value& value);

    /// The decimal forms of the parts side by side: 111, 2 and 0 make 11120.
    static RowId joined(std::initializer_list<RowId> parts);

    std::optional<Int> number() const { return _number; }

private:
    std::optional<Int> _number;
};

/// One row of a game-data table, or none. It is cheap to copy and stays valid for the whole run.
class Row {
public:
    Row() = default;

    explicit operator bool() const { return _table != nullptr; }
    /// 0 when there is no row.
    Int id() const;
    /// Absent for an empty cell, for a name that is no column and when there is no row.
    Value operator[](std::string_view column) const;
    /// The cell of a numbered column: `row.cell("code", 2)` is `row["code2"]`.
    Value cell(std::string_view stem, Int number) const;
    /// All cells as a map, for a caller that wants a copy to change.
    Value toValue() const;

    bool operator==(const Row&) const = default;

private:
    friend class Table;
    Row(const Table* table, std::size_t index) : _table(table), _index(index) {}

    const Table* _table = nullptr;
    std::size_t _index = 0;
};

/// Rows in ascending id order.
using Rows = std::vector<Row>;

} // namespace sortie
