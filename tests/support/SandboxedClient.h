#pragma once

#include "engine/scene/Stage.h"
#include "sandbox/core/InProcessNet.h"

namespace sortie {

/// A fresh client without screens, connected to a private sandbox, in virtual time.
class SandboxedClient {
public:
    /// The local time at which both clocks start.
    explicit SandboxedClient(std::string_view startTime = "2026-03-02T12:00");
    ~SandboxedClient();

    /// Logs in, making a role first if the user has none. "900" is the veteran.
    void logIn(const std::string& uid);
    /// Sends a message and runs frames until it is answered. Gives the result, or the content of the refusal.
    Value ask(std::string_view message, const Value& content = Value::map());
    void advance(double seconds) { stage.advance(seconds); }

    sandbox::Server& server() { return net->server(); }
    /// The sandbox's side of the user who is logged in.
    sandbox::Account& account();

    Stage stage;
    std::shared_ptr<sandbox::InProcessNet> net;
};

} // namespace sortie
