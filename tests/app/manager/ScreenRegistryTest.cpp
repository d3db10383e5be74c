#include "app/manager/core/ScreenRegistry.h"
#include "app/manager/core/Screen.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// A name that the server or a table gives and that no screen answers to is a fault to hear about, never a quiet
// nothing.
TEST(ScreenRegistry, AnUnknownNameIsADiagnostic) {
    const CapturedLog log;
    EXPECT_EQ(ScreenRegistry::make("NoSuchScreen", ScreenRole::stacked), nullptr);
    EXPECT_TRUE(log.hasDiagnostic("no screen is named NoSuchScreen"));
    EXPECT_FALSE(ScreenRegistry::isKnown("NoSuchScreen"));
    EXPECT_FALSE(ScreenRegistry::isKnown(""));
}

} // namespace
} // namespace sortie
