/*
 * Offers two commands: one builds the table files and a list of pictures from the source folders,
 * the other reads that list and reports the pictures that the built folder lacks. Failures travel
 * as exceptions to `main`, which prints them and returns 1; arguments that fit neither command
 * give the usage and 2.
 */
#include "tools/content/Build.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace sortie::content;
namespace fs = std::filesystem;

constexpr const char* usage = "usage: sortie-content build SOURCE_RES BUILT_RES PICTURE_LIST\n"
                              "       sortie-content check-pictures BUILT_RES PICTURE_LIST\n";

SourceFile readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Mistake("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return {path.string(), text.str()};
}

std::vector<SourceFile> readFolder(const fs::path& folder, std::string_view extension) {
    std::vector<SourceFile> files;
    // A missing folder counts as an empty one.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(readFile(entry.path()));
    // Directory iteration has no fixed order, so sorting by name gives the build the same input
    // order each time.
    std::ranges::sort(files, {}, &SourceFile::name);
    return files;
}

/// Leaves an unchanged file alone, so that what is built from it is not built again.
void writeIfChanged(const fs::path& path, const std::string& text) {
    if (fs::exists(path) && readFile(path).text == text) return;
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise show only when the file
    // closes, where they would go unnoticed.
    if (!(file << text).flush()) throw Mistake("cannot write " + path.string());
}

void buildTables(const fs::path& source, const fs::path& built, const fs::path& pictureList) {
    // The whole output is ready before this function touches the built folder, so a mistake thrown
    // by the build leaves the earlier files in place.
    const Output output = build({readFolder(source / "tables", ".table"), readFolder(source / "texts/ui", ".txt"),
                                 readFolder(source / "texts/language", ".txt")});
    const fs::path folder = built / "tables";
    fs::create_directories(folder);
    // Removes what is left of tables that are no longer part of the output.
    for (const auto& entry : fs::directory_iterator(folder))
        if (!output.tables.contains(entry.path().filename().string())) fs::remove(entry.path());
    for (const auto& [name, text] : output.tables) writeIfChanged(folder / name, text);
    writeIfChanged(pictureList, output.pictures);
}

void checkPictures(const fs::path& built, const fs::path& pictureList) {
    // Collects every missing picture first, so that one run names them all.
    std::string missing;
    for (const SourceLine& line : meaningfulLines(readFile(pictureList))) {
        // A line holds the path, table, row and column. One with fewer fields makes `at` throw,
        // which ends the command with an error.
        const auto fields = split(line.text, "\t");
        if (!fs::exists(built / fields.at(0)))
            missing += fmt::format("table {}, row {}, column {}: there is no picture {}\n", fields.at(1), fields.at(2),
                                   fields.at(3), fields.at(0));
    }
    if (!missing.empty()) throw Mistake(missing);
}

} // namespace

int main(int count, char** values) try {
    // Skips the program's own name, so the command is at index 0.
    const std::vector<std::string_view> arguments(values + 1, values + count);
    if (arguments.size() == 4 && arguments[0] == "build") {
        buildTables(arguments[1], arguments[2], arguments[3]);
    } else if (arguments.size() == 3 && arguments[0] == "check-pictures") {
        checkPictures(arguments[1], arguments[2]);
    } else {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
