/*
 * Looks up a text by its id, then fills its numbered placeholders in a single pass.
 */
#include "app/lib/Text.h"

#include "app/db/SQL.h"

#include <fmt/core.h>

#include <map>

namespace sortie {

std::string L(const Value& id, const std::vector<Value>& args) {
    return fillPlaceholders(id.isNumber() ? SQL::getUI(id.toInt()) : id.text(), args);
}

std::string F(const Value& id, const std::vector<Value>& args) {
    return fillPlaceholders(SQL::F(id), args);
}

std::string fillPlaceholders(std::string_view text, const std::vector<Value>& args) {
    // Keyed by place in the text, so arguments are filled from left to right whatever their
    // numbers: "{2} of {1}" with 5 and 3 gives "3 of 5".
    std::map<size_t, const Value*> argumentAt;
    for (size_t index = 0; index < args.size(); ++index) {
        // Doubled braces are literal ones, so index 0 searches for "{1}".
        const size_t at = text.find(fmt::format("{{{}}}", index + 1));
        if (at != text.npos) argumentAt[at] = &args[index];
    }
    std::string filled;
    size_t from = 0;
    for (const auto& [at, argument] : argumentAt) {
        filled.append(text.substr(from, at - from)).append(argument->toText());
        from = text.find('}', at) + 1;
    }
    return filled.append(text.substr(from));
}

} // namespace sortie
