#pragma once

#include "engine/core/Value.h"

#include <map>
#include <vector>

// From the server's values to typed state. A record type has a `static Record from(const Value&)`.
namespace sortie {

/// The members of a list or map, in their order.
template <class Record>
std::vector<Record> readRecords(const Value& records) {
    std::vector<Record> result;
    for (const Value& record : records) result.push_back(Record::from(record));
    return result;
}

/// The members of a map whose keys are numbers, or of a list by position from 1.
template <class Record>
std::map<Int, Record> readByNumber(const Value& records) {
    std::map<Int, Record> result;
    for (const auto& [key, record] : records.entries()) result[key.toInt()] = Record::from(record);
    return result;
}

/// Copies a number; it stays as it was when the field holds none.
inline void take(Int& number, const Value& field) {
    number = field.toInt(number);
}

} // namespace sortie
