/*
 * Holds the functions and operators that formulas can call, in a table from name or sign to
 * argument counts and code. applyFunction() finds the entry, checks the number of arguments and
 * passes on values that are already worked out, so the functions index their arguments without
 * checks of their own. Forms that leave operands unevaluated, such as "if", are handled by the
 * Evaluator instead.
 */
#include "tools/content/Functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace sortie::content {
namespace {

using Arguments = const std::vector<Datum>&;

/// A function that formulas in tables may call, and how many arguments it takes.
struct Function {
    // Both limits are inclusive.
    size_t fewestArguments;
    size_t mostArguments;
    std::function<Datum(Arguments)> apply;
};

// No argument list can be longer, so this stands for no upper limit.
constexpr size_t any = SIZE_MAX;

// The exact pointer type picks the double version out of overloaded functions such as std::floor.
Function unary(double (*operation)(double)) {
    return {1, 1, [operation](Arguments values) { return operation(values[0].number()); }};
}

template <typename Operation>
Function binary(Operation operation) {
    // The cast turns the truth of a comparison into 1 or 0.
    return {2, 2, [operation](Arguments values) {
                return static_cast<double>(operation(values[0].number(), values[1].number()));
            }};
}

Datum add(Arguments values) {
    // One text is enough to make this a joining: '1' + 2 gives "12", while 1 + 2 gives 3.
    if (values[0].isText() || values[1].isText()) return values[0].text() + values[1].text();
    return values[0].number() + values[1].number();
}

double divide(double dividend, double divisor) {
    // Floating-point division would carry on with an infinity or NaN instead of stopping.
    if (divisor == 0) throw Mistake("division by zero");
    return dividend / divisor;
}

// Takes the sign of the divisor, unlike std::fmod: -1 % 3 is 2. wrappedIndex() depends on this for
// numbers below 1.
double modulo(double dividend, double divisor) {
    return dividend - divisor * std::floor(divide(dividend, divisor));
}

Datum roundTo(Arguments values) {
    const double step = values.size() > 1 ? values[1].number() : 1;
    // Rounding 37 to steps of 5 turns 7.4 into 7 and gives 35. Halves go away from zero, and a
    // step of 0 throws in divide().
    return std::round(divide(values[0].number(), step)) * step;
}

void requirePoints(Arguments values) {
    // One value plus whole pairs makes an odd count; the minimum of three in the table ensures at
    // least one pair.
    if (values.size() % 2 == 0) throw Mistake("expected a value followed by pairs of threshold and result");
}

// Interpolates between points whose thresholds must ascend: curve(15, 10, 100, 20, 200) lies
// halfway from 10 to 20 and gives 150. Outside the points the first or last result holds.
Datum curve(Arguments values) {
    requirePoints(values);
    const double x = values[0].number();
    if (x <= values[1].number()) return values[2];
    for (size_t at = 3; at < values.size(); at += 2) {
        const double left = values[at - 2].number(), right = values[at].number();
        // The earlier tests have shown that x is above left, so right is above left too and the
        // divisor can't be 0.
        if (x <= right) return std::lerp(values[at - 1].number(), values[at + 1].number(), (x - left) / (right - left));
    }
    return values.back();
}

Datum steps(Arguments values) {
    requirePoints(values);
    // Index of the last threshold reached, with its result right after it. The first threshold is
    // never compared, so smaller values get its result too: steps(25, 0, 'a', 10, 'b', 30, 'c')
    // stops at 10 and gives 'b'.
    size_t reached = 1;
    while (reached + 2 < values.size() && values[0].number() >= values[reached + 2].number()) reached += 2;
    return values[reached + 1];
}

std::string concatenate(Arguments values, std::string_view separator) {
    std::string joined;
    // The separator also follows the last value. In noise() it keeps the arguments 1, 23 apart
    // from 12, 3.
    for (const Datum& value : values) joined.append(value.text()).append(separator);
    return joined;
}

Datum field(Arguments values) {
    const std::string text = values[0].text();
    const auto pieces = split(text, values[1].text());
    const Id n = values[2].whole();
    // Pieces count from 1, and a number outside them gives nothing instead of a mistake.
    return n >= 1 && n <= std::ssize(pieces) ? Datum::guess(pieces[n - 1]) : Datum();
}

/// FNV-1a with a final mix, so that the result is the same on every machine.
Datum noise(Arguments values) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : concatenate(values, ",")) hash = (hash ^ byte) * 0x100000001b3;
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    constexpr int mantissaBits = 53;
    // Keeps the top 53 bits, which a double holds exactly, and scales them to at least 0 and below
    // 1.
    return std::ldexp(static_cast<double>(hash >> (64 - mantissaBits)), -mantissaBits);
}

