/*
 * Carries messages between their names and the transports, by way of a registry that features fill
 * through the constructors below. Outgoing, a name gives the id and the operations, the content is
 * turned into its wire form, and the chosen transport takes it along with a failure handler.
 * Incoming, the clock is set, the id gives the name back, and a refusal leaves the path early. A
 * success runs through the feature's reply, the common fields, the handler and finally the waiting
 * sender. Registrations must therefore be in place before the first message is routed.
 */
#include "app/manager/Protocols.h"

#include "app/data/GMData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/include/MessageIds.h"
#include "app/network/HttpClient.h"
#include "app/network/Seams.h"
#include "app/network/SocketClient.h"
#include "app/sdk/AppData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Net.h"

#include <algorithm>
#include <map>

namespace sortie {
namespace {

constexpr Int heartbeatId = 12105;

enum class When { present, set };
/// A common reply field, and whether it applies whenever present or only when it is not `false`.
struct FieldRule {
    std::string_view name;
    When when = When::present;
};

// The order binds: the recovery timers, for one, are computed from the amounts and the level before them.
constexpr FieldRule commonFields[] = {
    {"updateAttrs"},
    {"diamond"},
    {"gold"},
    {"oil"},
    {"energy"},
    {"exploit"},
    {"force"},
    {"lv"},
    {"exp"},
    {"arenaCoin"},
    {"lastRecordOilTime"},
    {"lastRecordEnergyTime"},
    {"techPoint"},
    {"scienceNum"},
    {"planeList"},
    {"retirePlaneIds"},
    {"updateDailyMissions"},
    {"updateMissions"},
    {"updateSevenActs"},
    {"updateItems"},
    {"updateEquip", When::set},
    {"updateEquipments", When::set},
    {"updatePlaneList"},
    {"updatePlane"},
    {"updateBooks"},
    {"updateTools"},
    {"updateTool"},
    {"deleteToolIds"},
    {"deleteToolId"},
    {"deleteMaterialIds"},
    {"deleteMaterialId"},
    {"deleteTacticsIds"},
    {"newMail"},
    {"planePokedex", When::set},
    {"storeBuyTimes", When::set},
    {"guildInstructs", When::set},
    {"newOneTimeGift", When::set},
    {"updateActData", When::set},
};

/// The message modules and common fields that features register.
struct Registry {
    // Keyed by feature and method, as in "Plane_Upgrade". The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, MessageOperations, std::less<>> messages;
    std::map<std::string, std::function<void(const Value&, const Value&)>, std::less<>> fields;
    Callback handleErrorFeedback;
};

// Created on first use, so that static registration objects in other source files can fill it
// whatever order they are constructed in.
Registry& registry() {
    static Registry instance;
    return instance;
}

// "Plane_Upgrade_Callback" gives "Plane_Upgrade"; a name without the suffix comes back unchanged.
// The result is a view into the argument and lives no longer than that.
std::string_view withoutReplySuffix(std::string_view name) {
    if (name.ends_with(MessageIds::replySuffix)) name.remove_suffix(MessageIds::replySuffix.size());
    return name;
}

// Null, after a diagnostic, when nobody registered the name. Map entries do not move, so the
// pointer survives later registrations.
const MessageOperations* operationsOf(std::string_view name) {
    const auto found = registry().messages.find(name);
    if (found != registry().messages.end()) return &found->second;
    diagnostic("no message module has {}", name);
    return nullptr;
}

void applyServerClock(const Value& envelope) {
    // A clock far off (or far out of range) would wreck every timer that is reckoned from it.
    if (const Int serverTime = envelope["serverTime"].toInt(); Time::isPlausible(serverTime))
        PlayerData.KAV_SERVER_TIME = serverTime;
    // Only ever switched on here: an envelope without the flag leaves an earlier one standing.
    if (envelope["isVirtualTime"]) GMData.isVirtualTime = true;
}

void refuse(const std::string& name, const MessageOperations& operations, const Value& content) {
    // Guarded, so that the sender is told whatever happens here.
    guard([&] {
        registry().handleErrorFeedback(content);
        operations.refused(content);
        GuideManager::refused(name);
    });
    // Senders take an absent value for a failed transport, so a refusal that has no content
    // reaches them as an empty map.
    Requests::fail(name, content.orElse(Value::map()));
}

} // namespace

Value Reply::chosen(std::initializer_list<std::string_view> fields) const {
    // Written as the constant, so that the result passes succeeded() even when the server sent the
    // code as a text or only in the envelope.
    Value result{{"feedback", FEEDBACK_OK}};
    for (std::string_view field : fields) result.set(field, content[field]);
    return result;
}

// The names are kept as views for as long as the returned function lives, so pass string literals.
std::function<Value(const Value&, Int)> onlyFields(std::vector<std::string_view> fields) {
    return [fields = std::move(fields)](const Value& content, Int) {
        Value wire = Value::map();
        for (std::string_view field : fields) wire.set(field, content[field]);
        return wire;
    };
}

Value onlyMessageId(const Value&, Int messageId) {
    return {{"messageId", messageId}};
}

std::function<Value(const Reply&)> onSuccess(void (*store)(const Value&)) {
    return [store](const Reply& reply) {
        store(reply.content);
        return reply.content;
    };
}

MessageModule::MessageModule(std::string_view feature, std::initializer_list<MessageOperations> messages) {
    for (const MessageOperations& message : messages) {
        const std::string name = fmt::format("{}_{}", feature, message.method);
        // emplace keeps the first entry and reports the clash, so a second module for the same
        // name throws instead of silently taking over.
        if (!registry().messages.emplace(name, message).second) throw std::logic_error(name + " is registered twice");
    }
}

CommonField::CommonField(std::string_view name, std::function<void(const Value&)> apply)
    : CommonField(name, [apply = std::move(apply)](const Value& field, const Value&) { apply(field); }) {}

CommonField::CommonField(std::string_view name, std::function<void(const Value&, const Value&)> apply) {
    // A name outside the table would never be applied, since only the table is walked. The test
    // for it comes first, so such a name is not stored either.
    if (std::ranges::count(commonFields, name, &FieldRule::name) == 0 || !registry().fields.emplace(name, apply).second)
        throw std::logic_error(fmt::format("{} is no common field, or is registered twice", name));
}

RefusalHandler::RefusalHandler(Callback handleErrorFeedback) {
    registry().handleErrorFeedback = std::move(handleErrorFeedback);
}

void Protocols::routerC2S(std::string_view name, const Value& content) {
    const auto id = MessageIds::idOf(name);
    if (!id) return;
    if (*id != heartbeatId) Log::debug("--------Protocols send messageid={}, cmdName={}", *id, name);
    const MessageOperations* operations = operationsOf(name);
    if (!operations) return;

    const Value wire = operations->request ? operations->request(content, *id) : content;
    // A lost read is offered to the player to send again, or else he goes back to the login: what a lesson's row asked
    // for may still come, so the lesson waits for it.
    const bool isOfferedAgain = operations->transport == Transport::http && operations->onlyReads;
    // The transport may call this after the router has returned, so it owns the name as a string
    // instead of keeping the caller's view.
    const auto onFailure = [name = std::string(name), isOfferedAgain] {
        if (!isOfferedAgain) guard([&] { GuideManager::refused(name); });
        Requests::fail(name, {});
    };
    switch (operations->transport) {
    case Transport::http:
        HttpClient::doSendUserCommand({{"messageId", *id}, {"content", wire}}, onFailure,
                                      operations->onlyReads ? HttpClient::AfterLoss::resend
                                                            : HttpClient::AfterLoss::check);
        break;
    case Transport::login: HttpClient::doLoginCommand(AppData.gameLoginUrl, wire, onFailure); break;
    // The socket tells at once whether it took the message. The failure is deferred, so that the
    // sender does not hear of it in the middle of its own call.
    case Transport::socket:
        // A heartbeat that finds no connection is dropped: it is the clock's, nobody waits for it, and a lesson on
        // the screen must not take it for its own request refused.
        if (!SocketClient::doSendMsg(wire, *id) && *id != heartbeatId) Net::defer({}, onFailure);
        break;
    }
}

void Protocols::routerS2C(Int messageId, const Value& envelope) {
    // Comes first, so that refused replies and unknown ids set the clock too.
    applyServerClock(envelope);
    const auto key = MessageIds::nameOf(messageId);
    if (!key || !key->ends_with(MessageIds::replySuffix)) return Log::info("no protocolId = {}", messageId);
    const std::string name(withoutReplySuffix(*key));
    const MessageOperations* operations = operationsOf(name);
    if (!operations) return;

    // Holds references into the envelope, so it must not be kept beyond this call.
    const Reply reply{envelope, envelope["content"]};
    if (!reply.ok()) return refuse(name, *operations, reply.content);

    const Value result = operations->reply ? operations->reply(reply) : reply.content;
    // Taken from the result, not from the content: a `reply` that returns chosen({"gold"}) lets
    // gold through and holds back any other common field the server sent.
    applyCommonFields(result);
    operations->handler(result);
    // The key still has its suffix here, which is how waiting callbacks are filed.
    Requests::executeCallback(*key, result, !operations->keepsRedDots);
}

void Protocols::applyCommonFields(const Value& result) {
    // Walks the table, not the result, so the order in which the server wrote its fields does not
    // matter.
    for (const auto& [name, when] : commonFields) {
        const Value& field = result[name];
        if (when == When::set ? !field : field.isAbsent()) continue;
        // A field without a registration is passed over silently; unregistered() is what brings it
        // to light.
        if (const auto apply = registry().fields.find(name); apply != registry().fields.end())
            apply->second(field, result);
    }
}

std::vector<std::string> Protocols::unregistered() {
    std::vector<std::string> names;
    // A request and its reply key share one registration, so a message without a module is listed
    // under both if the table has both.
    for (const auto& [key, id] : Files::readJson("protocols.json").entries())
        if (!registry().messages.contains(withoutReplySuffix(key.text()))) names.push_back(key.text());
    for (const FieldRule& field : commonFields)
        if (!registry().fields.contains(field.name)) names.emplace_back(field.name);
    return names;
}

namespace {
const SeamEntry routing{Seams::routerS2C, Protocols::routerS2C};
} // namespace

} // namespace sortie
