#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Resources by name through the search paths, and plain files by path.
namespace sortie::Files {

/// Puts the shipped `res/` beside the program on the search path (and nothing else) and makes the writable folder,
/// which is the user's data folder when none is given.
void init(const std::string& userFolder = {});

/// All folders end in "/".
std::string programFolder();
const std::string& writableFolder();
const std::vector<std::string>& searchPaths();
void setSearchPaths(std::vector<std::string> folders);
void addSearchPath(std::string folder, bool inFront = false);
/// Forgets where resources were found, after files have come or gone.
void purgeCache();

/// False for an empty or absolute name and for one with a ".." step: such a name never loads anything.
bool isSafeName(std::string_view name);
/// The path of the first file of that name on the search paths.
std::optional<std::string> find(std::string_view name);
bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);
/// What is wrong with a file's content, as a diagnostic that names the path, or nothing.
using ContentCheck = std::function<std::optional<std::string>(const std::string& path, std::string_view content)>;
/// Reads the first file of that name on the search paths that passes the check. Each one that fails it is a
/// diagnostic and is handed to the handler of `onUnreadable` before the next one is tried.
std::optional<std::string> readChecked(std::string_view name, const ContentCheck& check);
/// What is wrong with a file, as a diagnostic that names the path, or nothing; for what is read by path.
using PathCheck = std::function<std::optional<std::string>(const std::string& path)>;
/// The path of the first file of that name on the search paths that passes the check, each one that fails handled as
/// by `readChecked`.
std::optional<std::string> findChecked(std::string_view name, const PathCheck& check);
/// Told the path of each file that failed its check: an update may drop itself so that the file below it is used.
void onUnreadable(std::function<void(const std::string& path)> handler);
/// Hands the handler of `onUnreadable` a file found broken only once it was read whole, after it had passed its check.
void reportUnreadable(const std::string& path);
/// A missing or malformed file is a diagnostic and reads as absent.
Value readJson(std::string_view name);
/// The names of the files directly in a resource folder, over all search paths, sorted.
std::vector<std::string> list(std::string_view folder);

std::optional<std::string> readPath(const std::string& path);
/// Writes a file, and the folders above it, so that a crash at any moment leaves the old content or the new.
bool writeAtomically(const std::string& path, std::string_view content);

} // namespace sortie::Files
