/*
 * Opens the ladder report once for each combination of side and result and reads the score it
 * shows. The records differ only in isDefender and fightResult, while the two scores stay 11 for
 * the attacker and 22 for the defender, so the label tells which one was picked.
 */
#include "app/data/PlayerData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(WorldWarReport, ADefenceLostShowsTheAttackersScoreWhateverFormItsFlagComesIn) {
    SandboxedClient client;
    client.logIn("900");
    const auto record = [](Int time, const Value& isDefender, Int fightResult) {
        return Value{{"fightTime", time},          {"atkuid", "77"}, {"isDefender", isDefender},
                     {"fightResult", fightResult}, {"atkScore", 11}, {"defScore", 22},
                     {"defName", "Raven"},         {"defImg", 1},    {"defLv", 50}};
    };
    struct Case {
        Value isDefender;
        Int fightResult;
        const char* score;
    };
    // The winner's score is expected. A defender with result 0 has lost, so the attacker's 11
    // shows; an attacker with result 0 has lost too, so 22 shows. The flag comes as a bool and as
    // a number.
    for (const Case& c : {Case{true, 0, "11"}, Case{1, 0, "11"}, Case{false, 0, "22"}, Case{0, 0, "22"},
                          Case{0, 1, "11"}, Case{1, 1, "22"}}) {
        const Value records = Value::list({record(PlayerData.KAV_SERVER_TIME - 1000, c.isDefender, c.fightResult)});
        Screen& popup = *Dialogs::showDialog("ArenaWorldWarReport", {.param = {{"revengeList", records}}});
        client.advance(.5);
        EXPECT_EQ(popup.label("lbl_score").text(), c.score) << c.isDefender.toText() << " " << c.fightResult;
        Dialogs::closeDialog("ArenaWorldWarReport");
        // Gives the closed popup time to go before the next case opens one of the same name.
        client.advance(.1);
    }
}

} // namespace
} // namespace sortie
