#include "app/data/ArenaData.h"
#include "app/data/RaiderData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

Value GetList(const Value& content, Int) {
    return {{"equipFragmentCode", content["equipFragmentCode"].toInt()}};
}

Value GetListCallback(const Reply& reply) {
    const auto store = [&reply](std::optional<RaidOpponent>& slot, std::string_view field) {
        if (reply.content.has(field)) slot = RaidOpponent::from(reply.content[field]);
    };
    if (reply.ok()) {
        store(RaiderData.lowFighter, "fighter1");
        store(RaiderData.midFighter, "fighter2");
        store(RaiderData.highFighter, "fighter3");
    } else {
        Global::UIPushNotice("RAIDER_PLAYERLIST_RESET_BUTTON_STATE");
    }
    return reply.chosen();
}

void storeNonce(const Value& content) {
    ArenaData.arenaRewardRan = content["arenaRewardRan"].toInt();
}

Value ComposeCallback(const Reply& reply) {
    if (!reply.ok()) Global::UIPushNotice("RAIDER_COMPOSE_RESET_BUTTON_STATE");
    return reply.content;
}

const MessageModule RaiderProtocol{
    "Raider",
    {
        {.method = "GetList", .request = GetList, .reply = GetListCallback},
        {.method = "FightBegin", .reply = onSuccess(storeNonce)},
        {.method = "Compose", .request = onlyFields({"equipCode"}), .reply = ComposeCallback},
        {.method = "FightOnce"},
    }};

} // namespace
} // namespace sortie
