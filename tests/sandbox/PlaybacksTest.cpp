#include "sandbox/features/Playbacks.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

// A report kept now replays as it was given, and so does one that a record saved earlier holds as a value.
TEST(SandboxPlaybacks, AKeptReportReplaysAsItWasGivenWhicheverWayItWasSaved) {
    const SandboxedClient tables;
    Server server({});
    Account& veteran = server.account(std::string(Server::veteranUid), "1");
    const Value report{{"result", 1}, {"rounds", Value::list({{{"hp", 12.5}, {"name", "A%20B"}}, Value::map()})}};
    Call call(server, veteran, "fight", {});
    const Int kept = keepPlayback(call, report);
    veteran.hidden.edit("playbacks").push({{"code", 77}, {"process", report}});
    for (const Int code : {kept, Int(77)}) {
        SCOPED_TRACE(code);
        const Value replayed = server.answer(veteran, "Arena_PlayBack", {{"code", code}});
        EXPECT_EQ(replayed["feedback"], 1000);
        EXPECT_EQ(replayed["process"], report);
    }
    EXPECT_NE(server.answer(veteran, "Arena_PlayBack", {{"code", 78}})["feedback"], 1000);
}

} // namespace
} // namespace sortie::sandbox
