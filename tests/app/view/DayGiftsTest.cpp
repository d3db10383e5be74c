#include "app/controller/ActivityController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int msBeforeTheDay = 400;

// In the last second before a gift's day begins, the countdown still runs and nothing offers the claim, which the
// server would refuse as too early; once the day has begun, the claim is offered.
TEST(DayGifts, TheClaimIsOfferedOnlyOnceTheDayHasBegun) {
    const struct {
        const char* screen;
        Int day;
        Value param;
    } cases[] = {
        {"FourthDayReward", 4, {}},
        {"SecondDayReward", 2, 2},
        {"GiftSelectedUI", 8, {{"_type", 5}, {"_from", 3}, {"_restTime", 1}, {"_day", 8}}},
    };
    for (const auto& [name, day, param] : cases) {
        for (const Int early : {msBeforeTheDay, Int{0}}) {
            SCOPED_TRACE(fmt::format("{}, {} ms before its day", name, early));
            SandboxedClient client;
            client.logIn("4251");
            PlayerData.KAV_SERVER_TIME = ActivityController::getStartOfXthDay(PlayerData.firstLoadTime, day) - early;
            Screen& popup = *Dialogs::showDialog(name, {.param = param});
            const bool offered = std::string_view(name) == "FourthDayReward" ? popup.button("btn_get").enabled()
                                 : std::string_view(name) == "SecondDayReward"
                                     ? popup.button("btn_get").visible()
                                     : popup.button("btn_ok").text() == L(3005);
            EXPECT_EQ(offered, early == 0);
        }
    }
}

} // namespace
} // namespace sortie
