#include "app/controller/ChatController.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

Value Login(const Value&, Int) {
    return {{"guildId", UnionData.guildId}, {"uid", PlayerData.uid}};
}

// On the socket the feedback that a chat reply goes by is the frame's, even where its content says otherwise.

Value LoginCallback(const Reply& reply) {
    Value result{{"feedback", reply.envelope["feedback"]}};
    if (!succeeded(result)) return result;
    for (const char* list : {"content", "contentSecret", "contentClub"}) result.set(list, reply.content[list]);
    return result;
}

Value SendCallback(const Reply& reply) {
    Value result{{"feedback", reply.envelope["feedback"]}};
    if (succeeded(result)) result.set("content", reply.content);
    return result;
}

Value FeedbackCallback(const Reply& reply) {
    PlayerData.feedbackTimes = reply.content["feedbackTimes"].toInt(PlayerData.feedbackTimes);
    return reply.content;
}

/// The reply of a channel's message comes to everybody who may read it, whoever wrote it.
MessageOperations channel(std::string_view method, Callback handler) {
    return {.method = method, .transport = Transport::socket, .reply = SendCallback, .handler = std::move(handler)};
}

const MessageModule ChatProtocol{"Chat",
                                 {
                                     {.method = "Login",
                                      .transport = Transport::socket,
                                      .request = Login,
                                      .reply = LoginCallback,
                                      .handler = ChatController::LoginCallback},
                                     channel("SendWorld", ChatController::SendWorldCallback),
                                     channel("SendClub", ChatController::SendClubCallback),
                                     channel("SendSecret", ChatController::SendSecretCallback),
                                     {.method = "Report"},
                                     {.method = "Feedback", .reply = FeedbackCallback},
                                 }};

} // namespace
} // namespace sortie
