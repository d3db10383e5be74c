#pragma once

#include "engine/core/Signal.h"
#include "sandbox/core/Feature.h"

#include <map>
#include <vector>

namespace sortie::sandbox {

/// The stand-in for all of the game's servers: accounts, a clock, and the answers to requests. It has no sockets of its
/// own; the program and the driver bring the bytes.
class Server {
public:
    static constexpr std::string_view veteranUid = "900";
    static constexpr int rivalCount = 200;

    struct Options {
        /// Without a file nothing is saved.
        std::string stateFile;
        int port = 6002;
        int socketPort = 6003;
    };

    /// Throws when the state file exists and cannot be understood, rather than overwrite it.
    explicit Server(Options options);

    WebReply serve(const WebRequest& request);
    /// Answers a message with a reply content, which carries its `feedback`.
    Value answer(Account& account, std::string_view message, const Value& content);
    /// Runs a step like the handler of a message: with all hooks, undone when it refuses, saved when it succeeds.
    Value perform(Account& account, std::string_view name, const Value& content, const Step& step);

    /// The account of a user on a game server; it has no role at first, unless the user is the veteran.
    Account& account(const std::string& uid, const std::string& sid);
    /// The account that sent the latest message, if any has.
    Account* latestAccount() { return _latest; }
    /// The player record of a generated player, from 0 (the strongest) to `rivalCount` - 1. Always the same.
    const Value& rival(Int index);
    /// The player record of a generated player or of a role on the game server; absent when there is none.
    const Value& findPlayer(const std::string& uid, const std::string& sid);
    /// The account of a user who has a role on the game server, if there is one. Generated players have none.
    Account* role(const std::string& uid, const std::string& sid);
    /// Every account with a role on the game server.
    std::vector<Account*> roles(const std::string& sid);

    /// Has the next request of that message refused.
    void refuseNext(std::string message, Int code) { _plannedRefusals[std::move(message)] = code; }

    Int now() const;
    void setNow(Int ms);
    Value& world() { return _world; }
    Random& random() { return _random; }
    const Options& options() const { return _options; }
    std::string rootUrl() const;
    void save();

    /// A frame is due to a role's socket connections.
    Signal<const Account&, std::string_view, const Value&> pushed;
    /// How many have come in, over all connections. They are never answered.
    Int heartbeats = 0;

private:
    void load();
    void catchUp(Call& call);

    Options _options;
    std::map<std::string, Account> _accounts;
    std::map<Int, Account> _rivals;
    std::map<std::string, Int, std::less<>> _plannedRefusals;
    Account* _latest = nullptr;
    Value _world = Value::map();
    Random _random;
    Int _clockOffset = 0;
};

} // namespace sortie::sandbox