Datum roman(Arguments values) {
    constexpr std::pair<Id, const char*> numerals[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"},
                                                       {9, "IX"},  {5, "V"},   {4, "IV"}, {1, "I"}};
    std::string text;
    Id rest = values[0].whole();
    // Needs the numerals in falling order, with pairs such as IV among them: 14 takes X, then IV.
    // Zero and negative numbers give an empty text.
    for (const auto& [worth, numeral] : numerals)
        for (; rest >= worth; rest -= worth) text += numeral;
    return text;
}

Datum lower(Arguments values) {
    std::string text = values[0].text();
    // Without the inner cast, a negative char would be undefined behaviour in std::tolower.
    for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return text;
}

// Equality compares texts, so the number 1 equals the text '1', and nothing equals an empty text.
// The result of join is read anew, so joining 1 and 2 gives the number 12.
const std::unordered_map<std::string, Function> functions = {
    {"+", {2, 2, add}},
    {"-", binary(std::minus{})},
    {"*", binary(std::multiplies{})},
    {"/", binary(divide)},
    {"%", binary(modulo)},
    {"^", binary([](double base, double exponent) { return std::pow(base, exponent); })},
    {"<", binary(std::less{})},
    {"<=", binary(std::less_equal{})},
    {">", binary(std::greater{})},
    {">=", binary(std::greater_equal{})},
    {"==", {2, 2, [](Arguments values) { return Datum(values[0].text() == values[1].text()); }}},
    {"!=", {2, 2, [](Arguments values) { return Datum(values[0].text() != values[1].text()); }}},
    {"not", {1, 1, [](Arguments values) { return Datum(!values[0].truth()); }}},
    {"floor", unary(std::floor)},
    {"ceil", unary(std::ceil)},
    {"abs", unary(std::fabs)},
    {"round", {1, 2, roundTo}},
    {"min", {1, any, [](Arguments values) { return std::ranges::min(values, {}, &Datum::number); }}},
    {"max", {1, any, [](Arguments values) { return std::ranges::max(values, {}, &Datum::number); }}},
    {"curve", {3, any, curve}},
    {"steps", {3, any, steps}},
    {"join", {1, any, [](Arguments values) { return Datum::guess(concatenate(values, "")); }}},
    {"field", {3, 3, field}},
    {"noise", {1, any, noise}},
    {"roman", {1, 1, roman}},
    {"pad", {2, 2, [](Arguments values) { return fmt::format("{:0{}}", values[0].whole(), values[1].whole()); }}},
    {"lower", {1, 1, lower}},
};

} // namespace

Datum applyFunction(const std::string& name, const std::vector<Datum>& arguments) {
    const auto found = functions.find(name);
    if (found == functions.end()) throw Mistake("there is no function " + name);
    const Function& function = found->second;
    if (arguments.size() < function.fewestArguments || arguments.size() > function.mostArguments)
        throw Mistake(fmt::format("{} does not take {} arguments", name, arguments.size()));
    return function.apply(arguments);
}

// Turns a number counted from 1 into an index: with a count of 3, both 1 and 4 give 0, and 0 gives
// 2. A count of 0 throws.
size_t wrappedIndex(Id n, size_t count) {
    return static_cast<size_t>(modulo(static_cast<double>(n - 1), static_cast<double>(count)));
}

} // namespace sortie::content
