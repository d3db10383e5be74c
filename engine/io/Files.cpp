/*
 * Finds resources by name in an ordered list of folders, where an earlier folder hides the same
 * name in a later one, and reads and writes plain files. `find` remembers hits and misses in
 * `foundPaths`; the checked reads try the files afresh and store the one that passed there.
 * Changing the folders clears that map. Without folders, as before `init`, lookups find nothing.
 */
#include "engine/io/Files.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>

namespace sortie::Files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string writable;
std::vector<std::string> folders;
std::map<std::string, std::optional<std::string>, std::less<>> foundPaths;
std::function<void(const std::string&)> unreadableHandler;

std::string withSlash(std::string folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string defaultUserFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return withSlash(data) + "sortie";
    const char* home = std::getenv("HOME");
    return withSlash(home ? home : ".") + ".local/share/sortie";
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

void init(const std::string& userFolder) {
    writable = withSlash(userFolder.empty() ? defaultUserFolder() : userFolder);
    std::error_code error;
    fs::create_directories(writable, error);
    if (error) diagnostic("cannot make the folder {}: {}", writable, error.message());
    setSearchPaths({programFolder() + "res/"});
}

std::string programFolder() {
    std::error_code ignored;
    return withSlash(fs::read_symlink("/proc/self/exe", ignored).parent_path());
}

const std::string& writableFolder() {
    return writable;
}

const std::vector<std::string>& searchPaths() {
    return folders;
}

void setSearchPaths(std::vector<std::string> replacement) {
    folders.clear();
    // Needed for an empty replacement, when `addSearchPath` doesn't run and clear the map.
    purgeCache();
    for (std::string& folder : replacement) addSearchPath(std::move(folder));
}

void addSearchPath(std::string folder, bool inFront) {
    folder = withSlash(std::move(folder));
    // Adding a known folder moves it: with `a/` and `b/`, adding `b` in front gives `b/`, `a/`.
    // The slash goes on first so that both spellings match.
    std::erase(folders, folder);
    folders.insert(inFront ? folders.begin() : folders.end(), std::move(folder));
    purgeCache();
}

void purgeCache() {
    foundPaths.clear();
}

bool isSafeName(std::string_view name) {
    // The length 2 is spelled out because the set includes a null character, which would otherwise
    // end the literal.
    if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    // Whole steps are compared, so `a..b/c` passes and `a/../b` doesn't.
    return std::ranges::count(Strings::split(name, "/"), "..") == 0;
}

std::optional<std::string> find(std::string_view name) {
    if (const auto known = foundPaths.find(name); known != foundPaths.end()) return known->second;
    if (!isSafeName(name)) return std::nullopt;
    // Inserts an empty entry at once, so a miss is remembered too, and a file added later can stay
    // unseen until `purgeCache`.
    auto& path = foundPaths[std::string(name)];
    for (const std::string& folder : folders)
        if (std::string candidate = folder + std::string(name); isFile(candidate)) return path = std::move(candidate);
    return std::nullopt;
}

bool exists(std::string_view name) {
    return find(name).has_value();
}

std::optional<std::string> read(std::string_view name) {
    const auto path = find(name);
    return path ? readPath(*path) : std::nullopt;
}

std::optional<std::string> readChecked(std::string_view name, const ContentCheck& check) {
    std::optional<std::string> content;
    const auto path = findChecked(name, [&](const std::string& candidate) -> std::optional<std::string> {
        content = readPath(candidate);
        return content ? check(candidate, *content) : fmt::format("{}: cannot be read", candidate);
    });
    // `content` may hold the text of a rejected file, so the path decides.
    return path ? content : std::nullopt;
}

std::optional<std::string> findChecked(std::string_view name, const PathCheck& check) {
    if (!isSafeName(name)) return std::nullopt;
    // Walks a copy, as the handler that `reportUnreadable` calls may change the search paths.
    for (const std::string& folder : std::vector(folders)) {
        std::string path = folder + std::string(name);
        if (!isFile(path)) continue;
        const auto problem = check(path);
        // Replaces what `find` had stored, so later lookups skip a broken file in an earlier
        // folder.
        if (!problem) return foundPaths[std::string(name)] = std::move(path);
        diagnostic("{}", *problem);
        reportUnreadable(path);
    }
    return std::nullopt;
}

void onUnreadable(std::function<void(const std::string& path)> handler) {
    unreadableHandler = std::move(handler);
}

void reportUnreadable(const std::string& path) {
    if (unreadableHandler) unreadableHandler(path);
}

Value readJson(std::string_view name) {
    Value value;
    const auto text =
        readChecked(name, [&value](const std::string& path, std::string_view content) -> std::optional<std::string> {
            std::string error;
            auto parsed = Json::parse(content, &error);
            if (!parsed) return fmt::format("{}: {}", path, error);
            value = std::move(*parsed);
            return std::nullopt;
        });
    // A file that failed its check has had its diagnostic already; `exists` tells that case from a
    // missing one.
    if (!text && !exists(name)) diagnostic("{}: no such file", name);
    return value;
}

std::vector<std::string> list(std::string_view folder) {
    if (!isSafeName(folder)) return {};
    std::set<std::string> names;
    for (const std::string& root : folders) {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(root + std::string(folder), ignored))
            if (entry.is_regular_file(ignored)) names.insert(entry.path().filename());
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> readPath(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    // An empty file reads as an empty string, since 0 bytes were asked for and 0 came; a short
    // read counts as failure.
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

bool writeAtomically(const std::string& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The draft lies in the same folder, so `rename` stays within one file system and can replace
    // the target in one step. The process id keeps two processes from sharing a draft.
    const std::string draft = fmt::format("{}.{}.part", path, getpid());
    const File file(std::fopen(draft.c_str(), "wb"));
    // `fwrite` returns 0 for an empty block, hence the separate test. The data must reach the disk
    // before the rename, or a crash could leave the new name on incomplete content.
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    fs::remove(draft, error);
    return false;
}

} // namespace sortie::Files
