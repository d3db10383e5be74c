#include "app/controller/ActivityController.h"
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/data/TacticData.h"
#include "app/data/TaskState.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/include/MessageIds.h"
#include "app/sdk/Scramble.h"
#include "app/view/Athletics/Athletics.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "engine/core/Int.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>

namespace sortie {
namespace {

/// The name of the game message that a request carries, or nothing for what is not one.
std::string messageOf(const HttpRequest& request) {
    if (!request.body) return {};
    const std::optional<std::string> plain = Scramble::decodeParams(*request.body);
    if (!plain) return {};
    const Value sent = Json::decode(*plain);
    if (!sent["messageId"].isNumber()) return {};
    return MessageIds::nameOf(sent["messageId"].toInt()).value_or("");
}

/// A screen whose countdowns may end in a request: how it is reached, and how its replies keep saying that an end lies
/// where it was, a few seconds after the screen opened, as a server does that settles late or runs a little behind.
struct CountdownCase {
    std::string name;
    /// The screen that must be open once it has been reached.
    std::string screen;
    /// Goes to the screen as a player would, through its entry requests.
    std::function<void(SandboxedClient&, Int end)> open;
    /// The request that the end of its countdown sends, if it sends one.
    std::string asks;
    /// How many requests of any kind may go out in the minute: one for each countdown that ends, more where the screen
    /// asks by the second.
    int allowed = 1;
    /// Puts the end into a reply's content, where a moment in the future does not say it already.
    std::function<void(const std::string& message, Value& content, Int end)> stayAt;
};

/// Every moment in a reply that lies ahead becomes the end, so that no countdown runs past it and none moves on.
void keepEnds(Value& value, Int now, Int end) {
    constexpr Int farthest = 400 * Time::msPerDay;
    if (value.isNumber()) {
        const Int moment = value.toInt();
        if (moment > end && moment < now + farthest) value = end;
        return;
    }
    if (!value.isContainer()) return;
    std::vector<Value> keys;
    for (const auto& [key, member] : value.entries())
        if (!key.toText().ends_with("erverTime")) keys.push_back(key);
    for (const Value& key : keys) keepEnds(value.edit(key.toText()), now, end);
}

void openHub(SandboxedClient& client, Int) {
    Athletics::btnMilitaryBaseMain();
    client.advance(1);
}

void patrolOnBaseOne(const std::string& message, Value& content, Int end) {
    if (message != "MilitaryBase_Welcome") return;
    content.edit("militaryBase").edit("1").merge({{"isCruising", 1}, {"cruiseType", 1}, {"cruiseEndTime", end}});
}

template <void (*entry)()>
void through(SandboxedClient& client, Int) {
    entry();
    client.advance(1);
}

const CountdownCase cases[] = {
    {.name = "MilitaryBases",
     .screen = "MilitaryBaseMain",
     .open = openHub,
     .asks = "MilitaryBase_Welcome",
     .stayAt = patrolOnBaseOne},
    {.name = "MilitaryBaseScreen",
     .screen = "MilitaryBase",
     .open =
         [](SandboxedClient& client, Int end) {
             openHub(client, end);
             Dialogs::showDialog("MilitaryBase", {.param = 1});
         },
     .asks = "MilitaryBase_Welcome",
     // The screen reloads the hub, and the map asks too; neither asks again.
     .allowed = 2,
     .stayAt = patrolOnBaseOne},
    {.name = "TowerSweep",
     .screen = "OilfieldGuaji",
     .open =
         [](SandboxedClient& client, Int) {
             client.ask("OilField_GuajiStart");
             through<Athletics::btnOilField>(client, 0);
         },
     .allowed = 0},
    {.name = "Mines",
     .screen = "Mining",
     .open =
         [](SandboxedClient& client, Int) {
             client.ask("Mining_GetInfo");
             Dialogs::showDialog("Mining");
         },
     .allowed = 0},
    {.name = "MiningWar",
     .screen = "MiningWar",
     .open =
         [](SandboxedClient& client, Int) {
             client.ask("MiningWar_GetInfo");
             Dialogs::showDialog("MiningWar");
         },
     .allowed = 0},
    {.name = "ResourceWar", .screen = "ResourceWar", .open = through<Athletics::btnResourceWar>, .allowed = 0},
    {.name = "SupplyWar", .screen = "Munition", .open = through<Athletics::btnMunition>, .allowed = 0},
    {.name = "Battlefield", .screen = "Battlefield", .open = through<Athletics::btnBattlefield>, .allowed = 0},
    {.name = "ResourcePoints", .screen = "ResourcePoint", .open = through<Athletics::btnResourcePoint>, .allowed = 0},
    {.name = "WorldBoss",
     .screen = "WorldBoss",
     .open = through<Athletics::btnWorldBoss>,
     .asks = "WorldBoss_GetInfo",
     // Out of free fights, with the next one due at the end.
     .stayAt =
         [](const std::string& message, Value& content, Int end) {
             if (message != "WorldBoss_GetInfo") return;
             content.merge({{"bossFightTimes", 0},
                            {"lastRecordBossTime", end - WorldBossState::FIGHT_RECOVERY_TIME * Time::msPerSecond}});
         }},
    {.name = "SpyTower", .screen = "SpyAction", .open = through<Athletics::btnSpyAction>, .allowed = 0},
    {.name = "WorldWar",
     .screen = "ArenaWorldWarMain",
     .open =
         [](SandboxedClient& client, Int) {
             GoToEntry::run("ArenaWorldWarMain:goArenaWorldWarMain", {});
             client.advance(1);
         },
     .allowed = 0},
    {.name = "Tournament", .screen = "CompeteStage", .open = through<Athletics::btnCompeteStage>, .allowed = 0},
    {.name = "ServerRace",
     .screen = "ActivityParent",
     .open =
         [](SandboxedClient& client, Int end) {
             for (const Int race : ActivityController::getActsByClass("RankAct"))
                 ActivityData.actInfo[race].timePair.endTime = end;
             Dialogs::showDialog("ActivityParent", {.param = ActivityState::ACTIVITY_RANK});
             client.advance(1);
         },
     .asks = "Activity_ActRankGetInfo"},
    {.name = "OneTimeGift",
     .screen = "OneTimeGift",
     .open =
         [](SandboxedClient& client, Int end) {
             const Int gift = SQL::getOneTime().begin()->id();
             ActivityData.oneTimeGiftActivate[gift] = {0, end};
             Dialogs::showDialog("OneTimeGift", {.param = gift});
             client.advance(1);
         },
     .asks = "Activity_oneTimeGiftMiss"},
    {.name = "OneTimeGiftIcon",
     .screen = "MainCity",
     .open =
         [](SandboxedClient& client, Int end) {
             const Int gift = SQL::getOneTime().begin()->id();
             ActivityData.oneTimeGiftActivate[gift] = {TaskState::claimable, end};
             Dialogs::showDialog("MainCity");
             client.advance(1);
         },
     .asks = "Activity_oneTimeGiftMiss"},
    {.name = "TacticShop",
     .screen = "TacticShop",
     .open =
         [](SandboxedClient& client, Int) {
             Dialogs::showDialog("TacticShop");
             client.advance(1);
         },
     .asks = "Tactic_ShopAutoReset",
     // The shop asks for its reset once a second for as long as the server says that it is due.
     .allowed = 61,
     .stayAt =
         [](const std::string&, Value& content, Int end) {
             if (content["tacticShopResetTime"])
                 content.set("tacticShopResetTime", end - TacticState::REFRESH_RECOVERY_INTERVAL * Time::msPerSecond);
         }},
};

void PrintTo(const CountdownCase& tested, std::ostream* out) {
    *out << tested.name;
}

/// What stands over the screen while its countdowns end: nothing, a popup of its own stack, or another full screen.
enum class Cover { none, popup, screen };

void coverWith(Cover cover) {
    if (cover == Cover::popup) Dialogs::showDialog("Help", {.param = {{"title", "Rules"}, {"content", "Fly."}}});
    if (cover == Cover::screen) Dialogs::showDialog("BagMain");
}

/// Opens the screen with its end three seconds ahead, where every reply keeps it, lets a minute pass, and checks that
/// the end was asked about, and no more than allowed. With a phase, the reading of the client's clock at each tick is
/// on that phase of the end (0 exactly on it, 1 a millisecond past it), as a server's clock read at that moment gives.
void expectEndAskedAboutOnce(const CountdownCase& tested, Cover cover, std::optional<Int> phase) {
    SandboxedClient client;
    client.logIn("900");
    const Int now = PlayerData.KAV_SERVER_TIME, end = now + 3 * Time::msPerSecond;
    const auto onPhase = [end, phase](Int reading) {
        return phase ? reading + floorMod(end + *phase - reading, Time::msPerSecond) : reading;
    };
    std::map<std::string, int> sent;
    bool counting = false;
    client.net->faults = [&](const HttpRequest& request) {
        const std::string message = messageOf(request);
        if (counting && !message.empty()) ++sent[message];
        return sandbox::InProcessNet::Fault{.mangle = [&tested, onPhase, message, now, end](HttpResponse& response) {
            Value reply = Json::decode(response.body);
            if (!reply["content"].isMap()) return;
            keepEnds(reply.edit("content"), now, end);
            if (tested.stayAt) tested.stayAt(message, reply.edit("content"), end);
            if (reply["serverTime"].isNumber()) reply.set("serverTime", onPhase(reply["serverTime"].toInt()));
            response.body = Json::encode(reply);
        }};
    };
    tested.open(client, end);
    ASSERT_TRUE(Dialogs::find(tested.screen)) << tested.screen << " did not open";
    coverWith(cover);
    PlayerData.KAV_SERVER_TIME = onPhase(PlayerData.KAV_SERVER_TIME);
    ASSERT_LT(PlayerData.KAV_SERVER_TIME, end) << "the screen took too long to open";
    counting = true;
    client.advance(60);
    int total = 0;
    std::string seen;
    for (const auto& [message, count] : sent) {
        total += count;
        seen += fmt::format(" {} {}", message, count);
    }
    EXPECT_LE(total, tested.allowed) << "sent:" << seen;
    if (!tested.asks.empty()) {
        EXPECT_GE(sent[tested.asks], 1) << tested.asks << " was never sent";
    }
}

class CountdownRequests : public testing::TestWithParam<std::tuple<CountdownCase, Cover>> {};

TEST_P(CountdownRequests, AnEndThatStaysInThePastIsAskedAboutOnce) {
    const auto& [tested, cover] = GetParam();
    expectEndAskedAboutOnce(tested, cover, std::nullopt);
}

class CountdownOnTheTick : public testing::TestWithParam<std::tuple<CountdownCase, Int>> {};

TEST_P(CountdownOnTheTick, AnEndThatATickLandsOnOrJustAfterIsAskedAboutOnce) {
    const auto& [tested, phase] = GetParam();
    expectEndAskedAboutOnce(tested, Cover::none, phase);
}

/// The client's clock runs up to a second ahead of the server's: a reply sets it between two of its ticks, and the next
/// tick adds a whole second. A screen that asks at the end of its countdown must still ask once the end has come there:
/// asked before, the server says that nothing has ended, and a screen that asks once is left at nought.
class CountdownAhead : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownAhead, TheEndIsAskedAboutOnceItHasComeOnTheServer) {
    const CountdownCase& tested = GetParam();
    constexpr Int ahead = 900;
    SandboxedClient client;
    client.logIn("900");
    const Int now = client.server().now(), end = now + 3 * Time::msPerSecond;
    std::vector<Int> askedAt;
    bool counting = false;
    client.net->faults = [&](const HttpRequest& request) {
        const std::string message = messageOf(request);
        if (counting && message == tested.asks) askedAt.push_back(client.server().now());
        return sandbox::InProcessNet::Fault{.mangle = [&tested, message, now, end](HttpResponse& response) {
            Value reply = Json::decode(response.body);
            if (!reply["content"].isMap()) return;
            keepEnds(reply.edit("content"), now, end);
            if (tested.stayAt) tested.stayAt(message, reply.edit("content"), end);
            if (reply["serverTime"].isNumber()) reply.set("serverTime", reply["serverTime"].toInt() + ahead);
            response.body = Json::encode(reply);
        }};
    };
    tested.open(client, end);
    ASSERT_TRUE(Dialogs::find(tested.screen)) << tested.screen << " did not open";
    PlayerData.KAV_SERVER_TIME = client.server().now() + ahead;
    counting = true;
    client.advance(60);
    ASSERT_FALSE(askedAt.empty()) << tested.asks << " was never sent";
    for (const Int moment : askedAt) EXPECT_GE(moment, end) << tested.asks << " went " << end - moment << " ms early";
}

std::vector<CountdownCase> askingCases() {
    std::vector<CountdownCase> asking;
    for (const CountdownCase& tested : cases)
        if (!tested.asks.empty() && tested.allowed <= 2) asking.push_back(tested);
    return asking;
}

INSTANTIATE_TEST_SUITE_P(Screens, CountdownAhead, testing::ValuesIn(askingCases()),
                         [](const testing::TestParamInfo<CountdownCase>& info) { return info.param.name; });

std::string nameOf(const testing::TestParamInfo<std::tuple<CountdownCase, Cover>>& info) {
    constexpr const char* covers[] = {"", "UnderPopup", "UnderScreen"};
    return std::get<0>(info.param).name + covers[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Screens, CountdownOnTheTick, testing::Combine(testing::ValuesIn(cases), testing::Values(0, 1)),
                         [](const testing::TestParamInfo<std::tuple<CountdownCase, Int>>& info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param) ? "JustAfter" : "OnIt");
                         });

INSTANTIATE_TEST_SUITE_P(Screens, CountdownRequests,
                         testing::Combine(testing::ValuesIn(cases),
                                          testing::Values(Cover::none, Cover::popup, Cover::screen)),
                         nameOf);

} // namespace
} // namespace sortie
