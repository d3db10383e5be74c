#pragma once

#include "sandbox/core/Server.h"

#include <utility>
#include <vector>

namespace sortie::sandbox {

/// The server's end of one socket connection: cuts the client's bytes into frames and gathers the frames that go back.
class Session : public Owner {
public:
    explicit Session(Server& server);
    Session(const Session&) = delete;

    /// False when the bytes are no frames, and the connection should be closed.
    bool receive(std::string_view bytes);
    std::string takeOutput();

private:
    void answer(Int messageId, const Value& content);
    void send(std::string_view message, Value content);

    Server& _server;
    Account* _account = nullptr;
    std::string _input;
    std::string _output;
    bool _answering = false;
    std::vector<std::pair<std::string, Value>> _held;
};

} // namespace sortie::sandbox
