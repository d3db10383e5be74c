#include "engine/io/Store.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace sortie::Store {
namespace {

std::string filePath;
Value entries;
bool changed = false;

} // namespace

void open(const std::string& path) {
    filePath = path;
    changed = false;
    entries = Json::decode(Files::readPath(path).value_or("{}"));
    if (entries.isMap()) return;
    diagnostic("{}: not a preferences file; starting with none", path);
    entries = Value::map();
}

bool has(std::string_view key) {
    return entries.has(key);
}

std::string getText(std::string_view key, std::string_view fallback) {
    return entries[key].toText(fallback);
}

Int getInt(std::string_view key, Int fallback) {
    return entries[key].toInt(fallback);
}

double getDouble(std::string_view key, double fallback) {
    return entries[key].toDouble(fallback);
}

bool getBool(std::string_view key, bool fallback) {
    return has(key) ? entries[key] == "true" : fallback;
}

void set(std::string_view key, const Value& value) {
    Value text = value.optText();
    if (entries[key] == text) return;
    entries.set(key, std::move(text));
    changed = true;
}

void flush() {
    if (!changed || filePath.empty()) return;
    changed = !Files::writeAtomically(filePath, Json::pretty(entries));
    if (changed) diagnostic("{}: cannot be written", filePath);
}

} // namespace sortie::Store
