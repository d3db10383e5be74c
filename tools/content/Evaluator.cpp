/*
 * Works out a parsed formula by walking its tree recursively. Calls are tried first as forms that
 * control their own operands, then as definitions, then as functions from applyFunction(). Rows
 * come from the Database, which makes a table when it is first needed, so working out one formula
 * can set off the making of other tables.
 */
#include "tools/content/Evaluator.h"

#include "tools/content/Database.h"
#include "tools/content/Functions.h"

#include <fmt/format.h>

namespace sortie::content {
namespace {

// Limits how deep definitions may nest, so that endless recursion ends in a Mistake.
constexpr int deepestDefinition = 200;

} // namespace

Datum Evaluator::evaluate(const Formula& formula) {
    switch (formula.kind) {
    case Formula::Kind::constant: return formula.constant;
    case Formula::Kind::name: return lookUp(formula.name);
    case Formula::Kind::call: return call(formula);
    case Formula::Kind::column: return readColumn(formula);
    case Formula::Kind::row: {
        const Id id = evaluate(formula.operands[0]).whole();
        const Records& records = _database.rows(formula.name);
        const auto found = records.find(id);
        // An unknown id gives nothing instead of a mistake, so a formula can test whether a row
        // exists. The Datum points into the map, whose nodes stay in place when rows are added.
        return found == records.end() ? Datum() : Datum(found->second);
    }
    case Formula::Kind::text: {
        std::string text;
        for (const Formula& piece : formula.operands) text += evaluate(piece).text();
        return text;
    }
    case Formula::Kind::range: break;
    }
    throw Mistake("a range is no value");
}

std::vector<Datum> Evaluator::enumerate(const std::vector<Formula>& items) {
    std::vector<Datum> turns;
    for (const Formula& item : items) {
        if (item.kind == Formula::Kind::range) {
            const Id last = evaluate(item.operands[1]).whole(), step = evaluate(item.operands[2]).whole();
            if (step < 1) throw Mistake("the step must be positive");
            // 1..10 step 4 gives 1, 5 and 9; a start beyond the end gives no turns.
            for (Id n = evaluate(item.operands[0]).whole(); n <= last; n += step)
                turns.emplace_back(static_cast<double>(n));
        } else if (item.kind == Formula::Kind::name && _database.sources().tables.contains(item.name)) {
            // Rows come in order of id. The table wins here even if a variable has the same name.
            for (const auto& [id, record] : _database.rows(item.name)) turns.emplace_back(record);
        } else {
            turns.push_back(evaluate(item));
        }
    }
    return turns;
}

Datum Evaluator::lookUp(const std::string& name) {
    // Searched from the back, so that an inner binding hides an outer one of the same name.
    for (auto variable = _variables.rbegin(); variable != _variables.rend(); ++variable)
        if (variable->first == name) return variable->second;
    if (const auto cell = _row ? _row(name) : std::nullopt) return *cell;
    const auto& definitions = _database.sources().definitions;
    // A bare name passes no arguments, so a definition with parameters throws here.
    if (const auto found = definitions.find(name); found != definitions.end())
        return callDefinition(name, found->second, {});
    throw Mistake("nothing is named " + name);
}

Datum Evaluator::readColumn(const Formula& formula) {
    const Formula& row = formula.operands[0];
    const Record* record = evaluate(row).record();
    if (!record) {
        // The id is worked out again just for the message, as in "item[7] is no row, so it has no
        // price".
        const std::string id = row.kind == Formula::Kind::row ? "[" + evaluate(row.operands[0]).text() + "]" : "";
        throw Mistake(fmt::format("{}{} is no row, so it has no {}", row.name, id, formula.name));
    }
    const auto column = record->table->findColumn(formula.name);
    if (!column) throw Mistake(fmt::format("table {} has no column {}", record->table->name, formula.name));
    return record->read(*column);
}

Datum Evaluator::call(const Formula& formula) {
    const std::vector<Formula>& operands = formula.operands;
    // A matching name with the wrong number of operands throws at once instead of falling through
    // to definitions and functions.
    const auto is = [&](std::string_view name, size_t count) {
        if (formula.name != name) return false;
        if (operands.size() != count) throw Mistake(fmt::format("{} takes {} arguments", name, count));
        return true;
    };
    // These decide for themselves which of their operands are worked out, and how often.
    if (is("and", 2)) return evaluate(operands[0]).truth() && evaluate(operands[1]).truth();
    if (is("or", 2)) return evaluate(operands[0]).truth() || evaluate(operands[1]).truth();
    // Only the chosen branch is worked out, which is what lets a definition that calls itself come
    // to an end.
    if (is("if", 3)) return evaluate(operands[evaluate(operands[0]).truth() ? 1 : 2]);
    if (is("list", 5)) return list(operands);
    if (is("sum", 4)) return sum(operands);
    if (is("nth", 2)) return nth(operands);
    if (is("count", 1)) return static_cast<double>(_database.rows(operands[0].name).size());
    // The choice wraps around: pick(4, a, b, c) has three choices, so index 4 comes back to a, and
    // 0 gives c.
    if (formula.name == "pick")
        return evaluate(operands[1 + wrappedIndex(evaluate(operands[0]).whole(), operands.size() - 1)]);

    std::vector<Datum> arguments;
    arguments.reserve(operands.size());
    for (const Formula& operand : operands) arguments.push_back(evaluate(operand));
    const auto& definitions = _database.sources().definitions;
    // Definitions are sought before the built-in functions and so hide those of the same name.
    if (const auto found = definitions.find(formula.name); found != definitions.end())
        return callDefinition(formula.name, found->second, std::move(arguments));
    return applyFunction(formula.name, arguments);
}

Datum Evaluator::callDefinition(const std::string& name, const Definition& definition, std::vector<Datum> arguments) {
    if (arguments.size() != definition.parameters.size())
        throw Mistake(fmt::format("{} takes {} arguments", name, definition.parameters.size()));
    if (_depth > deepestDefinition) throw Mistake(name + " calls itself without end");
    // A fresh evaluator has neither the caller's variables nor its row, so the body sees just its
    // parameters and other definitions. The depth must be handed on, or the limit would never be
    // reached.
    Evaluator inner(_database);
    inner._depth = _depth + 1;
    for (size_t at = 0; at < arguments.size(); ++at)
        inner._variables.emplace_back(definition.parameters[at], std::move(arguments[at]));
    return inner.evaluate(definition.body);
}

// The operands are a variable, its first and last value, and the formula to repeat: sum(n, 1, 3, n
// * n) gets the terms 1, 4 and 9. Both bounds are worked out before the variable is bound.
std::vector<Datum> Evaluator::terms(const std::vector<Formula>& operands) {
    std::vector<Datum> values;
    const Id last = evaluate(operands[2]).whole();
    for (Id n = evaluate(operands[1]).whole(); n <= last; ++n) {
        // Lives for one turn, and takes the variable away again even if the formula throws.
        const Binding binding(*this, operands[0].name, static_cast<double>(n));
        values.push_back(evaluate(operands[3]));
    }
    return values;
}

Datum Evaluator::list(const std::vector<Formula>& operands) {
    const std::string separator = evaluate(operands[4]).text();
    std::string joined;
    // Empty terms are dropped along with their separator, so "a", "" and "c" give "a, c" with ", "
    // between.
    for (const Datum& term : terms(operands))
        if (const std::string piece = term.text(); !piece.empty()) joined += (joined.empty() ? "" : separator) + piece;
    return joined;
}

Datum Evaluator::sum(const std::vector<Formula>& operands) {
    double total = 0;
    for (const Datum& term : terms(operands)) total += term.number();
    return total;
}

// Counts by position in order of id, not by id, and wraps: with rows 10, 20 and 30, n = 4 gives
// row 10.
Datum Evaluator::nth(const std::vector<Formula>& operands) {
    const Id n = evaluate(operands[1]).whole();
    const Records& records = _database.rows(operands[0].name);
    // Without this, wrappedIndex() would report a division by zero and not name the table.
    if (records.empty()) throw Mistake("table " + operands[0].name + " has no rows");
    return std::next(records.begin(), static_cast<std::ptrdiff_t>(wrappedIndex(n, records.size())))->second;
}

} // namespace sortie::content
