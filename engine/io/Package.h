#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct zip;

namespace sortie {

/// A downloaded zip archive, unpacked entry by entry so that a bar can follow. Whatever is wrong with it throws
/// `std::runtime_error`; a failure while writing may throw any exception.
class Package {
public:
    /// Whether the 64 bytes are the Ed25519 signature of the file under the base64 public key.
    static bool isSigned(const std::string& path, std::string_view signature, std::string_view publicKey);
    /// What an entry may take of the disk.
    struct Limits {
        std::uintmax_t largestEntryBytes = UINTMAX_MAX;
        /// The free space that must be left once the entry is written.
        std::uintmax_t freeMarginBytes = 0;
    };

    /// Refuses an archive that has an entry which would land outside the folder it is unpacked into, or one that
    /// declares no size or a size beyond the largest allowed.
    Package(const std::string& path, Limits limits);
    /// What a disk lacks for a write: the bytes to free before it fits with the margin left.
    struct NoRoom : std::runtime_error {
        NoRoom(std::uintmax_t bytes, std::uintmax_t free, std::uintmax_t margin);
        std::uintmax_t shortBytes;
    };
    /// Gives `to` every file below `from` under the same name, each a second link to the same bytes where the disk
    /// allows it and otherwise a copy, so that a version can be built whole beside the one in use. An entry unpacked
    /// over a linked file replaces the link and leaves the file of `from` as it was.
    static void linkFiles(const std::string& from, const std::string& to, const Limits& limits);
    /// Puts everything below the folder on the disk, the folders' entries included; or, not deep, only the folder's
    /// own entries (what was made, renamed or removed in it).
    static void syncFolder(const std::string& folder, bool deep = true);

    /// Throws `NoRoom` unless that many bytes fit below the folder with the free margin left, before any of them is
    /// written.
    static void ensureRoom(const std::string& folder, std::uintmax_t bytes, const Limits& limits);
    /// The bytes free for a write below the folder, as the query tells. Without one, as the disk tells; a folder that
    /// cannot be told of throws.
    static std::uintmax_t freeBytes(const std::string& folder);
    using FreeSpaceQuery = std::function<std::uintmax_t(const std::string& folder)>;
    /// Puts a disk of the caller's in place of the real one, or the real one back when empty.
    static void setFreeSpaceQuery(FreeSpaceQuery query);

    std::size_t entryCount() const { return _entryCount; }
    /// What the entries come to, as the archive declares them.
    std::uintmax_t declaredBytes() const { return _declaredBytes; }
    /// Writes the next entry below the folder, streaming it, and no more bytes of it than the archive declares. An
    /// entry beyond the limits throws before anything of it is written. False when there was none left.
    bool unpackNext(const std::string& folder);

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    Limits _limits;
    std::size_t _entryCount = 0;
    std::uintmax_t _declaredBytes = 0;
    std::size_t _next = 0;
};

} // namespace sortie
