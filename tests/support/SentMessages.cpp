/*
 * Unpacks a request's body step by step and gives up with an empty value at the first step that
 * fails.
 */
#include "tests/support/SentMessages.h"

#include "app/manager/include/MessageIds.h"
#include "app/sdk/Scramble.h"
#include "engine/core/Json.h"

namespace sortie {

Value contentOf(const HttpRequest& request, std::string_view message) {
    if (!request.body) return {};
    const std::optional<std::string> plain = Scramble::decodeParams(*request.body);
    if (!plain) return {};
    const Value sent = Json::decode(*plain);
    // An id without a name becomes "", which matches no real message name.
    if (MessageIds::nameOf(sent["messageId"].toInt()).value_or("") != message) return {};
    return sent["content"];
}

} // namespace sortie
