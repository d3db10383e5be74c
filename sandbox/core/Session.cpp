/*
 * Cuts a connection's bytes into frames, has the server answer them, and gathers the replies as
 * bytes until `takeOutput` fetches them. A login sets `_account`, which decides both whether
 * requests are answered and whose pushes this connection carries. Frames pushed while a request is
 * being answered wait in `_held` until its reply is written.
 */
#include "sandbox/core/Session.h"

#include "app/manager/Requests.h"
#include "app/manager/include/MessageIds.h"
#include "app/network/ByteArray2.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"

#include <utility>

namespace sortie::sandbox {
namespace {

constexpr int wordBytes = 4;
constexpr int headerBytes = 2 * wordBytes; // the message id and the text's length
constexpr int maxFrameBytes = 1 << 20;

} // namespace

Session::Session(Server& server) : _server(server) {
    server.pushed.connect(*this, [this](const Account& account, std::string_view message, const Value& content) {
        // The signal reaches every session, so each compares addresses; before a login the null
        // pointer matches no account.
        if (&account != _account) return;
        if (_answering)
            _held.push_back({std::string(message), content});
        else
            send(message, content);
    });
}

bool Session::receive(std::string_view bytes) {
    _input += bytes;
    while (const auto length = Codec::readInt32(_input)) {
        // The length leaves out its own four bytes: 10 bytes of text make a length of 18 and take
        // 22 bytes of input. An incomplete frame stays in `_input` for the next call.
        if (*length < headerBytes || *length > maxFrameBytes) return false;
        if (_input.size() < wordBytes + *length) break;
        const std::string frame = _input.substr(wordBytes, *length);
        _input.erase(0, wordBytes + *length);
        answer(*Codec::readInt32(frame), Json::decode(Codec::urlDecode(frame.substr(headerBytes))));
    }
    return true;
}

std::string Session::takeOutput() {
    return std::exchange(_output, {});
}

void Session::answer(Int messageId, const Value& content) {
    const std::string name = MessageIds::nameOf(messageId).value_or("");
    if (name == "Role_HeartBeat") {
        ++_server.heartbeats;
        return;
    }
    if (name == "Role_Login") {
        Account& account = _server.account(content["uid"].toText(), content["sid"].toText());
        // A failed login also ends an earlier one on this connection.
        _account = account.player ? &account : nullptr;
        return send(name, {{"feedback", _account ? FEEDBACK_OK : badRequest}});
    }
    if (!_account) return send(name, {{"feedback", badRequest}});
    // A request's own reply goes before the frames that it set off, such as the answer to a whisper.
    _answering = true;
    const Value reply = _server.answer(*_account, name, content);
    _answering = false;
    send(name, reply);
    for (auto& [message, frame] : std::exchange(_held, {})) send(message, std::move(frame));
}

void Session::send(std::string_view message, Value content) {
    const auto id = MessageIds::idOf(std::string(message).append(MessageIds::replySuffix));
    if (!id) return;
    ByteArray2 body;
    // Pushed content without a `feedback` counts as a success.
    body.writeInt(*id).writeInt(content["feedback"].toInt(FEEDBACK_OK));
    body.writeStringInt(Codec::urlEncode(Json::encode(content.set("serverTime", _server.now()))));
    _output += ByteArray2().writeStringInt(body.getBuf()).getBuf();
}

} // namespace sortie::sandbox
