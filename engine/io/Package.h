#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    /// Moves every file staged below `work`/files/ to its place below `target`, each in one step. The files that they
    /// replace are kept below `work`/aside/, and a list of them, under the mark, is written before the first move, so
    /// that the move can be taken back, also after a crash halfway. A move that fails is taken back before it throws;
    /// one that is done stays unsettled until `keepMove` or `moveBack`.
    static void moveInto(const std::string& work, const std::string& target, std::string_view mark);
    /// The mark of a move below `work` that is not settled yet.
    static std::optional<std::string> unsettledMove(const std::string& work);
    /// Keeps what the unsettled move brought in, and forgets the files that it replaced.
    static void keepMove(const std::string& work);
    /// Puts back below `target` what the unsettled move replaced, removes what it added, and drops the staged files.
    /// Taking back halfway and again is safe.
    static void moveBack(const std::string& work, const std::string& target);

    /// What an entry may take of the disk.
    struct Limits {
        std::uintmax_t largestEntryBytes = UINTMAX_MAX;
        /// The free space that must be left once the entry is written.
        std::uintmax_t freeMarginBytes = 0;
    };

    /// Refuses an archive that has an entry which would land outside the folder it is unpacked into, or one that
    /// declares no size or a size beyond the largest allowed.
    Package(const std::string& path, Limits limits);
    /// Throws unless that many bytes fit below the folder with the free margin left, before any of them is written.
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
