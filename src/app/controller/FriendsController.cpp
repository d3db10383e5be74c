/*
 * Keeps the friend, request and blacklist data of FriendsData in step with the server's replies,
 * and tells whether the friends icon needs a hint. The login step fills the lists, and later
 * replies change them in place. The sorts share the keys built by sortKeys, to which the gift
 * order adds its two flags. Absences are measured against `PlayerData.KAV_SERVER_TIME`.
 */
#include "app/controller/FriendsController.h"

#include "app/controller/ChatController.h"
#include "app/controller/SortController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::FriendsController {
namespace {

constexpr Int MORE_THAN_A_WEEK = 8;
/// An absence is told to the day up to the first of these, and then only as one of them.
constexpr int ROUGH_DAYS = 10, MONTH_DAYS = 30;

void mapFriends(const LoginReply& login) {
    FriendsData.chatBlackList = ChatController::formatBlackList(login.player["chatBlackList"]);
    FriendsData.askFriends = readRecords<PlayerBrief>(login.player["requestFriends"]);
    setFriends(login.player["friends"]);
}

const LoginStep step{LoginOrder::friends, mapFriends};

// Holds the last login both as a time and as the capped day count, so a sort table can use either.
Value sortKeys(const PlayerBrief& player) {
    return {{"lv", player.lv}, {"lastLoadTime", player.lastLoadTime}, {"lastLoad", getLastLoad(player)}};
}

void sortFriendsByGifts() {
    Sort::by(FriendsData.friends, SortController::friendsSortTable_3, [](const FriendRecord& record) -> Value {
        return sortKeys(record).set("canGetGift", record.canGetGift).set("canSendGift", record.canSendGift);
    });
}

} // namespace

void setFriends(const Value& friends) {
    // This only adds. Friends already listed keep their record, and one who is missing from
    // `friends` is not removed.
    for (const auto& [uid, record] : friends.entries())
        if (!isFriend(uid.toText())) FriendsData.friends.push_back(FriendRecord::from(uid));
}

bool isFriend(std::string_view uid) {
    return std::ranges::count(FriendsData.friends, uid, &FriendRecord::uid) > 0;
}

std::vector<PlayerBrief> resetAskFriendsData(const Value& uids) {
    std::vector<PlayerBrief> requests;
    // An id without a held request is skipped, so the result can be shorter than `uids`.
    for (const Value& uid : uids) {
        const auto request = std::ranges::find(FriendsData.askFriends, uid.toText(), &PlayerBrief::uid);
        if (request != FriendsData.askFriends.end()) requests.push_back(*request);
    }
    return requests;
}

void sortFriendsByLevel() {
    Sort::by(FriendsData.friends, SortController::friendsSortTable, sortKeys);
}

void markGiftsSent(const Value& sendList) {
    for (FriendRecord& record : FriendsData.friends)
        if (isFlagSet(sendList[record.uid])) record.canSendGift = false;
    sortFriendsByGifts();
}

void markGiftsTaken(const Value& uids) {
    // Both flags are cleared: `hasGift` is what checkFriendGiftHint looks at, so the hint goes out
    // with the last gift taken.
    for (const Value& uid : uids)
        for (FriendRecord& record : FriendsData.friends)
            if (record.uid == uid.toText()) record.canGetGift = record.hasGift = false;
    sortFriendsByGifts();
}

void removeAcceptedRequests(const Value& addFriends) {
    for (const Value& added : addFriends) {
        const std::string uid = added["id"].toText();
        // Shortening this list is also what ends the invite hint, which only asks whether the list
        // is empty.
        std::erase_if(FriendsData.askFriends, [&uid](const PlayerBrief& request) { return request.uid == uid; });
    }
}

void removeFromBlackListDetail(std::string_view uid) {
    removePlayer(FriendsData.chatBlackListDetail, uid);
    Sort::by(FriendsData.chatBlackListDetail, SortController::friendsSortList, sortKeys);
}

std::vector<PlayerBrief> readSearchResults(const Value& friends, bool areSuggestions) {
    auto players = readRecords<PlayerBrief>(friends);
    // Ordinary search results keep the order in which the server sent them.
    if (areSuggestions) Sort::by(players, SortController::friendsSortTable_2, sortKeys);
    return players;
}

Int getLastLoad(const PlayerBrief& player) {
    // An unknown login time counts as 0, which ends up at the cap of 8. The lower clamp turns a
    // login stamped after the server clock into 0 days. An absence of 3.5 days gives 3, and one of
    // 20 days gives 8.
    const Int days = (PlayerData.KAV_SERVER_TIME - player.lastLoadTime.value_or(0)) / Time::msPerDay;
    return std::clamp<Int>(days, 0, MORE_THAN_A_WEEK);
}

std::string getLastLoginText(Int lastLoadTime) {
    const Int now = PlayerData.KAV_SERVER_TIME;
    // Capping the login at the present keeps the difference from running backwards.
    const auto absence = TaskCodeHelp::timediff(now, std::min(lastLoadTime, now));
    // The coarsest span is tested first. Two months get the fixed text, one month reads as 30
    // days, 25 days read as 10, and 4 days stay 4.
    if (absence.year > 0 || absence.month > 1) return L(111304);
    if (absence.month == 1) return L(110315, {MONTH_DAYS});
    return absence.day == 0 ? L(111306) : L(110315, {std::min(absence.day, ROUGH_DAYS)});
}

bool checkHomeIconHint() {
    return FriendsData.FRIENDS_HAS_NEW_MESSAGE || checkFriendGiftHint() || checkFriendInviteHint();
}

bool checkFriendGiftHint() {
    // While no friend is listed, the flags are read from the raw player record instead.
    if (!FriendsData.friends.empty()) return std::ranges::any_of(FriendsData.friends, &FriendRecord::hasGift);
    for (const Value& record : PlayerData.player["friends"])
        if (isFlagSet(record["hasGift"])) return true;
    return false;
}

bool checkFriendInviteHint() {
    return !FriendsData.askFriends.empty();
}

void seenNewMessages() {
    FriendsData.FRIENDS_HAS_NEW_MESSAGE = false;
}

} // namespace sortie::FriendsController
