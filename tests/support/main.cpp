/*
 * Runs the tests with one listener that resets shared state around each of them, and one log sink
 * that turns diagnostics into failures.
 */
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
    // Runs before the test's fixture is constructed, so fixture members already see the fresh
    // state.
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

    // The process id keeps test processes that run side by side out of each other's folder.
    const std::string _folder = std::filesystem::temp_directory_path() / fmt::format("sortie-test-{}", getpid());
};

// Marks the test as failed but lets it go on.
void failOnDiagnostic(Log::Level level, std::string_view line) {
    if (level == Log::Level::diagnostic) ADD_FAILURE() << "diagnostic: " << line;
}

} // namespace
} // namespace sortie

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new sortie::FreshStart);
    sortie::Log::setSink(sortie::failOnDiagnostic);
    return RUN_ALL_TESTS();
}
