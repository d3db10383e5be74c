/*
 * Keeps the friend list, the pending requests and the black lists in FriendsData in step with the
 * replies, and trims what the requests send. Simple replies go through store functions wrapped in
 * onSuccess. Delete, Agree and Refuse take the whole Reply instead, because they also shape the
 * value that is passed on.
 */
#include "app/controller/ChatController.h"
#include "app/controller/FriendsController.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

void storeRequests(const Value& content) {
    FriendsData.askFriends = readRecords<PlayerBrief>(content["askFriends"]);
}

// A GetList reply brings the pending requests along with the friends, so both lists are replaced
// together; GetRequestList uses the second step alone.
void storeLists(const Value& content) {
    FriendsData.friends = readRecords<FriendRecord>(content["friends"]);
    storeRequests(content);
}

void storeBlackListDetail(const Value& content) {
    FriendsData.chatBlackListDetail = readRecords<PlayerBrief>(content["chatBlackListDetail"]);
}

void storeBlackList(const Value& content) {
    // Forbid and DeleteFromList share this, and a reply without the list leaves the current one
    // standing.
    if (content.has("chatBlackList"))
        FriendsData.chatBlackList = ChatController::formatBlackList(content["chatBlackList"]);
}

// The content is ignored: once everything is refused, the pending list is simply emptied.
void clearRequests(const Value&) {
    FriendsData.askFriends.clear();
}

Value DeleteCallback(const Reply& reply) {
    // The player leaves the local list before the notice goes out, so its receivers find
    // FriendsData.friends already updated.
    removePlayer(FriendsData.friends, reply.content["deleteFid"].toText());
    Global::UIPushNotice(Notice::FRIENDS_DELETE_SUCCESS, reply.content);
    return reply.chosen();
}

Value RefuseCallback(const Reply& reply) {
    FriendsData.askFriends = FriendsController::resetAskFriendsData(reply.content["requestFriends"]);
    return reply.chosen({"refuseFid"});
}

// Replaces the pending requests as a refusal does, but leaves FriendsData.friends alone: the new
// friend travels in the returned value, with refuseFid added to it.
Value AgreeCallback(const Reply& reply) {
    FriendsData.askFriends = FriendsController::resetAskFriendsData(reply.content["requestFriends"]);
    return reply.chosen({"friend"}).set("refuseFid", reply.content["refuseFid"]);
}

// Must stay above the table: objects in one source file are initialised in order of definition,
// and the table copies this one.
const auto friendId = onlyFields({"fid"});

const MessageModule FriendsProtocol{
    "Friends",
    {
        {.method = "GetList", .request = onlyMessageId, .reply = onSuccess(storeLists), .onlyReads = true},
        {.method = "GetRequestList", .request = onlyMessageId, .reply = onSuccess(storeRequests), .onlyReads = true},
        {.method = "GetBannedList",
         .request = onlyMessageId,
         .reply = onSuccess(storeBlackListDetail),
         .onlyReads = true},
        {.method = "Search", .request = onlyFields({"type", "fid"}), .onlyReads = true},
        {.method = "GetFriendInfo", .request = friendId, .onlyReads = true},

        {.method = "Request", .request = friendId, .reply = [](const Reply& reply) { return reply.chosen(); }},
        {.method = "Agree", .request = friendId, .reply = AgreeCallback},
        {.method = "Refuse", .request = friendId, .reply = RefuseCallback},
        {.method = "AgreeAll", .request = onlyMessageId},
        {.method = "RefuseAll", .request = onlyMessageId, .reply = onSuccess(clearRequests)},
        {.method = "Delete", .request = friendId, .reply = DeleteCallback},

        {.method = "Give", .request = friendId},
        {.method = "GiveAll", .request = onlyFields({})},
        {.method = "Receive", .request = friendId},
        {.method = "ReceiveAll", .request = onlyMessageId},

        {.method = "Forbid", .reply = onSuccess(storeBlackList)},
        {.method = "DeleteFromList", .reply = onSuccess(storeBlackList)},
    }};

} // namespace
} // namespace sortie
