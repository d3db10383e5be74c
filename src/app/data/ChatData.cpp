/*
 * Defines the shared chat state, converts chat records from and to their wire form, and maintains
 * the strip of private partners. Records come in through `ChatRecord::read` and go out through
 * `toValue`, which flattens both parties into keys starting with "from" and "to". Login supplies
 * the last whisper time.
 */
#include "app/data/ChatData.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"

#include <algorithm>

namespace sortie {

ChatState ChatData;

namespace {

const StateEntry entry{"ChatData", ChatData};
const LoginStep step{LoginOrder::chat, [](const LoginReply& login) {
                         ChatData.chatLastWhisperTime = login.player["lastLoadTime"].toInt();
                     }};

} // namespace

ChatRecord ChatRecord::read(const Value& record) {
    // Both parties are filled by position, so the values must follow the order of `ChatParty`'s
    // members; a swapped name and picture would still compile. Levels fall back to 1, as in
    // `ChatParty` itself.
    return {.type = record["type"].toInt(),
            .subtype = record["subtype"].toInt(),
            .content = record["content"].toText(),
            .from = {record["fromId"].toText(), record["fromName"].toText(), record["fromLv"].toInt(1),
                     record["fromVipLevel"].toInt(), record["fromHeadPicture"].toText(),
                     isFlagSet(record["fromIsGameMaster"])},
            .serverId = record["serverId"].toInt(),
            .fromHeadFrame = record["fromHeadFrame"].toInt(),
            .milRank = record["milRank"].toInt(),
            .fromGuild = record["fromGuild"].toInt(),
            .to = {record["toId"].toText(), record["toName"].toText(), record["toLv"].toInt(1),
                   record["toVipLevel"].toInt(), record["toHeadPicture"].toText(), isFlagSet(record["toIsGameMaster"])},
            .time = record["time"].toInt(),
            .date = record["date"].toText(),
            .state = record["state"].toInt(),
            .guildId = record["guildId"].toInt()};
}

// Leaves out `time`, `date`, `state` and `guildId`, so a received record does not survive a round
// trip unchanged.
Value ChatRecord::toValue() const {
    Value record{{"type", type},
                 {"content", content},
                 {"fromId", from.id},
                 {"fromName", from.name},
                 {"fromLv", from.lv},
                 {"fromVipLevel", from.vipLevel},
                 {"fromHeadPicture", from.headPicture},
                 {"fromIsGameMaster", from.isGameMaster},
                 {"serverId", serverId},
                 {"fromHeadFrame", fromHeadFrame},
                 {"milRank", milRank},
                 {"fromGuild", fromGuild},
                 {"toId", to.id},
                 {"toName", to.name},
                 {"toLv", to.lv},
                 {"toVipLevel", to.vipLevel},
                 {"toHeadPicture", to.headPicture},
                 {"toIsGameMaster", to.isGameMaster}};
    // Sent only when set: an ordinary message has no such key, while a recruiting one carries 1.
    if (subtype != 0) record.set("subtype", subtype);
    return record;
}

bool ChatState::isExistInList(const std::string& partner) const {
    return std::ranges::find(fidList, partner) != fidList.end();
}

void ChatState::deleteFromList(const std::string& partner) {
    // Does nothing when the partner is not on the strip. `curIndex` stays as it is, so the
    // selection is the caller's to adjust.
    std::erase(fidList, partner);
}

} // namespace sortie
