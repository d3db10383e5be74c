/*
 * Holds the friends state and builds friend records from server data.
 */
#include "app/data/FriendsData.h"

#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

FriendsState FriendsData;

namespace {
const StateEntry entry{"FriendsData", FriendsData};
}

FriendRecord FriendRecord::from(const Value& record) {
    // The values are positional: base part first, then the flags in their declared order.
    return {PlayerBrief::from(record), isFlagSet(record["hasGift"]), isFlagSet(record["canGetGift"]),
            isFlagSet(record["canSendGift"])};
}

} // namespace sortie
