#pragma once

#include "engine/core/Value.h"

/// The player's preferences: keys and texts in one file. Numbers and flags are kept as text too, so whatever was
/// stored can be read back as any kind.
namespace sortie::Store {

/// Drops what is held and reads the file; a broken one is a diagnostic and reads as empty. Without a path, nothing
/// is ever written.
void open(const std::string& path = {});

bool has(std::string_view key);
std::string getText(std::string_view key, std::string_view fallback = {});
Int getInt(std::string_view key, Int fallback = 0);
double getDouble(std::string_view key, double fallback = 0);
bool getBool(std::string_view key, bool fallback = false);

/// Stores a text, number or flag; absent removes the key.
void set(std::string_view key, const Value& value);
/// Replaces the file, atomically, when something has changed. A file that cannot be written is one diagnostic, and
/// is tried again less and less often until it can.
void flush();

} // namespace sortie::Store
