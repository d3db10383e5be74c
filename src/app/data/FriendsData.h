#pragma once

#include "app/data/PlayerBrief.h"

#include <set>

namespace sortie {

/// A friend. Until the friend list has been fetched, only the user id is known.
struct FriendRecord : PlayerBrief {
    bool hasGift = false; ///< What the red dot reads; taking the gift clears it.
    bool canGetGift = false;
    bool canSendGift = false;

    static FriendRecord from(const Value& record);
};

/// The player's friends, those who ask to become one, and those who are blocked in the chat.
struct FriendsState {
    static constexpr Int MAX_FRIENDS = 50;

    std::vector<FriendRecord> friends;
    std::vector<PlayerBrief> askFriends;
    std::set<std::string, std::less<>> chatBlackList;
    std::vector<PlayerBrief> chatBlackListDetail;
    bool FRIENDS_HAS_NEW_MESSAGE = false;
};
extern FriendsState FriendsData;

} // namespace sortie
