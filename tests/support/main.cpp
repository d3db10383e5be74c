#include "app/sdk/StateRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace sortie {
namespace {

/// Gives each test default state, an empty writable folder, UTC and the same random numbers.
class FreshStart final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Files::init(_folder);
        Store::open();
        Time::setSource({});
        Time::setZone("UTC0");
        Random::shared() = Random(1);
        host::reset();
        audio::close();
        StateRegistry::resetAll();
    }
    void OnTestEnd(const testing::TestInfo&) override { std::filesystem::remove_all(_folder); }

    const std::string _folder = std::filesystem::temp_directory_path() / fmt::format("sortie-test-{}", getpid());
};

void failOnDiagnostic(Log::Level level, std::string_view line) {
    if (level == Log::Level::diagnostic) ADD_FAILURE() << "diagnostic: " << line;
}

} // namespace
} // namespace sortie

#ifdef __SANITIZE_ADDRESS__
// The leak check at exit does not read threads' local storage: reading the main thread's, after a picture failed to
// decode on a worker thread, crashes the checker itself. Nothing of ours keeps memory there; the graphics and desktop
// libraries do, and so do the loader, SDL and GLib, whose buffers would then count as lost. Opening SDL's audio loads
// the desktop bus library, whose own buffers count as lost once a later test's SDL_Quit unloads it.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libSDL2\n"
           "leak:libglib-2.0\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:dl_open_worker\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libgallium\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new sortie::FreshStart);
    sortie::Log::setSink(sortie::failOnDiagnostic);
    return RUN_ALL_TESTS();
}
