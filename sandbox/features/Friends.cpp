#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"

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

const Feature feature{"Friends", {}, {.create = create, .veteran = makeVeteran, .newDay = bringGifts}};

} // namespace
} // namespace sortie::sandbox
