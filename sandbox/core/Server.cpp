/*
 * Runs each message as a transaction: `answer` picks the handler, then `perform` copies the
 * account and the world, runs the hooks and the step, and puts both copies back if the step is
 * refused. The world, the clock offset and the random generator are shared by all accounts, which
 * live in a map keyed by server and user. Generated players have a map of their own, are built
 * when first asked for and are not saved. Frames for other connections are gathered during a step
 * and go out after it has succeeded.
 */
#include "sandbox/core/Server.h"

#include "app/manager/Requests.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "sandbox/core/Rivals.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace sortie::sandbox {
namespace {

constexpr Int noRole = -3400;

// The code is set last, so a `feedback` among the refusal's own fields cannot replace it.
Value refusalContent(const Refusal& refusal) {
    return Value::map().merge(refusal.fields).set("feedback", refusal.code);
}

std::string accountKey(const std::string& uid, const std::string& sid) {
    return sid + "/" + uid;
}

} // namespace

Server::Server(Options options) : _options(std::move(options)), _random(Time::nowMs()) {
    load();
    // A loaded world keeps its opening day, from which the rounds of the activities are counted;
    // otherwise the server opens today.
    if (!_world.has("openServerTime")) _world.set("openServerTime", Time::startOfDay(now()));
}

WebReply Server::serve(const WebRequest& request) {
    const Endpoint::Serve* serve = Registry::endpoint(request.path);
    // The reply starts as a failure and is replaced when the endpoint returns, so one that does
    // not finish leaves the 500.
    WebReply reply{.status = serve ? 500 : 404, .body = "Nothing here.", .contentType = "text/plain"};
    if (serve) guard([&] { reply = (*serve)(*this, request); });
    return reply;
}

Value Server::answer(Account& account, std::string_view message, const Value& content) {
    _latest = &account;
    // `extract` uses the plan up, so it hits one request. It comes before the lookup, so a message
    // without a handler can be refused this way too.
    if (const auto planned = _plannedRefusals.extract(std::string(message))) return refusalContent({planned.mapped()});
    const Handler* handler = Registry::handler(message);
    if (!handler) {
        diagnostic("sandbox: no handler for {}", message);
        return refusalContent({badRequest});
    }
    if (handler->needsRole && account.player.isAbsent()) return refusalContent({noRole, {{"sid", account.sid}}});
    return perform(account, message, content, handler->answer);
}

Value Server::perform(Account& account, std::string_view name, const Value& content, const Step& step) {
    // Taken before `catchUp`, so a refusal also undoes a new day that the message began, and the
    // next message begins it again. Random numbers drawn and rivals made meanwhile are not taken
    // back.
    const Account accountBefore = account;
    const Value worldBefore = _world;
    Call call(*this, account, std::string(name), content);
    Refusal refusal{badRequest};
    bool done = false;
    guard([&] {
        try {
            if (account.player) catchUp(call);
            step(call);
            // Still inside the transaction: a refusal by an `after` hook undoes the step. A step
            // that creates the role has no earlier player to compare with, so these hooks are
            // skipped.
            for (const Hooks& feature : Registry::features())
                if (feature.after && accountBefore.player) feature.after(call, accountBefore.player);
            done = true;
        } catch (Refusal& thrown) {
            refusal = std::move(thrown);
        }
    });
    if (!done) {
        // Assigned in place, so that pointers to the account, such as a session's, stay valid.
        account = accountBefore;
        _world = worldBefore;
        return refusalContent(refusal);
    }
    // A save writes every account, so a step that changed nothing goes without.
    if (!_options.stateFile.empty() &&
        (account.player != accountBefore.player || account.hidden != accountBefore.hidden || _world != worldBefore))
        save();
    for (const auto& push : call._pushes) pushed.emit(*push.addressee, push.message, push.content);
    return std::move(call.reply.set("feedback", FEEDBACK_OK));
}

