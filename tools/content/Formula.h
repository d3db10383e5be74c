#pragma once

#include "tools/content/Datum.h"

namespace sortie::content {

/// A parsed formula: a tree of operations.
struct Formula {
    enum class Kind {
        constant,
        name,
        /// A function, or an operator under its sign.
        call,
        /// `name[operand]`
        row,
        /// `operand.name`
        column,
        /// From, to and step; only in the list of a `@for`.
        range,
        /// The operands' texts side by side.
        text,
    };

    Kind kind = Kind::constant;
    std::string name;
    std::vector<Formula> operands;
    Datum constant;

    static Formula parse(std::string_view source);
    /// Formulas and ranges joined by commas.
    static std::vector<Formula> parseList(std::string_view source);
    /// A cell: literal text with formulas in braces.
    static Formula parseCell(std::string_view source);
};

} // namespace sortie::content
