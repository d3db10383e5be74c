#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sortie::art {

/// Where one run of the art build reads and writes.
struct BuildOptions {
    std::filesystem::path sources; ///< The `art/` folder.
    std::filesystem::path code;    ///< The tool's own sources, which are part of every cache key.
    std::filesystem::path output;  ///< The resource folder to fill; the built tables are read from it too.
    std::filesystem::path ledger;  ///< The file that remembers what the last run left in `output`.
    std::filesystem::path cache;
    bool fillCache = true;
    unsigned threads = 1;
};

/// What a run did, counted in recipes.
struct BuildReport {
    int made = 0;
    int fromCache = 0;
    int unchanged = 0;
    std::vector<std::string> errors; ///< Each starts with a file and line.
};

/// Brings the output folder up to date with the sources, and removes the outputs of lines that are gone.
BuildReport build(const BuildOptions& options);

} // namespace sortie::art
