/*
 * Replaces the player's treasure data with the `treasures` of the reply, through one callback that
 * all four Treasure messages share.
 */
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"

// The treasure boxes.
namespace sortie {
namespace {

Value storeTreasures(const Reply& reply) {
    PlayerData.treasureData = reply.content["treasures"];
    return reply.content;
}

// Open and Begin name a box by its `index`; GetInfo and Get pass on none of the caller's fields.
const MessageModule TreasureProtocol{
    "Treasure",
    {
        {.method = "Open", .request = onlyFields({"index"}), .reply = storeTreasures},
        {.method = "Begin", .request = onlyFields({"index"}), .reply = storeTreasures},
        {.method = "GetInfo", .request = onlyFields({}), .reply = storeTreasures, .onlyReads = true},
        {.method = "Get", .request = onlyFields({}), .reply = storeTreasures},
    }};

} // namespace
} // namespace sortie
