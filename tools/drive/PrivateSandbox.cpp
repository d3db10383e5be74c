// The commands that start the client and steer its servers, its clock and its phone.

#include "tools/drive/PrivateSandbox.h"

#include "app/manager/Protocols.h"
#include "app/manager/include/MessageIds.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/NativeHost.h"
#include "app/sdk/Scramble.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/io/Package.h"
#include "init/InitGame.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Updates.h"
#include "tools/drive/Command.h"

namespace sortie::drive {
namespace {

using Fault = sandbox::InProcessNet::Fault;

// Set by the set-up below. privateSandbox() dereferences it without a check, so it relies on a
// journey having been set up first.
Handle<sandbox::InProcessNet> current;

// The set-up hands the net back to its caller, while `current` gives the commands below their way
// to the same net. Names given by "sandbox names" would otherwise last into the next journey of
// the process.
const SetUp install{[](Journey&) {
    // Each journey's world starts with its usual names, whatever one played before it in this process chose.
    sandbox::Rivals::nameEveryone({}, {});
    const auto net = sandbox::InProcessNet::install();
    current = *net;
    return net;
}};

// An unknown platform is a Mistake before anything has changed. The platform is set ahead of
// InitGame::init(), so that start-up code which asks for it already finds the chosen one.
void boot(Journey& journey, const Words& words) {
    const auto platform = platformNamed(words.empty() ? "desktop" : words.text(0));
    if (!platform) throw Mistake("no such platform");
    g_targetPlatform = *platform;
    InitGame::init();
    journey.settle();
}

// Moves both clocks to the same moment. If just one of them moved, the client and its server would
// disagree about what is due.
void setTime(Journey& journey, const Words& words) {
    const auto time = Time::parseIso(words.text(0));
    if (!time) throw Mistake("not a time like 2026-03-02T12:00");
    journey.setTime(*time);
    privateSandbox().server().setNow(*time);
}

/// The name of the message that a game command carries.
std::string messageOf(const HttpRequest& request) {
    // A body that is missing or cannot be unscrambled is decoded as empty text. An id without a
    // name gives "", which can't match by accident: spoilNext compares names only when it was
    // given one.
    const Value params = Json::decode(Scramble::decodeParams(request.body.value_or("")).value_or(""));
    return MessageIds::nameOf(params["messageId"].toInt()).value_or("");
}

/// Spoils the next game command only, or the next that carries that message, or, for a path such as "/login", the
/// next request of the way in to that path.
void spoilNext(Fault fault, std::string message = {}) {
    // Assigning the function replaces the one set before, so a second spoiling command drops a
    // fault that is still pending. The lambda is mutable because it keeps `pending` between
    // requests.
    privateSandbox().faults = [pending = std::optional(std::move(fault)),
                               message = std::move(message)](const HttpRequest& request) mutable {
        // A URL with "/hr?" is a game command. A wanted message that starts with "/" is looked for
        // only in the other URLs, and a name only in commands; with an empty message the first
        // command fits, and its body isn't decoded.
        const bool isCommand = Strings::contains(request.url, "/hr?");
        const bool isMeant = message.starts_with("/") ? !isCommand && Strings::contains(request.url, message)
                                                      : isCommand && (message.empty() || messageOf(request) == message);
        // The exchange empties `pending` at the first fitting request, so later ones get a plain
        // Fault{} although the function stays installed.
        return isMeant ? std::exchange(pending, {}).value_or(Fault{}) : Fault{};
    };
}

/// A copy of a row that stands for another: each named field, a number or a digit text, grows by the step.
Value renumbered(Value row, const std::vector<std::string>& fields, Int step) {
    // A field that doesn't read as a number is left alone, and a text stays a text: with step 2,
    // "17" becomes "19" and 17 becomes 19.
    for (const std::string& field : fields) {
        const std::optional<Int> number = row[field].optInt();
        if (!number) continue;
        row.set(field, row[field].isText() ? Value(std::to_string(*number + step)) : Value(*number + step));
    }
    return row;
}

/// Fills the list or map at the dotted path of a reply's content up to that many rows, with renumbered copies of its
/// last row; a map's new keys follow its last key.
void stretch(Value& reply, const std::string& path, std::size_t count, const std::vector<std::string>& fields) {
    // Edits the reply in place by walking down from "content". An empty list or map stays as it
    // is, since there is no row to copy.
    Value* rows = &reply.edit("content");
    for (const std::string& key : Strings::split(path, ".")) rows = &rows->edit(key);
    if (rows->empty()) return;
    Value lastKey, last;
    // Runs through all entries just to be left with the last key and row. `last` is a copy, so it
    // stays valid while rows are added below.
    for (const auto& [key, row] : rows->entries()) lastKey = key, last = row;
    const bool isList = rows->isList();
    // Each copy is made from the original last row and not from the copy before it, so the step is
    // its distance from that row. With 3 rows, a count of 5 and a last id of 30, the new ids are
    // 31 and 32; in a map whose last key is "7" they go under "8" and "9". Rows beyond the count
    // are never removed.
    for (Int step = 1; rows->size() < count; ++step) {
        Value row = renumbered(last, fields, step);
        isList ? void(rows->push(std::move(row))) : void(rows->set(std::to_string(lastKey.toInt() + step), row));
    }
}

// The words are MESSAGE PATH COUNT and then any number of fields. They are read here and captured
// by value, because the mangling runs when the reply comes, after this command has returned; a
// missing word thus fails the command itself.
void stretchNext(Journey&, const Words& words) {
    std::vector<std::string> fields;
    for (std::size_t index = 3; index < words.size(); ++index) fields.push_back(words.text(index));
    spoilNext(
        {.mangle =
             [path = words.text(1), count = static_cast<std::size_t>(words.number(2)), fields](HttpResponse& reply) {
                 Value body = Json::decode(reply.body);
                 stretch(body, path, count, fields);
                 reply.body = Json::encode(body);
             }},
        words.text(0));
}

/// Changes the role on the server, and lets the client know as a reply's common fields would.
void changeRole(Journey& journey, const sandbox::Step& change) {
    // Performs the change on the server as a message of its own, and throws on a refusal before
    // the client hears of it. On success the client takes in the common fields first, then the
    // reply goes through the callback path, and settle() lets the game react.
    const Value reply = privateSandbox().server().perform(playedAccount(), "journey", {}, change);
    if (!succeeded(reply)) throw Failure("the sandbox refused with " + reply["feedback"].toText());
    Protocols::applyCommonFields(reply);
    Requests::executeCallback({}, reply);
    journey.settle();
}

/// Sets the field at the dotted path of the words' first word to the JSON of the second.
void setPath(Value& root, const Words& words) {
    // "a.b" leads from the root to a and then to b. The value is all the words after the path, so
    // JSON with blanks needs no extra quotes; with no such words the field gets an absent value.
    Value* field = &root;
    for (const std::string& key : Strings::split(words.text(0), ".")) field = &field->edit(key);
    *field = words.json(1);
}

void setField(Journey& journey, const Words& words) {
    changeRole(journey, [&](sandbox::Call& call) { setPath(call.player, words); });
}

void setHidden(Journey& journey, const Words& words) {
    changeRole(journey, [&](sandbox::Call& call) { setPath(call.hidden, words); });
}

// Needs a login, since playedAccount() throws without one. It moves time on by a fixed 0.2 seconds
// where most commands here settle.
void push(Journey& journey, const Words& words) {
    privateSandbox().server().pushed.emit(playedAccount(), words.text(0), words.json(1));
    journey.advance(0.2);
}

void callFromHost(Journey& journey, const Words& words) {
    if (!NativeHost::callGame(words.text(0))) throw Mistake("the game has no such callback");
    journey.settle();
}

// Units are converted on the way in. "disk free 50" answers 50,000,000 bytes for every path asked
// about. A delay is cut down to whole frames: with frames of 0.05 seconds, 1 second is 20 frames.
// A trickle turns bytes a second into bytes a frame. "sandbox offer" lays the key it gets back
// over the deployment, so that the client checks the update against that key. "sandbox delay",
// "trickle", "answer" and "stretch" share the one pending fault of spoilNext.
const Command commands[] = {
    {"boot", "[PLATFORM]", "starts the client as the program does", boot},
    {"time", "ISO", "sets the device's and the sandbox's clock", setTime},
    {"deploy", "JSON", "lays these settings over the deployment's, as a deployer's file does",
     [](Journey&, const Words& words) { Deployment::overlay(words.json(0)); }},
    {"disk free", "MB", "the phone seems to have so many millions of bytes of free disk",
     [](Journey&, const Words& words) {
         const auto bytes = static_cast<std::uintmax_t>(words.number(0) * 1e6);
         Package::setFreeSpaceQuery([bytes](const std::string&) { return bytes; });
     }},
    {"sandbox stop", "", "takes the servers away", [](Journey&, const Words&) { privateSandbox().setRunning(false); }},
    {"sandbox start", "", "brings them back", [](Journey&, const Words&) { privateSandbox().setRunning(true); }},
    {"sandbox refuse", "MESSAGE CODE", "refuses the next such request",
     [](Journey&, const Words& words) {
         privateSandbox().server().refuseNext(words.text(0), floorToInt(words.number(1)));
     }},
    {"sandbox delay", "SECONDS [MESSAGE|/PATH]",
     "the reply of the next command, or of the next such, or of the next request to the path, comes late",
     [](Journey&, const Words& words) {
         words.allowAtMost(2);
         spoilNext({.delayFrames = static_cast<int>(words.number(0) / frameSeconds)},
                   words.size() > 1 ? words.text(1) : "");
     }},
    {"sandbox trickle", "BYTES /PATH", "the reply of the next request to the path comes at so many bytes a second",
     [](Journey&, const Words& words) {
         words.allowAtMost(2);
         spoilNext({.bytesPerFrame = words.number(0) * frameSeconds}, words.text(1));
     }},
    {"sandbox offer", "VERSION NAME TEXT", "offers a hot update that holds one file, signed with a key that is trusted",
     [](Journey&, const Words& words) {
         const std::string key = sandbox::Updates::offer(words.text(0), {{words.text(1), words.rest(2)}});
         Deployment::overlay({{"packagePublicKey", key}});
     }},
    {"sandbox answer", "JSON", "the next command gets this as its whole reply, and the servers never see it",
     [](Journey&, const Words& words) {
         spoilNext({.mangle = [body = Json::encode(words.json(0))](HttpResponse& reply) { reply.body = body; },
                    .unserved = true});
     }},
    {"sandbox stretch", "MESSAGE PATH COUNT [FIELD...]",
     "the next such reply has the list or map at that path of its content filled to that count with copies of its "
     "last row, each named field counting on",
     stretchNext},
    {"sandbox push", "MESSAGE JSON", "sends a frame on the socket", push},
    {"sandbox set", "FIELD.FIELD JSON", "changes the player record", setField},
    {"sandbox hide", "FIELD.FIELD JSON", "changes what only the server knows of the role", setHidden},
    {"sandbox names", "PLAYER GUILD",
     "before the first login: every generated player and the veteran go by the one name, every generated guild and the "
     "veteran's by the other",
     [](Journey&, const Words& words) {
         words.allowAtMost(2);
         if (privateSandbox().server().latestAccount()) throw Mistake("give the names before the first login");
         sandbox::Rivals::nameEveryone(words.text(0), words.text(1));
     }},
    {"sandbox give", "CODE,TYPE,COUNT;...", "gives the player goods",
     [](Journey& journey, const Words& words) {
         changeRole(journey, [&](sandbox::Call& call) { sandbox::grant(call, Value(words.text(0))); });
     }},
    {"host call", "NAME", "the phone calls one of the game's named callbacks", callFromHost},
};

// An expectation returns "" when it holds, and otherwise the reason why it doesn't.
const Expectation quit{"quit", "", "the game has asked to end",
                       [](Journey&, const Words&) { return host::quitRequested() ? "" : "the game runs on"; }};

} // namespace

sandbox::InProcessNet& privateSandbox() {
    return *current;
}

sandbox::Account& playedAccount() {
    sandbox::Account* account = privateSandbox().server().latestAccount();
    // An account without a player record counts as nobody too, so callers may rely on the record
    // being there.
    if (!account || !account->player) throw Failure("nobody has logged in");
    return *account;
}

} // namespace sortie::drive
