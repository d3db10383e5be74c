#include "engine/io/Package.h"

#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"

#include <sodium.h>
#include <zip.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <stdexcept>

namespace sortie {
namespace {

namespace fs = std::filesystem;

Package::FreeSpaceQuery freeSpaceQuery;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string entryName(zip* archive, std::size_t index) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? name : "";
}

zip_uint64_t declaredSize(zip* archive, std::size_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw std::runtime_error(entryName(archive, index) + " has no size");
    return stat.size;
}

/// Streams an entry into a file beside its place, never holding more than a buffer of it, and never more bytes than
/// the archive declares for it; then moves the file in.
void unpackEntry(zip* archive, std::size_t index, const fs::path& target, const Package::Limits& limits) {
    const std::string name = entryName(archive, index);
    const zip_uint64_t size = declaredSize(archive, index);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) throw std::runtime_error(name + " is damaged");

    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // The disk may have filled since the package was opened.
    Package::ensureRoom(target.parent_path(), size, limits);
    const fs::path draft = target.string() + ".part";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    char buffer[16384];
    zip_uint64_t written = 0;
    zip_int64_t count = 0;
    while (file && (count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
        written += count;
        if (written > size) throw std::runtime_error(name + " is longer than it says");
        file.write(buffer, count);
    }
    file.close();
    if (count < 0) throw std::runtime_error(name + " is damaged");
    if (!file) throw std::runtime_error(name + " cannot be written");
    fs::rename(draft, target); // throws when it cannot be done
}

/// Where a move below a work folder keeps its pieces.
struct MoveFolders {
    explicit MoveFolders(const std::string& work)
        : staged(fs::path(work) / "files"), aside(fs::path(work) / "aside"), journal(fs::path(work) / "moving") {}
    fs::path staged, aside, journal;
};

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Removes the folders above a file that are left empty, up to the root and the root too.
void removeEmptyFolders(fs::path folder, const fs::path& root) {
    std::error_code error;
    while (folder.string().size() >= root.string().size() && fs::is_empty(folder, error) && !error) {
        fs::remove(folder, error);
        if (folder == root) break;
        folder = folder.parent_path();
    }
}

} // namespace

void Package::moveInto(const std::string& work, const std::string& target, std::string_view mark) {
    const MoveFolders folders(work);
    std::vector<fs::path> names;
    if (fs::exists(folders.staged))
        for (const auto& entry : fs::recursive_directory_iterator(folders.staged))
            if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folders.staged));
    std::ranges::sort(names);
    Value journal{{"mark", std::string(mark)}, {"files", Value::list()}};
    for (const fs::path& name : names) journal.edit("files").push(name.generic_string());
    if (!Files::writeAtomically(folders.journal.string(), Json::encode(journal)))
        throw std::runtime_error("the list of the files to move cannot be written");

    try {
        for (const fs::path& name : names) {
            const fs::path place = target / name;
            if (isThere(place) && !fs::is_regular_file(fs::symlink_status(place)))
                throw std::runtime_error(place.string() + " is in the way");
            fs::create_directories(place.parent_path());
            if (isThere(place)) {
                fs::create_directories((folders.aside / name).parent_path());
                fs::rename(place, folders.aside / name);
            }
            fs::rename(folders.staged / name, place);
        }
    } catch (...) {
        moveBack(work, target);
        throw;
    }
    fs::remove_all(folders.staged);
}

std::optional<std::string> Package::unsettledMove(const std::string& work) {
    const auto journal = Files::readPath(MoveFolders(work).journal.string());
    if (!journal) return std::nullopt;
    return Json::decode(*journal)["mark"].toText();
}

void Package::keepMove(const std::string& work) {
    const MoveFolders folders(work);
    std::error_code ignored;
    fs::remove(folders.journal, ignored);
    fs::remove_all(folders.aside, ignored);
}

// Each file goes back to the staged folder before what it replaced comes back, so that a second run after a crash
// finds every file either staged or put back, and does the same.
void Package::moveBack(const std::string& work, const std::string& target) {
    const MoveFolders folders(work);
    const auto journal = Files::readPath(folders.journal.string());
    if (!journal) return;
    std::vector<fs::path> names;
    for (const Value& name : Json::decode(*journal)["files"]) names.emplace_back(name.toText());
    for (const fs::path& name : names | std::views::reverse) {
        const fs::path place = target / name;
        if (!isThere(folders.staged / name) && isThere(place)) {
            fs::create_directories((folders.staged / name).parent_path());
            fs::rename(place, folders.staged / name);
        }
        if (isThere(folders.aside / name)) fs::rename(folders.aside / name, place);
        removeEmptyFolders(place.parent_path(), target);
    }
    fs::remove(folders.journal);
    fs::remove_all(folders.aside);
    fs::remove_all(folders.staged);
}

void Package::ensureRoom(const std::string& folder, std::uintmax_t bytes, const Limits& limits) {
    const std::uintmax_t available = freeBytes(folder);
    if (available < limits.freeMarginBytes || available - limits.freeMarginBytes < bytes)
        throw std::runtime_error(
            fmt::format("{} bytes would leave less than {} of the {} free", bytes, limits.freeMarginBytes, available));
}

std::uintmax_t Package::freeBytes(const std::string& folder) {
    return freeSpaceQuery ? freeSpaceQuery(folder) : fs::space(folder).available;
}

void Package::setFreeSpaceQuery(FreeSpaceQuery query) {
    freeSpaceQuery = std::move(query);
}

bool Package::isSigned(const std::string& path, std::string_view signature, std::string_view publicKey) {
    const std::string key = Codec::base64Decode(publicKey).value_or("");
    const auto content = Files::readPath(path);
    return content && key.size() == crypto_sign_PUBLICKEYBYTES && signature.size() == crypto_sign_BYTES &&
           sodium_init() >= 0 &&
           crypto_sign_verify_detached(bytesOf(signature), bytesOf(*content), content->size(), bytesOf(key)) == 0;
}

Package::Package(const std::string& path, Limits limits)
    : _archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard), _limits(limits) {
    if (!_archive) throw std::runtime_error("the package is no zip archive");
    _entryCount = zip_get_num_entries(_archive.get(), 0);
    for (std::size_t index = 0; index < _entryCount; ++index) {
        const std::string name = entryName(_archive.get(), index);
        if (!Files::isSafeName(name)) throw std::runtime_error("the entry \"" + name + "\" leads out of its folder");
        const zip_uint64_t size = declaredSize(_archive.get(), index);
        if (size > _limits.largestEntryBytes)
            throw std::runtime_error(
                fmt::format("{} has {} bytes, more than the {} allowed", name, size, _limits.largestEntryBytes));
        _declaredBytes += size;
    }
}

// Every entry becomes a plain file, so an archive cannot plant a link either.
bool Package::unpackNext(const std::string& folder) {
    if (_next == _entryCount) return false;
    const std::size_t index = _next++;
    const std::string name = entryName(_archive.get(), index);
    if (!name.ends_with('/')) unpackEntry(_archive.get(), index, fs::path(folder) / name, _limits);
    return true;
}

} // namespace sortie
