#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The list of screens still missing is what the README points players to, so a screen that is built leaves it.
TEST(PendingScreens, NameNoScreenThatIsBuilt) {
    const std::optional<std::string> pending = Files::read("pending-screens.txt");
    ASSERT_TRUE(pending);
    for (const std::string& name : ScreenRegistry::names())
        EXPECT_FALSE(Strings::contains(*pending, "\n" + name + "\n")) << name << " is built";
}

} // namespace
} // namespace sortie
