/*
 * Stores finished files under one folder and hands them back when the same result key comes up
 * again. A recipe key leads to the list of inputs, a result key to the files themselves. Each
 * result is saved as a digest followed by the packed files, so `fetch` can check what `store`
 * wrote. File times serve as the record of last use: `fetch` renews them and `trim` sorts by them.
 */
#include "tools/art/core/Cache.h"

#include "tools/art/core/Strings.h"

#include <algorithm>
#include <fcntl.h>
#include <fmt/format.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace sortie::art {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t largestCacheBytes = 1'500'000'000;
// Added to the size of each file in `trim`, so that many tiny entries still weigh something: a
// file of 10 bytes counts as 4106.
constexpr std::uintmax_t diskBlockBytes = 4096;
/// Recipes whose keys start alike share a lock file, which keeps their number at 4096.
constexpr size_t lockNameDigits = 3;

} // namespace

Cache::Claim::Claim(const Cache& cache, const std::string& recipeKey)
    : _descriptor(open((cache._folder / "locks" / recipeKey.substr(0, lockNameDigits)).c_str(),
                       O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // Without the lock, work may be done twice but is still right.
    if (_descriptor >= 0) {
        // Waits for the current holder. A thread must not hold two claims at once: if their keys
        // share the first three digits, the second waits for the first without end.
        flock(_descriptor, LOCK_EX);
    }
}

Cache::Claim::~Claim() {
    if (_descriptor >= 0) {
        // Closing the descriptor also releases the lock.
        close(_descriptor);
    }
}

Cache::Cache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder / "locks");
    fs::create_directories(_folder / "entries");
}

std::vector<std::string> Cache::inputsOf(const std::string& recipeKey) const {
    return splitAt(loadFile(_folder / "entries" / (recipeKey + ".inputs")).value_or(""), '\n');
}

std::optional<Cache::Files> Cache::fetch(const std::string& resultKey) const {
    const fs::path path = _folder / "entries" / resultKey;
    // The size test comes first because `substr` throws when it starts past the end. The result
    // key must be as long as a digest, since its length marks where the files begin.
    const auto stored = loadFile(path);
    // The digest in front shows up an entry that a crash or a full disk cut short.
    if (!stored || stored->size() < resultKey.size() ||
        !stored->starts_with(digest(std::string_view(*stored).substr(resultKey.size())))) {
        return std::nullopt;
    }
    Files files;
    std::istringstream stream(stored->substr(resultKey.size()));
    std::string name;
    // A file is packed as its size, a space, its name, a newline and its bytes, such as "5 a.txt",
    // newline, "hello". Reading by size lets the bytes hold newlines; a name may hold spaces but
    // no newline.
    for (size_t size = 0; stream >> size && stream.get() == ' ' && std::getline(stream, name);) {
        files[name].resize(size);
        stream.read(files[name].data(), static_cast<std::streamsize>(size));
    }
    std::error_code ignored;
    // Counts as a use for `trim`. If it fails, the entry merely looks older than it is.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return files;
}

void Cache::store(const std::string& recipeKey, const std::vector<std::string>& inputs, const std::string& resultKey,
                  const Files& files) const {
    std::string packed;
    for (const auto& [name, bytes] : files) {
        packed += fmt::format("{} {}\n", bytes.size(), name) + bytes;
    }
    saveFile(_folder / "entries" / resultKey, digest(packed) + packed);
    if (!inputs.empty()) {
        saveFile(_folder / "entries" / (recipeKey + ".inputs"), fmt::to_string(fmt::join(inputs, "\n")));
    }
}

void Cache::trim() const {
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(_folder / "entries")) {
        Entry entry{file.last_write_time(error), file.file_size(error) + diskBlockBytes, file.path()};
        if (!error) {
            entries.push_back(std::move(entry));
        }
    }
    std::ranges::sort(entries, std::greater{}, &Entry::used);
    std::uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        // Entries run from newest to oldest and the total only grows, so once it passes the limit
        // the rest are removed too.
        if (total > largestCacheBytes) {
            fs::remove(entry.path, error);
        }
    }
}

} // namespace sortie::art
