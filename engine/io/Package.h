#pragma once

#include <cstdint>
#include <memory>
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
    /// Moves every file below one folder to its place below the other, each in one step, and removes the first folder.
    static void moveInto(const std::string& fromFolder, const std::string& toFolder);

    /// What an entry may take of the disk.
    struct Limits {
        std::uintmax_t largestEntryBytes = UINTMAX_MAX;
        /// The free space that must be left once the entry is written.
        std::uintmax_t freeMarginBytes = 0;
    };

    /// Refuses an archive that has an entry which would land outside the folder it is unpacked into.
    Package(const std::string& path, Limits limits);

    std::size_t entryCount() const { return _entryCount; }
    /// Writes the next entry below the folder, streaming it, and no more bytes of it than the archive declares. An
    /// entry beyond the limits throws before anything of it is written. False when there was none left.
    bool unpackNext(const std::string& folder);

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    Limits _limits;
    std::size_t _entryCount = 0;
    std::size_t _next = 0;
};

} // namespace sortie
