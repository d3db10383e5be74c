// The HTTP side of the game server: commands, and the two report sinks.

#include "app/manager/include/MessageIds.h"
#include "app/sdk/Scramble.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Server.h"

namespace sortie::sandbox {
namespace {

// Gives no fields when the text does not begin with "p=" or cannot be decoded. Each pair is cut at
// its first equals sign, so "a=b=c" sets a to "b=c"; a pair without one is skipped.
Value queryFields(std::string_view query) {
    Value fields;
    if (!query.starts_with("p=")) return fields;
    for (const std::string& pair : Strings::split(Scramble::decodeParams(query.substr(2)).value_or(""), "&"))
        if (const std::size_t equals = pair.find('='); equals != pair.npos)
            fields.set(pair.substr(0, equals), pair.substr(equals + 1));
    return fields;
}

// The account comes from the query and the command from the scrambled body, so both must be
// readable before the server is asked for an answer.
WebReply serveCommand(Server& server, const WebRequest& request) {
    const Value query = queryFields(request.query);
    const Value body = request.unscrambled();
    const auto name = MessageIds::nameOf(body["messageId"].toInt());
    if (!name || query["uid"].text().empty()) {
        Log::warning("sandbox: an unreadable command; do both sides have the same requestKey?");
        return {.status = 400, .body = "Unreadable command.", .contentType = "text/plain"};
    }
    const Value content =
        server.answer(server.account(query["uid"].text(), query["sid"].text()), *name, body["content"]);
    // The reply's id is looked up from the command's name with the reply suffix added, so each
    // command answered here needs a reply message registered under that name.
    return WebReply::json({{"messageId", MessageIds::idOf(std::string(*name).append(MessageIds::replySuffix))},
                           {"feedback", content["feedback"]},
                           {"serverTime", server.now()},
                           {"content", content}});
}

WebReply serveReport(Server&, const WebRequest& request) {
    Log::info("sandbox: {} {}", request.path, Codec::urlDecode(request.body));
    return WebReply::json(Value::map());
}

const Endpoint commands{"/hr", serveCommand};
const Endpoint logReports{"/logReport", serveReport};
const Endpoint gameReports{"/gameReport", serveReport};

} // namespace
} // namespace sortie::sandbox
