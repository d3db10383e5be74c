#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Stage.h"
#include "init/InitGame.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace sortie {
namespace {

/// The command line.
struct Options {
    std::string userFolder, settingsFile, platform = "desktop";
};

/// Throws, with one line for the player, when the game can't start.
void play(const Options& options) {
    Files::init(options.userFolder);
    if (!options.settingsFile.empty())
        if (const auto problem = Deployment::loadFile(options.settingsFile)) throw std::runtime_error(*problem);
    Store::open(Files::writableFolder() + "store.json");
    g_targetPlatform = platformNamed(options.platform).value();

    Stage stage;
    Window window("Sortie", stage);
    guard(InitGame::init);
    window.run();
}

} // namespace
} // namespace sortie

#ifdef __SANITIZE_ADDRESS__
// The desktop's own libraries leak once a window has been opened. Leaks are looked for in the tests, which open none.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
#endif

int main(int argc, char** argv) {
    sortie::Options options;
    CLI::App app("Sortie, a strategy game about combat aircraft");
    app.add_option("--user-dir", options.userFolder, "Where preferences and updates are kept")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "A JSON file to lay over the shipped settings")
        ->type_name("FILE");
    app.add_option("--platform", options.platform, "The platform to behave as")
        ->check(CLI::IsMember({"desktop", "android", "ios"}))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        sortie::play(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // Screens store things as they exit, which is after the last frame.
    sortie::Store::flush();
    return EXIT_SUCCESS;
}
