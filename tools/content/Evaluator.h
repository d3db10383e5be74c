#pragma once

#include "tools/content/Formula.h"

#include <functional>

namespace sortie::content {

class Database;
struct Definition;

/// Works out formulas, with the variables and the row that they may name.
class Evaluator {
public:
    /// Gives a variable a value for as long as it lives.
    class Binding {
    public:
        Binding(Evaluator& evaluator, std::string name, Datum value) : _evaluator(evaluator) {
            _evaluator._variables.emplace_back(std::move(name), std::move(value));
        }
        Binding(const Binding&) = delete;
        ~Binding() { _evaluator._variables.pop_back(); }

    private:
        Evaluator& _evaluator;
    };

    /// Gives the cell of a name, or nothing if the row has none so named.
    using RowReader = std::function<std::optional<Datum>(const std::string& name)>;

    explicit Evaluator(Database& database) : _database(database) {}

    void setRow(RowReader row) { _row = std::move(row); }
    Datum evaluate(const Formula& formula);
    /// The turns of a `@for`: values, ranges and the rows of tables.
    std::vector<Datum> enumerate(const std::vector<Formula>& items);

private:
    Datum lookUp(const std::string& name);
    Datum readColumn(const Formula& formula);
    Datum call(const Formula& formula);
    Datum callDefinition(const std::string& name, const Definition& definition, std::vector<Datum> arguments);
    Datum list(const std::vector<Formula>& operands);
    Datum sum(const std::vector<Formula>& operands);
    Datum nth(const std::vector<Formula>& operands);
    std::vector<Datum> terms(const std::vector<Formula>& operands);

    Database& _database;
    std::vector<std::pair<std::string, Datum>> _variables;
    RowReader _row;
    int _depth = 0;
};

} // namespace sortie::content
