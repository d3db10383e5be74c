/*
 * Stores the three raid opponents and the number a fight needs, and trims the requests for lists
 * and composing. Refused GetList and Compose requests each push a notice that resets their button.
 */
#include "app/data/ArenaData.h"
#include "app/data/RaiderData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

// Builds a new request holding the fragment code alone, as an integer; other fields are dropped.
Value GetList(const Value& content, Int) {
    return {{"equipFragmentCode", content["equipFragmentCode"].toInt()}};
}

Value GetListCallback(const Reply& reply) {
    // Each slot is handled separately: a reply with only fighter2 replaces midFighter and leaves
    // the other two.
    const auto store = [&reply](std::optional<RaidOpponent>& slot, std::string_view field) {
        if (reply.content.has(field)) slot = RaidOpponent::from(reply.content[field]);
    };
    store(RaiderData.lowFighter, "fighter1");
    store(RaiderData.midFighter, "fighter2");
    store(RaiderData.highFighter, "fighter3");
    return reply.chosen();
}

/// A refused list lets the player ask again.
void GetListRefused() {
    Global::UIPushNotice(Notice::RAIDER_PLAYERLIST_RESET_BUTTON_STATE);
}

// Kept in ArenaData, not RaiderData.
void storeNonce(const Value& content) {
    ArenaData.arenaRewardRan = content["arenaRewardRan"].toInt();
}

void ComposeRefused() {
    Global::UIPushNotice(Notice::RAIDER_COMPOSE_RESET_BUTTON_STATE);
}

const MessageModule RaiderProtocol{
    "Raider",
    {
        {.method = "GetList",
         .request = GetList,
         .reply = GetListCallback,
         .refused = GetListRefused,
         .onlyReads = true},
        {.method = "FightBegin", .reply = onSuccess(storeNonce)},
        {.method = "Compose", .request = onlyFields({"equipCode"}), .refused = ComposeRefused},
        {.method = "FightOnce"},
    }};

} // namespace
} // namespace sortie
