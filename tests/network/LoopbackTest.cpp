// The real programs over real sockets.

#include "app/data/PlayerData.h"
#include "app/manager/Requests.h"
#include "app/network/SocketClient.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/Deployment.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Net.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>

namespace sortie {
namespace {

/// One of the project's programs, with its output in a file; it is stopped with the object.
class Program {
public:
    Program(const std::string& name, const std::string& arguments) : _log(Files::writableFolder() + name + ".log") {
        // The shell empties the file only once the child runs. Without this write, the wait in
        // startSandbox could match the address line left by the sandbox before it.
        Files::writeAtomically(_log, "");
        // With exec the program replaces the shell, so _process is the program itself and receives
        // the signal sent by the destructor.
        const std::string command =
            fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec '{}{}' {} >'{}' 2>&1",
                        Files::programFolder(), name, arguments, _log);
        _process = fork();
        // A successful execl does not return. If it fails, _exit ends the child at once, without
        // running the rest of the test or the parent's exit handlers in the copy.
        if (_process == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
    }
    // A copy would signal and wait for the same process a second time.
    Program(const Program&) = delete;
    ~Program() {
        // The wait keeps the destructor from returning before the process has ended, so a
        // successor never shares its files with it.
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    std::string output() const { return Files::readPath(_log).value_or(""); }

private:
    std::string _log;
    pid_t _process;
};

class Loopback : public testing::Test {
protected:
    Loopback() {
        // Written before anything reads it: the client loads this file here and the sandbox gets
        // it as its settings, so both sides use the same key.
        Files::writeAtomically(path("key.json"), R"({"requestKey": "AnotherKeyToTest"})");
        Deployment::loadFile(path("key.json"));
        startSandbox();
    }
    ~Loopback() override {
        SocketClient::close();
        Net::setBackend(nullptr);
    }

    static std::string path(const std::string& name) { return Files::writableFolder() + name; }

    void startSandbox() {
        // The old sandbox has ended before the new one opens the same state file, which is what
        // lets a role outlive the restart.
        sandbox.reset();
        sandbox.emplace("sortie-sandbox",
                        fmt::format("--port 0 --state '{}' --settings '{}'", path("state.json"), path("key.json")));
        // Port 0 lets the system choose a free port, so the address has to be read from the
        // output. Waiting for a slash at a line end avoids parsing a half-written line; the last
        // word of the first line is then the root.
        EXPECT_TRUE(eventually([&] { return Strings::contains(sandbox->output(), "/\n"); })) << sandbox->output();
        root = Strings::split(Strings::split(sandbox->output(), "\n").front(), " ").back();
        AppData.gameServerList["1"] = root;
        Config.initAccountData();
    }

    // Checks about every 25 ms of real time, for up to 120 seconds, and ticks the stage so that
    // replies are handled meanwhile. The condition is evaluated once more at the end, so it must
    // bear repeated calls.
    bool eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            usleep(25000);
            stage.tick();
        }
        return condition();
    }

    bool ask(std::string_view message, const Value& content) {
        // Both callbacks write to the local outcome, so they are tied to an owner that ends with
        // this call.
        const Owner asker;
        std::optional<bool> outcome;
        Requests::send(
            message, content, asker, [&] { outcome = true; }, [&] { outcome = false; });
        return eventually([&] { return outcome.has_value(); }) && *outcome;
    }

    Stage stage;
    std::optional<Program> sandbox;
    std::string root;
};

TEST_F(Loopback, TheGameStartsAgainstTheEndpointAndKeyOfItsSettings) {
    Files::writeAtomically(path("game.json"), Json::encode({{"requestKey", "AnotherKeyToTest"},
                                                            {"configEndpoints", {{"local", root + "bireport"}}}}));
    const Program game(
        "sortie", fmt::format("--platform android --user-dir '{}' --settings '{}'", path("game"), path("game.json")));
    // The first milestone is reported only after the configuration, the update check and the splash.
    EXPECT_TRUE(eventually([&] { return Strings::contains(sandbox->output(), "finish splash"); })) << game.output();
    EXPECT_FALSE(Strings::contains(game.output(), "diagnostic")) << game.output();
}

TEST_F(Loopback, ARoleSurvivesARestartAndLogsInOnTheSocket) {
    AppData.gameUid = "77";
    ASSERT_TRUE(ask("User_CreateRole", {{"sid", "1"}, {"name", "Loop"}, {"camp", 1}, {"picture", 1}}));
    startSandbox();

    bool onSocket = false;
    // Registered before the login is sent, so that the socket's answer cannot arrive unheard.
    Requests::registerCallback("Role_Login", [&] { onSocket = true; });
    ASSERT_TRUE(ask("User_Login", {{"sid", "1"}}));
    EXPECT_EQ(PlayerData.name, "Loop");
    EXPECT_TRUE(eventually([&] { return onSocket; }));
    sandbox.reset();
    EXPECT_TRUE(eventually([] { return !SocketClient::connected(); }));
}

TEST_F(Loopback, OnlyHttpIsFetchedAndRangesAreServed) {
    // The sandbox serves this file under packages/. From byte 6 on, its ten digits leave "6789",
    // with status 206. The same file asked for by a file URL must give status 0 and no body,
    // although it exists.
    Files::writeAtomically(path("updates/a.zip"), "0123456789");
    std::vector<HttpResponse> responses(2);
    int done = 0;
    Net::send({.url = root + "packages/a.zip", .headers = {"Range: bytes=6-"}}, {},
              [&](const HttpResponse& r) { responses[0] = r, ++done; });
    Net::send({"file://" + path("updates/a.zip")}, {}, [&](const HttpResponse& r) { responses[1] = r, ++done; });
    ASSERT_TRUE(eventually([&] { return done == 2; }));
    EXPECT_EQ(std::pair(responses[0].status, responses[0].body), std::pair(206, std::string("6789")));
    EXPECT_EQ(std::pair(responses[1].status, responses[1].body), std::pair(0, std::string()));
}

} // namespace
} // namespace sortie
