#pragma once

#include "sandbox/core/Call.h"

#include <functional>

namespace sortie::sandbox {

using Step = std::function<void(Call&)>;

/// Where a feature takes part in the life of a role. All are optional, and run in the features' `order`.
struct Hooks {
    /// The player record is 10, the bag 20, planes 30; what builds on those keeps the default.
    int order = 100;
    /// Writes the feature's fields of a new role.
    Step create;
    /// Then, for user 900 only: unlocks and stocks everything.
    Step veteran;
    /// Then, for a generated player only: fits it out for its `lv`.
    Step rival;
    /// At a role's first request, and its first of each later day: resets daily counts.
    Step newDay;
    /// Before every request: catches up with the clock.
    Step before;
    /// Adds the fields that the login and refresh replies carry beside the player record.
    Step login;
    /// After every request that succeeded: adds the common fields for what differs from the earlier record.
    std::function<void(Call&, const Value& playerBefore)> after;
    /// See `Call::happened`.
    std::function<void(Call&, std::string_view event, Int amount)> happened;
};

/// The answer to one message.
struct Handler {
    std::string_view message;
    Step answer;
    /// Only the messages that lead to a role do without one.
    bool needsRole = true;
};

/// Registers a feature's handlers and hooks. See docs/sandbox.md.
struct Feature {
    Feature(std::string_view name, std::initializer_list<Handler> handlers, Hooks hooks = {});
};

/// A request to one of the sandbox's plain web pages, such as the server list.
struct WebRequest {
    std::string path;
    std::string query;
    std::string body;

    /// Splits "/path?query".
    static WebRequest forTarget(std::string_view target, std::string body);
    /// The JSON of a scrambled body, with or without "p=" in front.
    Value unscrambled() const;
};

/// Always the whole body: the transport cuts out the range that was asked for.
struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static WebReply json(const Value& value);
};

/// Registers what is served under an HTTP path; one that ends in "/" takes everything below it.
struct Endpoint {
    using Serve = std::function<WebReply(Server&, const WebRequest&)>;
    Endpoint(std::string path, Serve serve);
};

namespace Registry {

const std::vector<Hooks>& features();
void run(Step Hooks::*hook, Call& call);
const Handler* handler(std::string_view message);
const Endpoint::Serve* endpoint(std::string_view path);

} // namespace Registry
} // namespace sortie::sandbox
