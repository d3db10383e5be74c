/*
 * Command-line entry of the art builder: checks the arguments, derives the folders from them, runs
 * the build and reports the outcome through its output and exit status. Any standard exception
 * that escapes `run` ends as one line on stderr and a failure status.
 */
#include "tools/art/core/Build.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <sodium.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr size_t mostErrorsShown = 30;

// An unset or empty XDG_CACHE_HOME falls back to the home folder, and without HOME the cache goes
// under the build folder.
fs::path cacheFolder(const fs::path& buildFolder) {
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome) {
        return fs::path(cacheHome) / "sortie-art";
    }
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / ".cache/sortie-art" : buildFolder / "art-cache";
}

/// A program older than its sources would file its results under the new sources' key.
bool isBuiltFrom(const fs::path& code) {
    // On Linux this link leads to the running executable, so its time is that of the last link or
    // copy.
    const auto built = fs::last_write_time("/proc/self/exe");
    // The empty braces make a default iterator, which marks the end of the walk. One newer file is
    // enough to stop the cache being filled.
    return std::none_of(fs::recursive_directory_iterator(code), {}, [&](const fs::directory_entry& entry) {
        return entry.is_regular_file() && entry.last_write_time() > built;
    });
}

int run(const fs::path& project, const fs::path& buildFolder) {
    // `hardware_concurrency` may return 0 when the count is unknown, so at least one thread is
    // asked for.
    const auto report = sortie::art::build({.sources = project / "art",
                                            .code = project / "tools/art",
                                            .output = buildFolder / "res",
                                            .ledger = buildFolder / "art.ledger",
                                            .cache = cacheFolder(buildFolder),
                                            .fillCache = isBuiltFrom(project / "tools/art"),
                                            .threads = std::max(1u, std::thread::hardware_concurrency())});
    for (size_t index = 0; index < std::min(report.errors.size(), mostErrorsShown); ++index) {
        fmt::print(stderr, "{}\n", report.errors[index]);
    }
    // A build in which nothing was made, fetched or failed prints nothing.
    if (report.made + report.fromCache > 0 || !report.errors.empty()) {
        fmt::print("art: {} made, {} from the cache, {} unchanged, {} failed\n", report.made, report.fromCache,
                   report.unchanged, report.errors.size());
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argumentCount, char** arguments) {
    // libsodium has to be initialised before its other functions are used; a result of 1 only
    // means that it already was.
    if (argumentCount != 3 || sodium_init() < 0) {
        fmt::print(stderr, "usage: sortie-art PROJECT_FOLDER BUILD_FOLDER\n"
                           "Turns PROJECT_FOLDER/art into pictures, models and sounds under BUILD_FOLDER/res.\n");
        return EXIT_FAILURE;
    }
    try {
        return run(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sortie-art: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
