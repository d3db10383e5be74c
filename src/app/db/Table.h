#pragma once

#include "app/db/Row.h"

#include <memory>
#include <unordered_map>

namespace sortie {

/// One read-only game-data table. Walking it gives its rows in ascending id order.
///
/// Whole numbers are held under a mask that changes with every run, so that a memory editor does not find them.
class Table {
public:
    /// A table without columns or rows.
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// Reads the built format (docs/tables.md); nothing if the text is malformed.
    static std::unique_ptr<Table> parse(std::string text);
    /// Makes a column of language ids read as their texts. `language` must outlive this table.
    void localise(std::string_view column, const Table& language);

    const std::vector<std::string>& keys() const { return _keys; }
    Int count() const { return static_cast<Int>(_rows.size()); }
    /// 0 for a table without rows.
    Int maxId() const { return _rows.empty() ? 0 : _rows.back().id(); }

    Row getDataById(RowId id) const;
    /// The rows whose cell equals the value in kind and value: 5 is not "5", and a localised column holds its language
    /// ids. A name that is no column means the id.
    Rows getArrDataByField(std::string_view field, const Value& value) const;
    /// A list of the caller's own, to sort or thin out.
    Rows getAllData() const { return _rows; }

    Rows::const_iterator begin() const { return _rows.begin(); }
    Rows::const_iterator end() const { return _rows.end(); }

private:
    friend class Row;

    struct Cell {
        Value::Kind kind = Value::Kind::absent;
        /// Of a text, whose offset in `_text` is in `bits`; otherwise `bits` is the masked integer or the double.
        std::uint32_t length = 0;
        Int bits = 0;
    };

    bool parseHeader(std::string_view line);
    bool parseRow(char* begin, char* end);
    bool parseCell(char* begin, char* end, Cell& cell) const;
    std::optional<std::size_t> findColumn(std::string_view name) const;
    Value stored(std::size_t row, std::size_t column) const;
    Value read(std::size_t row, std::size_t column) const;

    std::string _text;
    Int _mask = 0;
    std::vector<std::string> _keys;
    std::unordered_map<std::string_view, std::size_t> _columns;
    /// For each column the language table that it is read through, if any.
    std::vector<const Table*> _languages;
    std::vector<Cell> _cells;
    Rows _rows;
    std::unordered_map<Int, std::size_t> _rowByMaskedId;
};

} // namespace sortie
