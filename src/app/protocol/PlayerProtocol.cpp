/*
 * Applies changes of military rank, name and head frame from Player replies to PlayerData and
 * BagData, and declares the single CDkey method, which has no callbacks.
 */
#include "app/data/BagData.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

Value UpgradeMilRankCallback(const Reply& reply) {
    PlayerData.milRank = reply.content["milRank"].toInt(PlayerData.milRank);
    return reply.content;
}

Value ChangeNameCallback(const Reply& reply) {
    // The name arrives URL-encoded and is decoded before it is stored; a reply without one keeps
    // the old name.
    if (const auto name = reply.content["name"].optText()) PlayerData.name = Codec::urlDecode(*name);
    return reply.chosen({"diamond"});
}

Value ChangeHeadFrameCallback(const Reply& reply) {
    PlayerData.frame = reply.content["frame"].toInt();
    // The owned frames are replaced only when the reply lists them, while the frame in use is
    // written each time.
    if (reply.content.has("headFrames")) BagData.headFrames = readBagItems(reply.content["headFrames"]);
    Global::UIPushNotice(Notice::PLAYER_CHANGEFRAME_SUCCESS);
    return reply.content;
}

const MessageModule PlayerProtocol{
    "Player",
    {
        {.method = "UpgradeMilRank", .request = onlyMessageId, .reply = UpgradeMilRankCallback},
        {.method = "ChangeName", .reply = ChangeNameCallback},
        {.method = "ChangeHeadFrame", .reply = ChangeHeadFrameCallback},
    }};

const MessageModule CDkeyProtocol{"CDkey", {{.method = "Get"}}};

} // namespace
} // namespace sortie
