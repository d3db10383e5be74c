#include "app/manager/core/ScreenRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "tools/drive/Command.h"
#include "tools/drive/Reached.h"
#include "tools/drive/Shots.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

using namespace sortie;

constexpr int passed = 0, failed = 1, misused = 2;

void printUsage() {
    fmt::print("usage: sortie-drive [--verbose] [--reached FILE] [--shots FOLDER] [SCRIPT]\n"
               "       sortie-drive --screens\n"
               "Plays a journey, from standard input if no script is named. --verbose shows each line and the log;\n"
               "--reached adds to the file each screen that opened, how and for whom (tools/reach sums them up).\n"
               "--shots draws each screen and popup into FOLDER/NAME.png the first time it is on top and settled.\n"
               "--screens lists the screens that a player can reach.\n\n");
    for (const auto& [name, command] : drive::Command::all())
        if (!command->help.empty()) fmt::print("  {:<40} {}\n", name + " " + command->arguments, command->help);
}

int play(std::istream& script, const std::string& name, bool verbose) {
    const auto userFolder = std::filesystem::temp_directory_path() / fmt::format("sortie-drive-{}", getpid());
    Files::init(userFolder);
    Store::open();
    const auto tests = (std::filesystem::path(Files::programFolder()) / SORTIE_TESTS_FROM_PROGRAM).lexically_normal();
    Files::addSearchPath(tests / "res/");
    const bool succeeded = drive::Journey(tests / "journeys", verbose).play(script, name);
    std::filesystem::remove_all(userFolder);
    return succeeded ? passed : failed;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool verbose = std::erase(arguments, "--verbose") + std::erase(arguments, "-v") > 0;
    std::erase(arguments, "-");
    if (arguments == std::vector<std::string>{"--screens"}) {
        for (const std::string& name : ScreenRegistry::names())
            if (!drive::JourneyScreens::all().contains(name)) fmt::print("{}\n", name);
        return passed;
    }
    if (const auto option = std::ranges::find(arguments, "--reached"); option != arguments.end()) {
        if (option + 1 == arguments.end()) return printUsage(), misused;
        drive::recordReachedScreens(*(option + 1));
        arguments.erase(option, option + 2);
    }
    if (const auto option = std::ranges::find(arguments, "--shots"); option != arguments.end()) {
        if (option + 1 == arguments.end()) return printUsage(), misused;
        drive::drawScreensInto(*(option + 1));
        // A screen that the next touch would leave is drawn by a copy of the process, in which only the calling thread
        // goes on, so the software renderer must draw on that thread rather than hand the pixels to threads of its own,
        // and keep no thread that writes its compiled shaders to disk: the copy, compiling one, would signal a queue
        // that thread was waiting on at the fork, and wait for ever.
        setenv("LP_NUM_THREADS", "0", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        arguments.erase(option, option + 2);
    }
    if (arguments.size() > 1 || (!arguments.empty() && arguments[0].starts_with('-'))) {
        printUsage();
        return arguments[0] == "--help" ? passed : misused;
    }
    if (arguments.empty()) return play(std::cin, "input", verbose);
    std::ifstream script(arguments[0]);
    if (script) return play(script, arguments[0], verbose);
    fmt::print(stderr, "There is no script {}\n", arguments[0]);
    return misused;
}
