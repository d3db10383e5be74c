/*
 * Holds the preferences in memory as one map of texts, which open fills, set changes and flush
 * writes back whole. Changes wait for a flush, and those not yet flushed are lost when open is
 * called again.
 */
#include "engine/io/Store.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <utility>

namespace sortie::Store {
namespace {

/// A file that cannot be written (a full disk, a folder in its place) is tried again after twice as many flushes
/// each time, up to this many.
constexpr int longestWait = 1024;

std::string filePath;
Value entries;
bool changed = false;
int failures = 0;
int flushesToWait = 0;

} // namespace

void open(const std::string& path) {
    filePath = path;
    changed = false;
    failures = flushesToWait = 0;
    // A missing file reads as an empty map, so it gives no diagnostic.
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
    // A key that is there with any text but "true" is false, whatever the fallback.
    return has(key) ? entries[key] == "true" : fallback;
}

void set(std::string_view key, const Value& value) {
    Value text = value.optText();
    // An equal text leaves the file unmarked, so the next flush need not write.
    if (entries[key] == text) return;
    entries.set(key, std::move(text));
    changed = true;
}

void flush() {
    if (!changed || filePath.empty() || flushesToWait-- > 0) return;
    changed = !Files::writeAtomically(filePath, Json::pretty(entries));
    if (!changed) {
        if (std::exchange(failures, 0) > 0) Log::info("{}: written again", filePath);
        return;
    }
    if (failures++ == 0) diagnostic("{}: cannot be written; the old file stays, and writing is tried again", filePath);
    // The first failure skips 2 flushes, the second 4, and from the tenth on 1024. The inner limit
    // keeps the shift within an int.
    flushesToWait = std::min(1 << std::min(failures, 16), longestWait);
}

} // namespace sortie::Store
