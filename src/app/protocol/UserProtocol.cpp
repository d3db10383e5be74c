/*
 * Covers the way into the game: gaining access, logging in, creating a role and refreshing the
 * player's data. Access goes to the login endpoint and supplies the uid, CreateRole fills in the
 * new player's first values, and Login and RefreshData are left to UserController.
 */
#include "app/controller/UserController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"
#include "app/sdk/AppData.h"

namespace sortie {
namespace {

Value AccessCallback(const Reply& reply) {
    // The login endpoint's answer is its envelope: the uid and the feedback that counts stand there.
    if (succeeded(reply.envelope)) {
        // Both places get the same uid, and before the notice, whose receivers may already need
        // it.
        PlayerData.uid = AppData.gameUid = reply.envelope["uid"].toText();
        Global::UIPushNotice(Notice::ACCESS_GAME);
    }
    // Built after a failure too, so that its feedback still gets through; the uid isn't passed on.
    return {{"feedback", reply.envelope["feedback"]}};
}

Value CreateRoleCallback(const Reply& reply) {
    // Only the level falls back on the value held.
    PlayerData.lv = reply.content["lv"].toInt(PlayerData.lv);
    PlayerData.vipLv = reply.content["vipLv"].toInt();
    PlayerData.diamond = reply.content["diamond"].toInt();
    PlayerData.firstLoadTime = reply.content["registTime"].toInt();
    return reply.content;
}

const MessageModule UserProtocol{
    "User",
    {
        {.method = "Access",
         .transport = Transport::login,
         .request = onlyFields({"openId", "channel", "sid"}),
         .reply = AccessCallback},
        {.method = "Login", .handler = UserController::LoginCallback, .onlyReads = true},
        {.method = "CreateRole", .reply = CreateRoleCallback},
        {.method = "GetRandomName", .onlyReads = true},
        {.method = "RefreshData", .handler = UserController::RefreshDataCallback, .onlyReads = true},
        {.method = "LvUp"},
    }};

} // namespace
} // namespace sortie
