/*
 * Logs a client in on the Android platform, chooses a gender and checks the JSON that a level-up
 * report hands to the native host.
 */
#include "app/controller/PlayerController.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppInit.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/NativeHost.h"
#include "engine/core/Json.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(RoleReport, TellsTheChannelEveryFieldWithTheGenderChosenAtCreation) {
    SandboxedClient client;
    g_targetPlatform = Platform::android;
    AppInit::getGameData([] {});
    client.advance(0.1);
    client.logIn("900");
    PlayerController::chooseGender(2);

    SDK::achievement(SDK::RoleReport::levelUp);
    // The report is the host's latest call, with the JSON as its first argument.
    const Value report = Json::decode(NativeHost::history().back().arguments.at(0).text());
    std::vector<std::string> fields;
    for (const auto& [name, value] : report.entries()) fields.push_back(name.toText());
    // The exact count also catches a field that is dropped or added but not checked by name below.
    EXPECT_EQ(fields.size(), 19u) << report;
    EXPECT_EQ(report["roleGender"], 2);
    EXPECT_EQ(report["roleProfessionId"], 2);
    EXPECT_EQ(report["dataType"], 4);
    EXPECT_EQ(report["roleId"], "900");
}

} // namespace
} // namespace sortie
