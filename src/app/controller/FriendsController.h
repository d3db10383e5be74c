#pragma once

#include "app/data/FriendsData.h"

/// The rules over the friend lists.
namespace sortie::FriendsController {

/// Lists, by user id alone, each key of the player record's `friends` that is not listed yet.
void setFriends(const Value& friends);
bool isFriend(std::string_view uid);
/// The held requests of these players, in this order.
std::vector<PlayerBrief> resetAskFriendsData(const Value& uids);

// What the friends screen does with a reply. Each takes that reply's field and leaves its list in the order to show.

void sortFriendsByLevel();
void markGiftsSent(const Value& sendList);
void markGiftsTaken(const Value& uids);
void removeAcceptedRequests(const Value& addFriends);
void removeFromBlackListDetail(std::string_view uid);
/// The players that a search found; suggestions come with the most recently seen first.
std::vector<PlayerBrief> readSearchResults(const Value& friends, bool areSuggestions);

/// Whole days since the last login, where 8 stands for more than a week.
Int getLastLoad(const PlayerBrief& player);
/// "Today", "3 days ago".
std::string getLastLoginText(Int lastLoadTime);

bool checkHomeIconHint();
bool checkFriendGiftHint();
bool checkFriendInviteHint();

/// The player has opened the friends: their news is seen.
void seenNewMessages();

} // namespace sortie::FriendsController
