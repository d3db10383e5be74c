/*
 * Checks that a way whose words change over a break counts as reworded, while unchanged words
 * before the break do not.
 */
#include "tools/drive/MonkeyClock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "tools/drive/MonkeyPace.h"
#include "tools/drive/MonkeyWays.h"

#include <gtest/gtest.h>

namespace sortie::drive::monkey {
namespace {

TEST(MonkeyClock, AWayTakenBeforeABreakThatSaysSomethingElseAfterItIsReworded) {
    Stage stage{{750, 1334}};
    // ways and clock are each constructed with the other; as struct members, ways can name clock
    // before it is declared.
    struct Memory {
        Pace pace;
        Ways ways{pace, clock};
        Clock clock{pace, ways};
    } memory;
    auto& [pace, ways, clock] = memory;
    auto& row = stage.scene().add<Label>("Opens at 19:00");
    clock.noteWords("hub/row", row);
    ways.learnFrom({"Hub", "hub/row"});
    ways.leads("hub/row").insert("Mode");
    EXPECT_FALSE(clock.isReworded("hub/row")) << "it says what it said when taken";
    ++pace.breaks;
    row.setText("Open now");
    clock.noteWords("hub/row", row);
    EXPECT_TRUE(clock.isReworded("hub/row"));
}

} // namespace
} // namespace sortie::drive::monkey
