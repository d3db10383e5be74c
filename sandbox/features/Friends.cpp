#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

// Friends, friend requests and the chat's black list.
namespace sortie::sandbox {
namespace {

constexpr Int veteranFriends = 8;
constexpr Int veteranRequests = 2;

void create(Call& call) {
    call.player.merge({{"friends", Value::map()}, {"requestFriends", Value::list()}, {"chatBlackList", Value::list()}});
}

void makeVeteran(Call& call) {
    Int rival = Rivals::nearLevel(call.player["lv"].toInt());
    for (Int count = 0; count < veteranFriends; ++count)
        call.player.edit("friends").set(Rivals::uid(rival++), Value::map());
    for (Int count = 0; count < veteranRequests; ++count) call.player.edit("requestFriends").push(Rivals::uid(rival++));
}

/// Every other friend sends a gift, in turns from day to day.
void bringGifts(Call& call) {
    Int turn = call.hidden["day"].toInt();
    Value friends;
    for (const auto& [uid, record] : call.player["friends"].entries())
        friends.set(uid.text(), {{"hasGift", ++turn % 2}, {"canSendGift", 1}});
    call.player.edit("friends").merge(friends);
}

const Value& otherPlayer(Call& call, std::string_view field = "fid") {
    const Value& other = call.server.findPlayer(call[field].toText(), call.account.sid);
    call.require(!other.isAbsent());
    return other;
}

void showCard(Call& call) {
    const Value& other = otherPlayer(call);
    Value card{{"uid", call["fid"]}};
    for (const auto field : {"name", "lv", "force", "vipLv", "image", "frame", "guildId", "planes"})
        card.set(field, other[field]);
    call.reply.set("friendInfo", card);
}

/// Generated players never answer a request or an invitation, so it ends here.
void request(Call& call) {
    otherPlayer(call);
}

void invite(Call& call) {
    call.require(call.player["guildId"].toInt() != 0 && otherPlayer(call, "fuid")["guildId"].toInt() == 0);
}

void unfriend(Call& call) {
    call.require(call.player["friends"].has(call["fid"].toText()));
    call.player.edit("friends").erase(call["fid"].toText());
    call.reply.set("deleteFid", call["fid"]);
}

void unblock(Call& call) {
    Value blocked = Value::list();
    for (const Value& uid : call.player["chatBlackList"])
        if (uid.toText() != call["fid"].toText()) blocked.push(uid);
    call.player.set("chatBlackList", blocked);
    call.reply.merge({{"fid", call["fid"]}, {"chatBlackList", blocked}});
}

void block(Call& call) {
    otherPlayer(call);
    unblock(call); // Nobody is listed twice.
    call.player.edit("chatBlackList").push(call["fid"]);
    call.reply.set("chatBlackList", call.player["chatBlackList"]);
}

const Feature feature{"Friends",
                      {{"Friends_GetFriendInfo", showCard},
                       {"Friends_Request", request},
                       {"Friends_Delete", unfriend},
                       {"Friends_Forbid", block},
                       {"Friends_DeleteFromList", unblock},
                       {"Union_Invite", invite}},
                      {.create = create, .veteran = makeVeteran, .newDay = bringGifts}};

} // namespace
} // namespace sortie::sandbox
