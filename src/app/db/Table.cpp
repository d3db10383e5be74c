/*
 * Parses tab-separated text with a header line into a Table and answers lookups on it.
 * Table::parse takes over the text, parseHeader records the columns, and parseRow and parseCell
 * fill one flat array of cells, in which a text is an offset into the kept text. Integers, ids
 * included, are XORed with the table's mask, so getDataById masks the id it seeks and stored
 * unmasks what it returns. Rows point back to their table, which must therefore outlive them.
 */
#include "app/db/Table.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <random>

namespace sortie {
namespace {

/// Not from the game's random source: a seeded run must not depend on which tables it happens to load.
Int freshMask() {
    // The distribution starts at 1, because a mask of 0 would leave the numbers as they are.
    std::random_device device;
    return std::uniform_int_distribution<Int>(1)(device);
}

char* findOrEnd(char* begin, char* end, char character) {
    void* found = std::memchr(begin, character, end - begin);
    return found ? static_cast<char*>(found) : end;
}

/// Resolves the escapes in place and returns the text's new end; nothing for an unknown escape.
char* unescape(char* begin, char* end) {
    char* written = findOrEnd(begin, end, '\\');
    // An escape is two characters read and one written, so writing cannot overtake reading.
    for (const char* next = written; next < end; ++written) {
        *written = *next++;
        if (*written != '\\') continue;
        // A backslash that ends the cell yields '\0' here and is refused, instead of reading into
        // the next cell.
        switch (next < end ? *next++ : '\0') {
        case 'n': *written = '\n'; break;
        case 't': *written = '\t'; break;
        case '\\': break;
        default: return nullptr;
        }
    }
    return written;
}

/// By hand, because most cells are integers and the library's routine is slow in an unoptimised build.
bool parseInteger(const char* begin, const char* end, Int& number) {
    // Eighteen digits fit a 64-bit integer, so the sum below cannot overflow. Longer numbers are
    // refused here, and parseCell then reads them as reals.
    constexpr std::ptrdiff_t mostDigits = 18;
    // Reads the first character unchecked, so the cell must not be empty; parseCell sees to that.
    const char* digit = *begin == '-' ? begin + 1 : begin;
    if (digit == end || end - digit > mostDigits) return false;
    Int magnitude = 0;
    for (; digit < end; ++digit) {
        if (*digit < '0' || *digit > '9') return false;
        magnitude = magnitude * 10 + (*digit - '0');
    }
    number = *begin == '-' ? -magnitude : magnitude;
    return true;
}

} // namespace

std::unique_ptr<Table> Table::parse(std::string text) {
    // The final newline serves as the end of the last line. This check also refuses an empty text,
    // for which the size() - 1 below would wrap.
    if (!text.ends_with('\n')) return nullptr;
    auto table = std::make_unique<Table>();
    // Moved before any pointer is taken, since moving a short string changes the address of its
    // characters.
    table->_text = std::move(text);
    table->_mask = freshMask();

    char* const begin = table->_text.data();
    char* const last = begin + table->_text.size() - 1;
    char* const headerEnd = findOrEnd(begin, last, '\n');
    if (!table->parseHeader({begin, headerEnd})) return nullptr;

    std::size_t rowCount = 0;
    for (char* lineEnd = headerEnd; lineEnd < last; lineEnd = findOrEnd(lineEnd + 1, last, '\n')) ++rowCount;
    table->_cells.resize(rowCount * table->_keys.size());
    table->_rows.reserve(rowCount);
    table->_rowByMaskedId.reserve(rowCount);
    for (char* lineEnd = headerEnd; lineEnd < last;) {
        char* const line = lineEnd + 1;
        lineEnd = findOrEnd(line, last, '\n');
        if (!table->parseRow(line, lineEnd)) return nullptr;
    }
    return table;
}

bool Table::parseHeader(std::string_view line) {
    // With <= a trailing tab still yields a last, empty name. It also makes the loop run at least
    // once, so front() below is valid.
    for (std::size_t start = 0; start <= line.size();) {
        const std::string_view name = line.substr(start, line.find('\t', start) - start);
        // The map's keys are views into _text, which must not be reallocated afterwards. Of two
        // columns with the same name, the first is kept.
        _columns.try_emplace(name, _keys.size());
        _keys.emplace_back(name);
        start += name.size() + 1;
    }
    _languages.resize(_keys.size());
    return _keys.front() == "id";
}

bool Table::parseRow(char* begin, char* end) {
    const std::size_t index = _rows.size(), width = _keys.size();
    Cell* const cells = &_cells[index * width];
    // A row may be shorter than the header, and its remaining cells stay absent; a longer one is
    // refused.
    for (std::size_t column = 0; begin <= end; ++column) {
        char* const cellEnd = findOrEnd(begin, end, '\t');
        if (column == width || !parseCell(begin, cellEnd, cells[column])) return false;
        begin = cellEnd + 1;
    }
    if (cells->kind != Value::Kind::integer) return false;
    // Ids are unmasked to compare them, because XOR does not preserve order. Requiring a strict
    // rise also rules out duplicates, and maxId relies on it.
    if (index > 0 && (cells->bits ^ _mask) <= ((cells - width)->bits ^ _mask)) return false;
    _rowByMaskedId.emplace(cells->bits, index);
    _rows.push_back({this, index});
    return true;
}

bool Table::parseCell(char* begin, char* end, Cell& cell) const {
    if (begin == end) return true;
    if (*begin == '"') {
        // Only an opening quote is expected. The text runs to the end of the cell, so a tab or
        // newline inside it must be escaped.
        const char* const textEnd = unescape(++begin, end);
        if (textEnd) cell = {Value::Kind::text, static_cast<std::uint32_t>(textEnd - begin), begin - _text.data()};
        return textEnd != nullptr;
    }
    if (parseInteger(begin, end, cell.bits)) {
        cell.kind = Value::Kind::integer;
        cell.bits ^= _mask;
        return true;
    }
    double real = 0;
    const auto [parsedEnd, error] = std::from_chars(begin, end, real);
    cell = {Value::Kind::real, 0, std::bit_cast<Int>(real)};
    // The whole cell must be consumed: 12.5 passes, 12.5x fails the table.
    return error == std::errc{} && parsedEnd == end;
}

void Table::localise(std::string_view column, const Table& language) {
    if (const auto position = findColumn(column)) _languages[*position] = &language;
}

Row Table::getDataById(RowId id) const {
    const auto number = id.number();
    const auto found = number ? _rowByMaskedId.find(*number ^ _mask) : _rowByMaskedId.end();
    return found == _rowByMaskedId.end() ? Row() : _rows[found->second];
}

Rows Table::getArrDataByField(std::string_view field, const Value& value) const {
    // Column 0 is the id, as parseHeader ensures. A table without columns has no rows either, so
    // the loop does not touch it.
    const std::size_t column = findColumn(field).value_or(0);
    Rows matches;
    for (const Row& row : _rows)
        if (stored(row._index, column) == value) matches.push_back(row);
    return matches;
}

std::optional<std::size_t> Table::findColumn(std::string_view name) const {
    const auto found = _columns.find(name);
    if (found == _columns.end()) return std::nullopt;
    return found->second;
}

Value Table::stored(std::size_t row, std::size_t column) const {
    const Cell& cell = _cells[row * _keys.size() + column];
    switch (cell.kind) {
    case Value::Kind::integer: return cell.bits ^ _mask;
    case Value::Kind::real: return std::bit_cast<double>(cell.bits);
    // A view into the table's own text, valid while the table lives.
    case Value::Kind::text: return std::string_view(_text.data() + cell.bits, cell.length);
    default: return {};
    }
}

Value Table::read(std::size_t row, std::size_t column) const {
    Value cell = stored(row, column);
    if (!_languages[column]) return cell;
    // An id without a text in the language table falls back to the stored cell.
    return _languages[column]->getDataById(cell)["content"].orElse(cell);
}

} // namespace sortie
