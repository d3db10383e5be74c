#pragma once

#include "engine/core/Value.h"

#include <vector>

namespace sortie {

/// An item reference: how rewards, prices and drops name an amount of something.
struct Goods {
    Int code = 0;
    Int type = 0; ///< A `TOOL_TYPE`; it says which table the code is a row of.
    Int num = 0;

    /// Reads a record {code, type, num}, or the text "code,type,num".
    static Goods from(const Value& recordOrText);
    /// Reads a list or map of records, or triples joined by ";", in their order. Empty pieces are left out.
    static std::vector<Goods> parseList(const Value& recordsOrText);
    /// Reads the slots `code1`, `type1`, `num1` to `num4` of a record, leaving out those without a code.
    static std::vector<Goods> fromSlots(const Value& record);

    Value toValue() const;
    /// A list of records {code, type, num}, as screens and replies pass goods on.
    static Value toList(const std::vector<Goods>& goods);
    bool operator==(const Goods&) const = default;
};

/// A drop text, "rounds|group,count,weight;...": so many times one entry is picked by its weight, and the entry rolls
/// its drop group `count` times. A text without exactly one bar drops nothing.
struct Drops {
    struct Entry {
        Int group = 0, count = 0, weight = 0;
    };
    Int rounds = 1;
    std::vector<Entry> entries;

    static Drops parse(const Value& text);
};

} // namespace sortie
