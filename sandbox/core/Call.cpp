/*
 * Carries one request through the handlers and hooks. Its references lead straight into the
 * caller's account and the host's world, so what a handler writes there takes effect at once,
 * while pushes are only collected here.
 */
#include "sandbox/core/Call.h"

#include "sandbox/core/Feature.h"
#include "sandbox/core/Server.h"

namespace sortie::sandbox {

Call::Call(Server& host, Account& caller, std::string messageName, Value content)
    : server(host), account(caller), player(caller.player), hidden(caller.hidden), world(host.world()),
      random(host.random()), now(host.now()), name(std::move(messageName)), request(std::move(content)) {}

void Call::refuse(Int code, Value fields) const {
    throw Refusal{code, std::move(fields)};
}

void Call::require(bool condition, Int code) const {
    if (!condition) refuse(code);
}

void Call::happened(std::string_view event, Int amount) {
    for (const Hooks& feature : Registry::features())
        if (feature.happened) feature.happened(*this, event, amount);
}

void Call::push(std::string_view message, Value content) {
    pushTo(account, message, std::move(content));
}

void Call::pushTo(const Account& addressee, std::string_view message, Value content) {
    // Keeps the address of the account, which therefore has to stay in place until the pushes are
    // dealt with.
    _pushes.push_back({&addressee, std::string(message), std::move(content)});
}

void Call::createRole(Value identity) {
    // `player` and `hidden` are references, so this fills the account itself. Both are replaced
    // before the `create` hooks run, and the counter of `newId` goes with the old `hidden`.
    player = std::move(identity.set("uid", account.uid).set("sid", account.sid));
    hidden = Value::map();
    Registry::run(&Hooks::create, *this);
}

Int Call::newId() {
    return hidden.add("lastId", 1);
}

} // namespace sortie::sandbox
