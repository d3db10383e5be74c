/*
 * Parses the text of formulas into trees of Formula nodes. Parser eats its text from the front,
 * and each level of binding strength asks the next tighter one for its operands, from "or" down to
 * single values. Operators become call nodes named by their sign, so they are worked out like
 * functions. Cells are first cut into literal text and braces, and the braces are then parsed as
 * formulas. Text that doesn't fit ends in a Mistake.
 */
#include "tools/content/Formula.h"

#include <fmt/format.h>

#include <cctype>

namespace sortie::content {
namespace {

using Kind = Formula::Kind;

Formula constant(Datum value) {
    return {Kind::constant, {}, {}, std::move(value)};
}

template <typename... Operands>
Formula operation(Kind kind, std::string_view name, Operands... operands) {
    // Operands keep the order they are passed in, which the evaluator relies on when it picks them
    // by index.
    Formula formula{kind, std::string(name), {}, {}};
    (formula.operands.push_back(std::move(operands)), ...);
    return formula;
}

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character));
}

bool isWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// Recursive descent over one formula, one function for each level of binding strength.
class Parser {
public:
    explicit Parser(std::string_view source) : _source(source), _rest(trim(source)) {}

    Formula formula() { return chain({"or"}, &Parser::conjunction); }

    Formula listItem() {
        Formula first = formula();
        if (!accept("..")) return first;
        Formula last = formula();
        // The step is stored even when it is left out, so a range has three operands: 2..8 becomes
        // 2, 8 and 1.
        return operation(Kind::range, "", std::move(first), std::move(last), accept("step") ? formula() : constant(1));
    }

    bool accept(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        // A word must end where the token ends, or "or" would match the start of "order".
        if (isWordCharacter(token.back()) && isWordCharacter(peek(token.size()))) return false;
        take(token.size());
        return true;
    }

    void expectEnd() const {
        if (!_rest.empty()) fail("the end");
    }

private:
    Formula conjunction() { return chain({"and"}, &Parser::negation); }
    // Binds looser than a comparison: not a == b means not (a == b).
    Formula negation() { return accept("not") ? operation(Kind::call, "not", negation()) : comparison(); }
    // Longer signs stand before their own beginnings; with "<" first, "<=" would be split and the
    // operand would start at "=".
    Formula comparison() { return chain({"==", "!=", "<=", ">=", "<", ">"}, &Parser::sum); }
    Formula sum() { return chain({"+", "-"}, &Parser::product); }
    Formula product() { return chain({"*", "/", "%"}, &Parser::power); }

    Formula power() {
        // A leading minus becomes a subtraction from 0 and takes in the whole power, so -2^2 is
        // -4.
        if (accept("-")) return operation(Kind::call, "-", constant(0), power());
        Formula base = primary();
        // Two dots are left alone, as they are the range sign that listItem() looks for.
        while (peek(0) == '.' && peek(1) != '.') {
            take(1);
            base = operation(Kind::column, word(), std::move(base));
        }
        // The right side is a power again, so 2^3^2 is 2^9, and 2^-1 needs no brackets.
        return accept("^") ? operation(Kind::call, "^", std::move(base), power()) : base;
    }

    // Groups from the left: 8 - 3 - 2 is (8 - 3) - 2.
    Formula chain(std::initializer_list<std::string_view> signs, Formula (Parser::*operand)()) {
        Formula left = (this->*operand)();
        for (auto sign = signs.begin(); sign != signs.end();) {
            if (accept(*sign)) {
                left = operation(Kind::call, *sign, std::move(left), (this->*operand)());
                // Starting over lets the signs mix in any order, as in a - b + c, and tries longer
                // signs first again.
                sign = signs.begin();
            } else {
                ++sign;
            }
        }
        return left;
    }

