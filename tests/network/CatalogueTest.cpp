/*
 * Checks that no message or common field lacks its operations, then feeds wrongly typed replies to
 * a logged-in client. Each JSON value of the suite is put under every listed field name, and that
 * one content is delivered in turn as each reply message in protocols.json. The client must
 * neither throw nor log an uncaught error.
 */
#include "app/manager/Protocols.h"
#include "app/manager/include/MessageIds.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(MessageCatalogue, EveryMessageAndCommonFieldHasItsOperations) {
    EXPECT_EQ(Protocols::unregistered(), std::vector<std::string>());
}

/// A content in which every field name that the game's replies are known to use holds the same wrong value.
Value contentFilledWith(const Value& wrong, const Value& names) {
    Value content;
    for (const Value& name : names) content.set(name.text(), wrong);
    return content;
}

class AnyReply : public testing::TestWithParam<const char*> {};

TEST_P(AnyReply, LeavesTheClientRunning) {
    SandboxedClient client;
    client.logIn("900");
    const Value names =
        Json::decode(*Files::readPath(Files::programFolder() + "../../tests/network/reply-fields.json"));
    const Value content = contentFilledWith(Json::decode(GetParam()), names);

    const CapturedLog log;
    for (const auto& [key, id] : Files::readJson("protocols.json").entries()) {
        std::string_view name = key.text();
        if (!name.ends_with(MessageIds::replySuffix)) continue;
        // The suffix marks the replies in the catalogue, while deliver takes the bare message
        // name.
        name.remove_suffix(MessageIds::replySuffix.size());
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(deliver(name, content));
        // Work that a reply leaves for the next frame runs here, while the trace still names the
        // message.
        client.stage.tick();
    }
    client.advance(2);
    // An error that is logged and not thrown gets past EXPECT_NO_THROW, so the log is searched
    // too.
    EXPECT_FALSE(log.hasDiagnostic("uncaught error")) << testing::PrintToString(log.diagnostics());
}

INSTANTIATE_TEST_SUITE_P(WrongKinds, AnyReply,
                         testing::Values("null", "\"text\"", "-7", "true", R"([3, "x", [], {"id": -1}])",
                                         R"({"99999": {"id": 99999, "code": 1, "index": 99999}, "x": 1})"));

} // namespace
} // namespace sortie
