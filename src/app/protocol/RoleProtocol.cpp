/*
 * Declares the Role messages and the Socket module's test message. Login, LostConnect, HeartBeat
 * and Test ask for the socket, while Guide names no transport. The callbacks of Login, LostConnect
 * and Test pass on the whole envelope, whereas Guide stores the player's guide step and passes on
 * the content.
 */
#include "app/controller/RoleController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace sortie {
namespace {

Value GuideCallback(const Reply& reply) {
    // The step already held is the fallback, so a reply without `guideId` doesn't throw the guide
    // back.
    PlayerData.guideId = reply.content["guideId"].toInt(PlayerData.guideId);
    return reply.content;
}

Value LoginCallback(const Reply& reply) {
    return reply.envelope;
}

Value logEnvelope(const Reply& reply) {
    Log::debug("{}", Json::encode(reply.envelope));
    return reply.envelope;
}

const MessageModule RoleProtocol{"Role",
                                 {
                                     {.method = "Login",
                                      .transport = Transport::socket,
                                      .reply = LoginCallback,
                                      .handler = RoleController::LoginCallback},
                                     {.method = "Guide", .request = onlyFields({"guideId"}), .reply = GuideCallback},
                                     {.method = "LostConnect", .transport = Transport::socket, .reply = logEnvelope},
                                     {.method = "HeartBeat", .transport = Transport::socket},
                                 }};

const MessageModule SocketProtocol{"Socket",
                                   {{.method = "Test", .transport = Transport::socket, .reply = logEnvelope}}};

} // namespace
} // namespace sortie