    Formula primary() {
        // Digits must be tested before names, because word() would accept them too.
        if (isDigit(peek(0))) return number();
        if (peek(0) == '\'') return quotedText();
        if (accept("(")) return closedBy(")");
        const std::string_view name = word();
        if (accept("[")) return operation(Kind::row, name, closedBy("]"));
        if (!accept("(")) return operation(Kind::name, name);
        Formula call = operation(Kind::call, name);
        // At least one argument is required; a definition without parameters is used by its bare
        // name.
        do call.operands.push_back(formula());
        while (accept(","));
        if (!accept(")")) fail(")");
        return call;
    }

    Formula closedBy(std::string_view bracket) {
        Formula inner = formula();
        if (!accept(bracket)) fail(bracket);
        return inner;
    }

    // A dot belongs to the number only if a digit follows, so 1..5 stops after the 1.
    Formula number() {
        size_t length = 0;
        while (isDigit(peek(length)) || (peek(length) == '.' && isDigit(peek(length + 1)))) ++length;
        return constant(Datum::guess(take(length)).number());
    }

    Formula quotedText() {
        // There is no escape sign, so a text can't contain a quote.
        const size_t close = _rest.find('\'', 1);
        if (close == std::string_view::npos) fail("a closed text");
        return constant(std::string(take(close + 1).substr(1, close - 1)));
    }

    std::string_view word() {
        size_t length = 0;
        while (isWordCharacter(peek(length))) ++length;
        if (length == 0) fail("a value");
        return take(length);
    }

    // Past the end this gives a character that no test matches, which ends the loops that scan
    // ahead.
    char peek(size_t offset) const { return offset < _rest.size() ? _rest[offset] : '\0'; }

    std::string_view take(size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        // Trimming here and in the constructor means that no parsing function has to skip spaces
        // itself.
        _rest = trim(_rest.substr(length));
        return taken;
    }

    [[noreturn]] void fail(std::string_view expected) const {
        throw Mistake(fmt::format("expected {} at '{}' in '{}'", expected, _rest, _source));
    }

    std::string_view _source;
    std::string_view _rest;
};

/// The brace that closes the one at `open`; braces within quoted texts don't count.
size_t closingBrace(std::string_view source, size_t open) {
    bool quoted = false;
    for (size_t at = open; at < source.size(); ++at) {
        if (source[at] == '\'') quoted = !quoted;
        // The first unquoted closing brace ends the formula; braces don't nest.
        if (source[at] == '}' && !quoted) return at;
    }
    throw Mistake(fmt::format("a brace is not closed in '{}'", source));
}

} // namespace

Formula Formula::parse(std::string_view source) {
    Parser parser(source);
    Formula formula = parser.formula();
    // Without this, "1 2" would pass as 1 and the rest would be lost.
    parser.expectEnd();
    return formula;
}

std::vector<Formula> Formula::parseList(std::string_view source) {
    Parser parser(source);
    std::vector<Formula> items;
    do items.push_back(parser.listItem());
    while (parser.accept(","));
    parser.expectEnd();
    return items;
}

// The result is of kind text even for a single formula, so working out a cell gives a text.
Formula Formula::parseCell(std::string_view source) {
    Formula cell = operation(Kind::text, "");
    const auto addLiteral = [&cell](std::string_view text) {
        // The qualifier is needed because the member named constant hides the function here.
        if (!text.empty()) cell.operands.push_back(content::constant(std::string(text)));
    };
    for (size_t open; (open = source.find('{')) != std::string_view::npos;) {
        const size_t close = closingBrace(source, open);
        const std::string_view inner = source.substr(open + 1, close - open - 1);
        // Braces around digits alone stay in the wording as they are: "Deals {0} for {2 * n}"
        // becomes the literals "Deals {0}" and " for ", then a formula.
        const bool isPlaceholder = isDigits(inner);
        addLiteral(source.substr(0, isPlaceholder ? close + 1 : open));
        if (!isPlaceholder) cell.operands.push_back(parse(inner));
        source.remove_prefix(close + 1);
    }
    addLiteral(source);
    return cell;
}

} // namespace sortie::content
