/*
 * Keeps the deployment settings in one value, read from the shipped file on first use. Overlays
 * and look-ups both go through `settings()`, so an overlay lands on the defaults whichever call
 * comes first.
 */
#include "app/sdk/Deployment.h"

#include "app/sdk/StateRegistry.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace sortie::Deployment {
namespace {

Value current;
const StateEntry entry{"Deployment", current, StateScope::run};

// Read from beside the program, not through the search paths: a hot update must not replace the key that vouches for
// it.
Value& settings() {
    // A missing file counts as an empty map, which is no longer absent, so it is not read again.
    if (current.isAbsent())
        current = Json::decode(Files::readPath(Files::programFolder() + "res/settings.json").value_or("{}"));
    return current;
}

// Laying `{"a":{"y":3}}` over `{"a":{"x":1,"y":2}}` keeps `x` at 1 and sets `y` to 3. Values that
// are not maps, lists included, replace the old ones whole.
void mergeInto(Value& target, const Value& values) {
    for (const auto& [key, value] : values.entries()) {
        if (value.kind() == Value::Kind::map && target.has(key.text()))
            mergeInto(target.edit(key.text()), value);
        else
            target.set(key.text(), value);
    }
}

} // namespace

std::optional<std::string> loadFile(const std::string& path) {
    const auto text = Files::readPath(path);
    if (!text) return path + ": cannot be read";
    // Stays as the message when the text parses but its top level is not an object.
    std::string error = "not a JSON object";
    const auto values = Json::parse(*text, &error);
    if (!values || !values->isMap()) return path + ": " + error;
    overlay(*values);
    return std::nullopt;
}

void overlay(const Value& values) {
    mergeInto(settings(), values);
}

const Value& setting(std::string_view name) {
    return settings()[name];
}

} // namespace sortie::Deployment
