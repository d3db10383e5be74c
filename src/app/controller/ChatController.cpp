#include "app/controller/ChatController.h"

#include "app/controller/MaskWordController.h"
#include "app/data/FriendsData.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/lib/Text.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace sortie::ChatController {
namespace {

/// A reply that carries only its feedback has no writer.
bool isRecord(const Value& content) {
    return content.has("fromId");
}

void replaceList(std::vector<ChatRecord>& list, const Value& records) {
    if (records.isAbsent()) return;
    list.clear();
    for (const Value& record : records)
        if (isRecord(record)) updateChatList(list, ChatRecord::read(record));
}

void deliver(std::vector<ChatRecord>& list, std::string_view notice, const Value& record) {
    if (!isRecord(record)) return;
    updateChatList(list, ChatRecord::read(record));
    Global::UIPushNotice(notice, record);
}

void moveToFront(const std::string& partner) {
    ChatData.deleteFromList(partner);
    ChatData.fidList.insert(ChatData.fidList.begin(), partner);
}

void announceWhisper(const ChatParty& writer) {
    if (writer.isGameMaster && !Seams::isGuideStart()) {
        if (Dialogs::getCurDialogName() == "MainCity")
            Dialogs::showDialog("ChatMain", {.param = ChatState::TYPE_SECRET});
        else
            ChatData.CHAT_HAS_GM_MESSAGE = true;
    }
    if (!isInBlackList(writer.id)) ChatData.CHAT_HAS_NEW_MESSAGE = true;
}

void deliverWhisper(const Value& content) {
    if (!isRecord(content)) return;
    const ChatRecord record = ChatRecord::read(content);
    updateChatList(ChatData.listSecret, record);
    updateSecretList(record, true);
    Global::UIPushNotice("CHAT_UPDATE_WHISPER", content);
    if (record.from.id != PlayerData.uid) announceWhisper(record.from);
}

/// Adds those of the records that the conversation does not hold. Each that it holds accounts for one.
void mergeConversation(std::vector<ChatRecord>& conversation, std::vector<ChatRecord> records) {
    for (const ChatRecord& held : conversation)
        if (const auto same = std::ranges::find(records, held); same != records.end()) records.erase(same);
    if (records.empty()) return;
    conversation.insert(conversation.end(), records.begin(), records.end());
    std::ranges::stable_sort(conversation, {}, &ChatRecord::time);
}

} // namespace

ChatRecord create(Int type, std::string_view text) {
    return {.type = type,
            .content = MaskWordController::filterWords(text),
            .from = {PlayerData.uid, PlayerData.name, PlayerData.lv, PlayerData.vipLv, PlayerData.image,
                     PlayerData.isGameMaster},
            .serverId = PlayerData.sid,
            .fromHeadFrame = PlayerData.frame,
            .milRank = PlayerData.milRank,
            .fromGuild = UnionData.guildId};
}

void LoginCallback(const Value& result) {
    replaceList(ChatData.listWorld, result["content"]);
    replaceList(ChatData.listUnion, result["contentClub"]);
    replaceList(ChatData.listSecret, result["contentSecret"]);
}

void SendWorldCallback(const Value& result) {
    deliver(ChatData.listWorld, "CHAT_UPDATE_WORLD", result["content"]);
}

void SendClubCallback(const Value& result) {
    deliver(ChatData.listUnion, "CHAT_UPDATE_LEGION", result["content"]);
}

void SendSecretCallback(const Value& result) {
    const Value& record = result["content"];
    switch (record["state"].toInt()) {
    case ChatState::CHAT_SEND_STATE_SUCCESS: deliverWhisper(record); break;
    case ChatState::CHAT_SEND_STATE_OFFLINE: Message::show(L(6303)); break;
    case ChatState::CHAT_SEND_STATE_NO_USER: Message::show(L(6304)); break;
    default: break;
    }
}

void updateChatList(std::vector<ChatRecord>& list, const ChatRecord& record) {
    if (isInBlackList(record.from.id)) return;
    if (list.size() >= ChatState::MAX_CHAT_LIST_NUM) list.erase(list.begin());
    list.push_back(record);
}

void updateSecretList(const ChatRecord& record, bool isNew) {
    const ChatParty& partner = record.from.id == PlayerData.uid ? record.to : record.from;
    if (isInBlackList(partner.id)) return;
    ChatData.secretChat[partner.id].push_back(record);
    ChatData.fidInfoList.try_emplace(partner.id, partner);
    if (isNew) ChatData.newMessageList.insert(partner.id);

    // What the player is typing must still go to the one it was meant for.
    auto& strip = ChatData.fidList;
    const bool hasSelection = ChatData.curIndex >= 1 && ChatData.curIndex <= strip.size();
    const std::string selected = hasSelection ? strip[ChatData.curIndex - 1] : "";
    moveToFront(partner.id);
    if (hasSelection) ChatData.curIndex = std::ranges::find(strip, selected) - strip.begin() + 1;
}

void buildSecretIndex() {
    if (std::exchange(ChatData.bIsFirstInit, true)) return;
    // Whispers that came before now are filed already, and are usually in the list as well.
    auto filed = std::exchange(ChatData.secretChat, {});
    for (const ChatRecord& record : ChatData.listSecret) updateSecretList(record, false);
    for (auto& [partner, records] : filed) mergeConversation(ChatData.secretChat[partner], std::move(records));
}

void createNewPlayerInfo(const PlayerBrief& partner) {
    moveToFront(partner.uid);
    ChatData.curIndex = 1;
    ChatData.secretChat.try_emplace(partner.uid);
    ChatData.fidInfoList.try_emplace(partner.uid, ChatParty{partner.uid, partner.name, partner.lv, partner.vipLv,
                                                            partner.image, partner.isGameMaster});
}

bool isInBlackList(std::string_view uid) {
    return FriendsData.chatBlackList.contains(uid);
}

std::set<std::string, std::less<>> formatBlackList(const Value& uids) {
    std::set<std::string, std::less<>> blocked;
    for (const Value& uid : uids) blocked.insert(uid.toText());
    return blocked;
}

bool checkWorldChatHint() {
    return ChatData.CHAT_HAS_NEW_MESSAGE && !ChatData.CHAT_CURRENT_SECRECT;
}

std::string timeConvert(Int ms) {
    return Time::format(ms, "%X");
}

} // namespace sortie::ChatController
