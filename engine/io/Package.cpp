#include "engine/io/Package.h"

#include "engine/core/Codec.h"
#include "engine/io/Files.h"

#include <sodium.h>
#include <zip.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace sortie {
namespace {

namespace fs = std::filesystem;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string entryName(zip* archive, std::size_t index) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? name : "";
}

/// Streams an entry into a file beside its place, never holding more than a buffer of it, and never more bytes than
/// the archive declares for it; then moves the file in.
void unpackEntry(zip* archive, std::size_t index, const fs::path& target, const Package::Limits& limits) {
    const std::string name = entryName(archive, index);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw std::runtime_error(name + " has no size");
    if (stat.size > limits.largestEntryBytes)
        throw std::runtime_error(
            fmt::format("{} has {} bytes, more than the {} allowed", name, stat.size, limits.largestEntryBytes));
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) throw std::runtime_error(name + " is damaged");

    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    const std::uintmax_t available = fs::space(target.parent_path()).available; // throws when it cannot be told
    if (available < limits.freeMarginBytes || available - limits.freeMarginBytes < stat.size)
        throw std::runtime_error(fmt::format("{} has {} bytes, which would leave less than {} of the {} free", name,
                                             stat.size, limits.freeMarginBytes, available));
    const fs::path draft = target.string() + ".part";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    char buffer[16384];
    zip_uint64_t written = 0;
    zip_int64_t count = 0;
    while (file && (count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
        written += count;
        if (written > stat.size) throw std::runtime_error(name + " is longer than it says");
        file.write(buffer, count);
    }
    file.close();
    if (count < 0) throw std::runtime_error(name + " is damaged");
    if (!file) throw std::runtime_error(name + " cannot be written");
    fs::rename(draft, target); // throws when it cannot be done
}

} // namespace

bool Package::isSigned(const std::string& path, std::string_view signature, std::string_view publicKey) {
    const std::string key = Codec::base64Decode(publicKey).value_or("");
    const auto content = Files::readPath(path);
    return content && key.size() == crypto_sign_PUBLICKEYBYTES && signature.size() == crypto_sign_BYTES &&
           sodium_init() >= 0 &&
           crypto_sign_verify_detached(bytesOf(signature), bytesOf(*content), content->size(), bytesOf(key)) == 0;
}

void Package::moveInto(const std::string& fromFolder, const std::string& toFolder) {
    if (!fs::exists(fromFolder)) return;
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(fromFolder), {});
    for (const auto& entry : entries) {
        if (!entry.is_regular_file()) continue;
        const fs::path target = toFolder / entry.path().lexically_relative(fromFolder);
        fs::create_directories(target.parent_path());
        fs::rename(entry.path(), target);
    }
    fs::remove_all(fromFolder);
}

Package::Package(const std::string& path, Limits limits)
    : _archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard), _limits(limits) {
    if (!_archive) throw std::runtime_error("the package is no zip archive");
    _entryCount = zip_get_num_entries(_archive.get(), 0);
    for (std::size_t index = 0; index < _entryCount; ++index)
        if (const std::string name = entryName(_archive.get(), index); !Files::isSafeName(name))
            throw std::runtime_error("the entry \"" + name + "\" leads out of its folder");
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
