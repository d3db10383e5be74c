/*
 * Checks every entry's name and declared size when the archive is opened, before anything is
 * written, then unpacks one entry for each call. An entry is streamed into a draft, synced and
 * renamed into place, so its final name never stands for a half-written file. Unpacking, copying
 * and the room check share one measure of free space, which a query can replace. File contents are
 * synced as they are written; the folders that name them need syncFolder afterwards.
 */
#include "engine/io/Package.h"

#include "engine/core/Codec.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>
#include <zip.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace sortie {
namespace {

namespace fs = std::filesystem;

// Shared by the whole process; while it is empty, freeBytes asks the real disk.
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
    // The call can succeed without knowing the size, so the valid bits are asked too.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw std::runtime_error(entryName(archive, index) + " has no size");
    return stat.size;
}

bool writeAll(int file, const char* bytes, zip_int64_t count) {
    while (count > 0) {
        // A write may take fewer bytes than offered: of 16384 with 10000 taken, the other 6384 are
        // offered next.
        const ssize_t written = ::write(file, bytes, count);
        if (written <= 0) return false;
        bytes += written;
        count -= written;
    }
    return true;
}

// For a folder, this puts the names in it on the disk, which syncing the files themselves does not
// promise.
void syncPath(const fs::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0) ::close(descriptor);
    if (!synced) throw std::runtime_error(path.string() + " cannot be put on the disk");
}

/// Streams an entry into a file beside its place, never holding more than a buffer of it, and never more bytes than
/// the archive declares for it; then moves the file in.
void unpackEntry(zip* archive, std::size_t index, const fs::path& target, const Package::Limits& limits) {
    const std::string name = entryName(archive, index);
    const zip_uint64_t size = declaredSize(archive, index);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) throw std::runtime_error(name + " is damaged");

    std::error_code error;
    // The error is not looked at: without the folder, the room check or the opening of the draft
    // fails.
    fs::create_directories(target.parent_path(), error);
    // The disk may have filled since the package was opened.
    Package::ensureRoom(target.parent_path(), size, limits);
    // Being in the same folder lets the rename below replace the target in one step. A draft left
    // by a failed attempt is emptied and used again.
    const fs::path draft = target.string() + ".part";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    char buffer[16384];
    zip_uint64_t written = 0;
    zip_int64_t count = 0;
    bool stored = file >= 0;
    while (stored && (count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
        // Counted before the write, so that no excess reaches the disk: with 20000 declared, a
        // second full buffer makes 32768 and throws.
        written += count;
        if (written > size) {
            ::close(file);
            throw std::runtime_error(name + " is longer than it says");
        }
        stored = writeAll(file, buffer, count);
    }
    // On the disk before it is named, so that a version in use never holds a file that a crash has emptied.
    stored = stored && ::fsync(file) == 0;
    if (file >= 0) ::close(file);
    // Zero is the end of the entry, a negative count a failed read.
    if (count < 0) throw std::runtime_error(name + " is damaged");
    if (!stored) {
        Package::ensureRoom(target.parent_path(), size - std::min(written, size), limits); // a disk that has filled
        throw std::runtime_error(name + " cannot be written");
    }
    // Replaces the name, not the bytes under it, so a file that linkFiles linked here keeps its
    // content in the other folder.
    fs::rename(draft, target); // throws when it cannot be done
}

} // namespace

void Package::linkFiles(const std::string& from, const std::string& to, const Limits& limits) {
    fs::create_directories(to);
    if (from.empty() || !fs::is_directory(from)) return;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // Folders are made for the files in them, so an empty one is not carried over.
        if (entry.is_symlink() || !entry.is_regular_file()) continue;
        const fs::path place = fs::path(to) / entry.path().lexically_relative(from);
        fs::create_directories(place.parent_path());
        std::error_code error;
        // Fails between two file systems, for example; the bytes are then copied and synced, as a
        // copy alone may still be in memory.
        fs::create_hard_link(entry.path(), place, error);
        if (!error) continue;
        ensureRoom(to, entry.file_size(), limits);
        fs::copy_file(entry.path(), place, fs::copy_options::overwrite_existing);
        syncPath(place, O_RDONLY);
    }
}

void Package::syncFolder(const std::string& folder, bool deep) {
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    if (!deep) return;
    // Syncs folders alone; unpackEntry and linkFiles have synced the contents they wrote.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory() && !entry.is_symlink()) syncPath(entry.path(), O_RDONLY | O_DIRECTORY);
}

// ensureRoom throws this when the free bytes are fewer than bytes and margin together: 50 bytes
// with a margin of 100 and 120 free are 30 short.
Package::NoRoom::NoRoom(std::uintmax_t bytes, std::uintmax_t free, std::uintmax_t margin)
    : std::runtime_error(fmt::format("{} bytes would leave less than {} of the {} free", bytes, margin, free)),
      shortBytes(bytes + margin - free) {}

void Package::ensureRoom(const std::string& folder, std::uintmax_t bytes, const Limits& limits) {
    const std::uintmax_t available = freeBytes(folder);
    // The margin is subtracted because adding it to a huge size could wrap around and pass. The
    // first test keeps the subtraction from wrapping; an exact fit passes.
    if (available < limits.freeMarginBytes || available - limits.freeMarginBytes < bytes)
        throw NoRoom(bytes, available, limits.freeMarginBytes);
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
    // libsodium reads a fixed number of bytes from key and signature, so both lengths are checked
    // first. A key that is not base64 has become empty and fails here.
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
        // unpackNext joins the name to the folder without asking again, so it depends on this
        // check.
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
    // Moved on before the work, so a call after a throw takes the following entry. A folder's
    // entry writes nothing but still counts as a step.
    const std::size_t index = _next++;
    const std::string name = entryName(_archive.get(), index);
    if (!name.ends_with('/')) unpackEntry(_archive.get(), index, fs::path(folder) / name, _limits);
    return true;
}

} // namespace sortie
