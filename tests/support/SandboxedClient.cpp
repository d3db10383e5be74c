/*
 * Runs the client against an in-process server, with the stage's elapsed time as the only clock.
 * The constructor sets up time, network and scene, `logIn` picks the user, and `ask` then ticks
 * the stage until a reply comes.
 */
#include "tests/support/SandboxedClient.h"

#include "app/lib/extend/Clock.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sortie {

SandboxedClient::SandboxedClient(std::string_view startTime) {
    // Time moves only as the stage does: 2.5 elapsed seconds put the clock 2500 ms past the start.
    Time::setSource([this, start = Time::parseIso(startTime).value()] {
        return start + std::llround(stage.elapsed() * Time::msPerSecond);
    });
    net = sandbox::InProcessNet::install();
    Config.initAccountData();
    ui_scene(stage.scene());
    Clock::start();
}

// The time source captures `this`, so it must be cleared before the object goes.
SandboxedClient::~SandboxedClient() {
    StateRegistry::resetAll();
    Net::setBackend(nullptr);
    Time::setSource({});
}

sandbox::Account& SandboxedClient::account() {
    return server().account(AppData.gameUid, AppData.gameLastLoginSid);
}

void SandboxedClient::logIn(const std::string& uid) {
    // Set first, because `account` finds the user by this id.
    AppData.gameUid = uid;
    const Value& sid = AppData.gameLastLoginSid;
    if (account().player.isAbsent())
        server().answer(account(), "User_CreateRole",
                        {{"sid", sid}, {"name", "Pilot" + uid}, {"camp", 1}, {"picture", 1}});
    const Value result = ask("User_Login", {{"sid", sid}, {"deviceId", AppData.deviceId}});
    ASSERT_TRUE(succeeded(result)) << result;
}

// Success and refusal both land in `answer`. After 40 frames without either, the test is marked as
// failed and the caller gets an empty value.
Value SandboxedClient::ask(std::string_view message, const Value& content) {
    constexpr int frameLimit = 40;
    const Owner asker;
    std::optional<Value> answer;
    const auto keep = [&](const Value& result) { answer.emplace(result); };
    Requests::send(message, content, asker, keep, keep);
    for (int frame = 0; frame < frameLimit && !answer.has_value(); ++frame) stage.tick();
    if (answer.has_value()) return *answer;
    ADD_FAILURE() << message << " was not answered";
    return {};
}

} // namespace sortie
