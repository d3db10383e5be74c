/*
 * Builds a server reply by hand and feeds it to the client's router, without a network.
 */
#include "tests/support/Replies.h"

#include "app/manager/Protocols.h"
#include "app/manager/include/MessageIds.h"

#include <gtest/gtest.h>

namespace sortie {

void deliver(std::string_view message, Value content, std::optional<Int> envelopeFeedback) {
    const auto id = MessageIds::idOf(std::string(message).append(MessageIds::replySuffix));
    // Leaves only this function; the calling test goes on, marked as failed.
    ASSERT_TRUE(id) << message << " has no reply id";
    if (!content.has("feedback")) content.set("feedback", FEEDBACK_OK);
    // Reads the content after the default is filled in: with neither feedback given, both are
    // `FEEDBACK_OK`.
    Protocols::routerS2C(*id,
                         {{"feedback", envelopeFeedback.value_or(content["feedback"].toInt())}, {"content", content}});
}

} // namespace sortie