void Server::catchUp(Call& call) {
    // Tests for a different day, not a later one: a clock set back starts a new day too, and going
    // from day 10 to day 14 starts just one.
    if (const Int today = Time::dayNumber(call.now); call.hidden["day"] != today) {
        call.hidden.set("day", today);
        Registry::run(&Hooks::newDay, call);
    }
    Registry::run(&Hooks::before, call);
}

Account& Server::account(const std::string& uid, const std::string& sid) {
    Account& account = _accounts.try_emplace(accountKey(uid, sid), Account{uid, sid}).first->second;
    if (uid == veteranUid && account.player.isAbsent()) {
        Call call(*this, account, "veteran", {});
        call.createRole({{"name", Rivals::playerName("Nightjar")}, {"camp", 1}, {"image", 1}});
        Registry::run(&Hooks::veteran, call);
    }
    return account;
}

const Value& Server::rival(Int index) {
    // Out of range gives the nearest player: 250 becomes 199.
    index = std::clamp<Int>(index, 0, rivalCount - 1);
    const auto [entry, isNew] = _rivals.try_emplace(index, Account{Rivals::uid(index), "1"});
    if (isNew) {
        // Its own random numbers make it the same whenever it is first asked for.
        const Random interrupted = std::exchange(_random, Random(index));
        const Value identity = Rivals::identity(index);
        Call call(*this, entry->second, "rival", {});
        call.createRole(identity);
        // Merged again over what a new role starts with, and before the `rival` hooks, which then
        // see the final level.
        call.player.merge(identity);
        Registry::run(&Hooks::rival, call);
        // Making a rival must not shift the numbers that other requests draw.
        _random = interrupted;
    }
    return entry->second.player;
}

const Value& Server::findPlayer(const std::string& uid, const std::string& sid) {
    if (const auto index = Rivals::indexOf(uid)) return rival(*index);
    const auto found = _accounts.find(accountKey(uid, sid));
    return found == _accounts.end() ? Value::none() : found->second.player;
}

Account* Server::role(const std::string& uid, const std::string& sid) {
    const auto found = _accounts.find(accountKey(uid, sid));
    return found == _accounts.end() || found->second.player.isAbsent() ? nullptr : &found->second;
}

std::vector<Account*> Server::roles(const std::string& sid) {
    std::vector<Account*> roles;
    for (auto& [key, account] : _accounts)
        if (account.sid == sid && account.player) roles.push_back(&account);
    return roles;
}

Int Server::now() const {
    return Time::nowMs() + _clockOffset;
}

void Server::setNow(Int ms) {
    // Only the distance to the real time is kept, so the clock runs on from `ms`.
    _clockOffset = ms - Time::nowMs();
    if (_accounts.empty() || ms < _world["openServerTime"].toInt()) _world.set("openServerTime", Time::startOfDay(ms));
}

std::string Server::rootUrl() const {
    return fmt::format("http://127.0.0.1:{}/", _options.port);
}

void Server::save() {
    if (_options.stateFile.empty()) return;
    Value state{{"world", _world}, {"accounts", Value::list()}};
    // Accounts without a role are left out; `account` makes them anew on demand.
    for (const auto& [key, account] : _accounts)
        if (account.player)
            state.edit("accounts")
                .push({{"uid", account.uid},
                       {"sid", account.sid},
                       {"player", account.player},
                       {"hidden", account.hidden}});
    if (!Files::writeAtomically(_options.stateFile, Json::encode(state)))
        diagnostic("sandbox: cannot write {}", _options.stateFile);
}

void Server::load() {
    if (!std::filesystem::exists(_options.stateFile)) return;
    const Value state = Json::decode(Files::readPath(_options.stateFile).value_or(""));
    // Thrown out of the constructor, before a save could replace the file.
    if (!state["world"].isMap()) throw std::runtime_error(_options.stateFile + " is no sandbox state file");
    _world = state["world"];
    for (const Value& saved : state["accounts"]) {
        const Account account{saved["uid"].toText(), saved["sid"].toText(), saved["player"], saved["hidden"]};
        _accounts[accountKey(account.uid, account.sid)] = account;
    }
}

} // namespace sortie::sandbox
