#pragma once

#include "engine/core/Random.h"
#include "engine/core/Value.h"

namespace sortie::sandbox {

class Server;

/// The refusal of a request that no honest client sends; the tips table words it.
constexpr Int badRequest = -1;

/// Thrown to end a request with a feedback code. Everything that the request changed is undone.
struct Refusal {
    Int code;
    Value fields;
};

/// One role on one game server.
struct Account {
    std::string uid;
    std::string sid;
    /// The player record, exactly as the login reply carries it. Absent while the user has no role.
    Value player;
    /// What only the server knows of the role, under a key for each feature.
    Value hidden;
};

/// One request under way: what was asked, who asks, and the reply so far.
class Call {
public:
    Call(Server& server, Account& account, std::string name, Value request);

    /// A field of the request.
    const Value& operator[](std::string_view field) const { return request[field]; }

    [[noreturn]] void refuse(Int code, Value fields = {}) const;
    void require(bool condition, Int code = badRequest) const;

    /// Tells every feature that something happened which missions or activities may count.
    void happened(std::string_view event, Int amount = 1);
    /// Sends this player a frame on the socket, under the reply id of the message, once the request has succeeded.
    void push(std::string_view message, Value content);
    /// The same for another role, such as the players who read a chat channel.
    void pushTo(const Account& addressee, std::string_view message, Value content);
    /// Makes the role from the fields given (name, camp...) and lets every feature add its own.
    void createRole(Value identity);
    /// A new id for a plane, a mail or the like, unique within this role.
    Int newId();

    Server& server;
    Account& account;
    Value& player;
    Value& hidden;
    /// What all roles share, under a key for each feature. It is saved like them.
    Value& world;
    Random& random;
    const Int now;
    const std::string name;
    const Value request;
    /// The reply's content. It gets its `feedback`, and the common fields for what changed, by itself.
    Value reply = Value::map();
    /// What a handler tells the `after` hooks. It is neither sent nor saved.
    Value notes;

private:
    friend class Server;
    struct Push {
        const Account* addressee;
        std::string message;
        Value content;
    };
    std::vector<Push> _pushes;
};

} // namespace sortie::sandbox
