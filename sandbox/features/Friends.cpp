/*
 * Keeps three collections on the player: a map from friend id to gift flags, a list of the ids
 * that asked for friendship, and a list of blocked ids. Lists sent to the client are built afresh
 * from those ids, so names and levels are looked up at each request. Where the other side is a
 * real user, asking, befriending, parting and sending a gift also write to that user's record;
 * generated players have only this side. The start of a day renews the flags and the allowance
 * that the gift handlers use up.
 */
#include "app/data/Codes.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

#include <algorithm>

// Friends, friend requests, the energy gifts between friends, and the chat's black list.
namespace sortie::sandbox {
namespace {

constexpr Int friendListFull = -2050;
constexpr std::size_t maxFriends = 50;
constexpr Int veteranFriends = 8;
constexpr Int veteranRequests = 2;
constexpr Int suggestions = 8;
constexpr std::size_t searchResults = 20;
/// Gifts that a player may take in a day, each worth one energy.
constexpr Int giftsADay = 20, energyAGift = 1;
constexpr int redPointFriends = 3;

bool isListed(const Value& uids, std::string_view uid) {
    return std::ranges::any_of(uids, [uid](const Value& listed) { return listed.toText() == uid; });
}

// Builds a new list and leaves the given one as it was, so callers must store the result. An id
// that isn't listed simply yields an equal list.
Value without(const Value& uids, std::string_view uid) {
    Value kept = Value::list();
    for (const Value& listed : uids)
        if (listed.toText() != uid) kept.push(listed);
    return kept;
}

/// What a list shows of another player, under the name of the field that holds their id.
Value describe(Call& call, const std::string& uid, std::string_view idField) {
    const Value& other = call.server.findPlayer(uid, call.account.sid);
    Value record{{std::string(idField), uid}};
    for (const auto field : {"name", "lv", "force", "vipLv", "image", "frame"}) record.set(field, other[field]);
    const auto rival = Rivals::indexOf(uid);
    // Only generated players have a last-seen time here. Without one, a player counts as online,
    // which is also how each real user is shown.
    const std::optional<Int> lastSeen = rival ? Rivals::lastSeen(*rival, call.now) : std::nullopt;
    record.set("isOnline", !lastSeen);
    // Whoever is online logged in a moment ago.
    record.set("lastLoadTime", lastSeen.value_or(call.now));
    return record;
}

Value describeAll(Call& call, const Value& uids, std::string_view idField) {
    Value records = Value::list();
    for (const Value& uid : uids) records.push(describe(call, uid.toText(), idField));
    return records;
}

// Both hasGift and canGetGift are read from the one stored flag, so the two can't disagree in a
// reply.
Value describeFriend(Call& call, const std::string& uid, const Value& flags) {
    return describe(call, uid, "uid")
        .merge({{"hasGift", flags["hasGift"].toInt()},
                {"canGetGift", flags["hasGift"].toInt()},
                {"canSendGift", flags["canSendGift"].toInt()}});
}

// Fails the call when the id in that field belongs to nobody on the account's server, so callers
// can read the result without checking it.
const Value& otherPlayer(Call& call, std::string_view field = "fid") {
    const Value& other = call.server.findPlayer(call[field].toText(), call.account.sid);
    call.require(!other.isAbsent());
    return other;
}

/// A role that a real user plays, as opposed to a generated player.
Account* realRole(Call& call, const std::string& uid) {
    return call.server.role(uid, call.account.sid);
}

// Accepts a null role and then does nothing, so the result of realRole can be passed on unchecked.
void tellFriendsNews(Call& call, Account* role) {
    if (role) call.pushTo(*role, "RedPoint_RecvHandle", {{"type", redPointFriends}});
}

// ---- Roles

void create(Call& call) {
    call.player.merge({{"friends", Value::map()}, {"requestFriends", Value::list()}, {"chatBlackList", Value::list()}});
    // Somebody of about the same level always wants to fly along. The weakest rival is the nearest for the lowest
    // levels: one further would be nobody.
    const Int nearest = std::min<Int>(Rivals::nearLevel(call.player["lv"].toInt()) + 1, Server::rivalCount - 1);
    call.player.edit("requestFriends").push(Rivals::uid(nearest));
}

// One index runs on through both loops, so nobody is a friend and a petitioner at once: from rival
// 40, the friends are 40 to 47 and the requests come from 48 and 49. The new friends have no flags
// until startDay sets them.
void makeVeteran(Call& call) {
    Int rival = Rivals::nearLevel(call.player["lv"].toInt());
    call.player.set("requestFriends", Value::list());
    for (Int count = 0; count < veteranFriends; ++count)
        call.player.edit("friends").set(Rivals::uid(rival++), Value::map());
    for (Int count = 0; count < veteranRequests; ++count) call.player.edit("requestFriends").push(Rivals::uid(rival++));
}

/// Every other generated friend sends a gift, in turns from day to day; anybody may be sent one again.
void startDay(Call& call) {
    // Starting from the day's number shifts the turns: on day 5 the first generated friend gets 6
    // % 2 = 0 and the second 7 % 2 = 1, and on day 6 it is the other way round. Real friends don't
    // use up a turn, as their gifts come from sendGift.
    Int turn = call.hidden["day"].toInt();
    Value friends;
    for (const auto& [uid, record] : call.player["friends"].entries()) {
        Value flags{{"canSendGift", 1}};
        if (Rivals::indexOf(uid.text())) flags.set("hasGift", ++turn % 2);
        friends.set(uid.text(), flags);
    }
    // The new flags are gathered apart and merged here, so the map isn't changed while its entries
    // are being walked.
    call.player.edit("friends").merge(friends);
    call.hidden.set("giftsTaken", 0);
}

// ---- Lists

void listFriends(Call& call) {
    Value list = Value::list();
    for (const auto& [uid, flags] : call.player["friends"].entries())
        list.push(describeFriend(call, uid.text(), flags));
    call.reply.set("friends", list);
    call.reply.set("askFriends", describeAll(call, call.player["requestFriends"], "fid"));
}

void listRequests(Call& call) {
    call.reply.set("askFriends", describeAll(call, call.player["requestFriends"], "fid"));
}

void listBlocked(Call& call) {
    call.reply.set("chatBlackListDetail", describeAll(call, call.player["chatBlackList"], "fid"));
}

bool isSuggestible(const Call& call, const std::string& uid) {
    return uid != call.account.uid && !call.player["friends"].has(uid) && !isListed(call.player["chatBlackList"], uid);
}

void search(Call& call) {
    Value found = Value::list();
    if (call["type"].toInt() == 2) {
        // Starts up to eight places below the player's own level and walks upwards: with nearLevel
        // 30 it begins at 22, with nearLevel 3 at 0. Friends and blocked players are passed over,
        // and later rivals fill their places.
        const Int first = std::max<Int>(0, Rivals::nearLevel(call.player["lv"].toInt()) - suggestions);
        for (Int index = first; found.size() < suggestions && index < Server::rivalCount; ++index)
            if (isSuggestible(call, Rivals::uid(index))) found.push(describe(call, Rivals::uid(index), "id"));
    } else {
        const std::string wanted = Strings::lower(Strings::trim(Codec::urlDecode(call["fid"].toText())));
        // An empty text is found in every name, so without this check a blank search would return
        // the first twenty rivals.
        call.require(!wanted.empty());
        for (Int index = 0; found.size() < searchResults && index < Server::rivalCount; ++index) {
            const Value identity = Rivals::identity(index);
            // Names are kept URL-encoded, so both sides are decoded and put in lower case before
            // comparing. A name matches on any part, an id only as a whole.
            const std::string name = Strings::lower(Codec::urlDecode(identity["name"].text()));
            if (identity["uid"].text() == wanted || name.find(wanted) != std::string::npos)
                found.push(describe(call, identity["uid"].text(), "id"));
        }
    }
    call.reply.set("friends", found);
}

// ---- Requests

void request(Call& call) {
    const std::string uid = call["fid"].toText();
    otherPlayer(call);
    call.require(uid != call.account.uid && !call.player["friends"].has(uid));
    call.require(call.player["friends"].size() < maxFriends, friendListFull);
    // Generated players never answer, so for them it ends here.
    if (Account* role = realRole(call, uid); role && !isListed(role->player["requestFriends"], call.account.uid)) {
        // The request is stored with the receiver alone, and the sender's own record stays as it
        // is. The check above keeps a repeated request from being listed, or announced, twice.
        role->player.edit("requestFriends").push(call.account.uid);
        tellFriendsNews(call, role);
    }
}

// Shared by agree and agreeAll, which pass ids taken from the request list. Room is checked before
// anything changes; then the request goes and the friendship is entered on both sides, each able
// to send a gift at once.
void befriend(Call& call, const std::string& uid) {
    call.require(call.player["friends"].size() < maxFriends, friendListFull);
    call.player.set("requestFriends", without(call.player["requestFriends"], uid));
    call.player.edit("friends").set(uid, {{"hasGift", 0}, {"canSendGift", 1}});
    if (Account* role = realRole(call, uid)) role->player.edit("friends").set(call.account.uid, {{"canSendGift", 1}});
}

void agree(Call& call) {
    const std::string uid = call["fid"].toText();
    call.require(isListed(call.player["requestFriends"], uid));
    befriend(call, uid);
    call.reply.merge({{"requestFriends", call.player["requestFriends"]},
                      {"refuseFid", uid},
                      {"friend", describeFriend(call, uid, call.player["friends"][uid])}});
}

void refuse(Call& call) {
    const std::string uid = call["fid"].toText();
    call.require(isListed(call.player["requestFriends"], uid));
    call.player.set("requestFriends", without(call.player["requestFriends"], uid));
    call.reply.merge({{"requestFriends", call.player["requestFriends"]}, {"refuseFid", uid}});
}

void agreeAll(Call& call) {
    call.require(!call.player["requestFriends"].empty());
    Value added = Value::list();
    // Walks a copy, because befriend replaces the request list on each turn.
    for (const Value& uid : Value(call.player["requestFriends"])) {
        // Stops here instead of letting befriend fail the whole call. With 48 friends and five
        // requests, two are accepted and three stay in the list.
        if (call.player["friends"].size() >= maxFriends) break;
        befriend(call, uid.toText());
        added.push(describe(call, uid.toText(), "id"));
    }
    // The request list wasn't empty, so nothing added can only mean that there was no room from
    // the start.
    call.require(!added.empty(), friendListFull);
    call.reply.set("addFriends", added);
}

void refuseAll(Call& call) {
    call.require(!call.player["requestFriends"].empty());
    call.player.set("requestFriends", Value::list());
}

void unfriend(Call& call) {
    const std::string uid = call["fid"].toText();
    call.require(call.player["friends"].has(uid));
    call.player.edit("friends").erase(uid);
    // The friendship is entered on both sides, so it is removed on both; otherwise the other user
    // would keep a friend who no longer has them.
    if (Account* role = realRole(call, uid)) role->player.edit("friends").erase(call.account.uid);
    call.reply.set("deleteFid", uid);
}

// ---- Gifts

/// Sends a friend energy; a real user finds it waiting.
bool sendGift(Call& call, const std::string& uid) {
    // The id must already be in the friends map; giveGift checks that, and giveAll takes its ids
    // from the map. The flag is cleared before the gift is passed on and stays 0 until startDay,
    // which makes it one gift a day for each friend.
    Value& flags = call.player.edit("friends").edit(uid);
    if (!flags["canSendGift"].toInt()) return false;
    flags.set("canSendGift", 0);
    // The other user's map is checked first, so that a gift can't enter somebody there who isn't a
    // friend.
    if (Account* role = realRole(call, uid); role && role->player["friends"].has(call.account.uid))
        role->player.edit("friends").edit(call.account.uid).set("hasGift", 1);
    return true;
}

void giveGift(Call& call) {
    const std::string uid = call["fid"].toText();
    call.require(call.player["friends"].has(uid));
    call.require(sendGift(call, uid), alreadyClaimed);
    call.reply.set("sendList", Value{{uid, 1}});
}

void giveAll(Call& call) {
    Value sent = Value::map();
    // The loop walks a copy, since sendGift edits the flags in the real map. Friends who already
    // had their gift are left out of the reply without an error, so sendNum may be 0.
    for (const auto& [uid, flags] : Value(call.player["friends"]).entries())
        if (sendGift(call, uid.text())) sent.set(uid.text(), 1);
    call.reply.merge({{"sendNum", sent.size()}, {"sendList", sent}});
}

/// Takes a friend's gift, while today's allowance lasts.
bool takeGift(Call& call, const std::string& uid) {
    Value& flags = call.player.edit("friends").edit(uid);
    // False stands for two cases, no gift waiting or the allowance used up. In the second the flag
    // stays set, so the gift isn't lost by trying.
    if (!flags["hasGift"].toInt() || call.hidden["giftsTaken"].toInt() >= giftsADay) return false;
    flags.set("hasGift", 0);
    call.hidden.add("giftsTaken", 1);
    give(call, {ATTR_CODE::SPY, TOOL_TYPE::ATTR, energyAGift});
    return true;
}

void receive(Call& call) {
    const std::string uid = call["fid"].toText();
    // Rules out a missing gift first, so that a false from takeGift below can only mean that the
    // day's allowance is spent, and the error fits.
    call.require(call.player["friends"].has(uid) && call.player["friends"][uid]["hasGift"].toInt() != 0);
    call.require(takeGift(call, uid), noAttemptsLeft);
    call.reply.set("fid", uid);
}

void receiveAll(Call& call) {
    Value taken = Value::list();
    for (const auto& [uid, flags] : Value(call.player["friends"]).entries())
        if (takeGift(call, uid.text())) taken.push(uid.text());
    // Counts what was really taken: with 18 gifts taken earlier and five waiting, takeGift accepts
    // two, and spyGotNum is 2. The other three stay flagged.
    call.reply.merge({{"getFids", taken}, {"spyGotNum", std::ssize(taken) * energyAGift}});
}

// ---- The card and the black list

void showCard(Call& call) {
    const Value& other = otherPlayer(call);
    Value card{{"uid", call["fid"]}};
    for (const auto field : {"name", "lv", "force", "vipLv", "image", "frame", "guildId", "planes", "isGameMaster"})
        card.set(field, other[field]);
    call.reply.set("friendInfo", card);
}

// Only checks that the player has a guild and the invited one has none. It stores nothing and adds
// nothing to the reply.
void invite(Call& call) {
    call.require(call.player["guildId"].toInt() != 0 && otherPlayer(call, "fuid")["guildId"].toInt() == 0);
}

// Doesn't require the id to be listed, because block calls this for ids that usually aren't.
void unblock(Call& call) {
    const Value blocked = without(call.player["chatBlackList"], call["fid"].toText());
    call.player.set("chatBlackList", blocked);
    call.reply.merge({{"fid", call["fid"]}, {"chatBlackList", blocked}});
}

void block(Call& call) {
    otherPlayer(call);
    call.require(call["fid"].toText() != call.account.uid);
    unblock(call); // Nobody is listed twice.
    call.player.edit("chatBlackList").push(call["fid"]);
    // Replaces the list that unblock put in the reply, which still lacks the new id. The fid that
    // it set there stays.
    call.reply.set("chatBlackList", call.player["chatBlackList"]);
}

const Feature feature{"Friends",
                      {{"Friends_GetList", listFriends},
                       {"Friends_GetRequestList", listRequests},
                       {"Friends_GetBannedList", listBlocked},
                       {"Friends_Search", search},
                       {"Friends_Request", request},
                       {"Friends_Agree", agree},
                       {"Friends_Refuse", refuse},
                       {"Friends_AgreeAll", agreeAll},
                       {"Friends_RefuseAll", refuseAll},
                       {"Friends_Delete", unfriend},
                       {"Friends_Give", giveGift},
                       {"Friends_GiveAll", giveAll},
                       {"Friends_Receive", receive},
                       {"Friends_ReceiveAll", receiveAll},
                       {"Friends_GetFriendInfo", showCard},
                       {"Friends_Forbid", block},
                       {"Friends_DeleteFromList", unblock},
                       {"Union_Invite", invite}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
