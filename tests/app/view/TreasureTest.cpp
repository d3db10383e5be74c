#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// A chest that unlocks shines over its picture: drawn beneath it, the effect would be hidden by the chest.
TEST(Treasure, AnUnlockingChestShinesOverItsPicture) {
    SandboxedClient client;
    client.logIn("900");
    client.ask("Treasure_Begin", {{"index", 1}});
    Screen& screen = *Dialogs::showDialog("Treasure");
    client.advance(1);
    Widget& slot = screen.widget("Panel_box1");
    ASSERT_TRUE(slot.widget("particle_break").visible());
    std::vector<std::string> drawn;
    slot.forEachInTree([&drawn](Node& node) { drawn.push_back(node.name()); });
    const auto place = [&drawn](std::string_view name) { return std::ranges::find(drawn, name) - drawn.begin(); };
    EXPECT_GT(place("particle_break"), place("image_box"));
}

} // namespace
} // namespace sortie
