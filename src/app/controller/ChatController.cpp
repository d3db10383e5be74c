/*
 * Keeps the chat's state in ChatData: a capped list for each of the world, guild and whisper
 * channels, and whispers filed again by partner. Incoming records pass the blacklist on their way
 * into either store. The strip fidList holds the partners, latest first, and curIndex is the
 * selected position from 1, with 0 for none; whatever reorders the strip must also correct
 * curIndex. LoginCallback has to deliver the channel lists before buildSecretIndex can file the
 * earlier whispers.
 */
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
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sortie::ChatController {
namespace {

constexpr Int worldChatCooldownMs = 15 * 1000;
constexpr Int reportCooldownMs = 30 * 1000;

/// A reply that carries only its feedback has no writer.
bool isRecord(const Value& content) {
    return content.has("fromId");
}

// An absent field leaves the list as it was, while one that is present but empty clears it. Adding
// through updateChatList applies the blacklist and the size limit here too.
void replaceList(std::vector<ChatRecord>& list, const Value& records) {
    if (records.isAbsent()) return;
    list.clear();
    for (const Value& record : records)
        if (isRecord(record)) updateChatList(list, ChatRecord::read(record));
}

void deliver(std::vector<ChatRecord>& list, std::string_view notice, const Value& record) {
    if (!isRecord(record)) return;
    updateChatList(list, ChatRecord::read(record));
    // Sent after the list is updated, so that whoever reacts to the notice reads the new state.
    Global::UIPushNotice(notice, record);
}

// Taking the partner out first keeps them from standing in the strip twice. Positions shift, so
// callers set curIndex afterwards.
void moveToFront(const std::string& partner) {
    ChatData.deleteFromList(partner);
    ChatData.fidList.insert(ChatData.fidList.begin(), partner);
}

void announceWhisper(const ChatParty& writer) {
    // A game master's whisper opens the chat at once only over the main city; over any other
    // dialog a flag is left instead. While the guide runs, neither happens.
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
    Global::UIPushNotice(Notice::CHAT_UPDATE_WHISPER, content);
    // The player's own whispers arrive by this path as well; they are filed but not announced.
    if (record.from.id != PlayerData.uid) announceWhisper(record.from);
}

/// Adds those of the records that the conversation does not hold. Each that it holds accounts for one.
void mergeConversation(std::vector<ChatRecord>& conversation, std::vector<ChatRecord> records) {
    // Each held record strikes out one equal record, not all of them, so a line sent twice
    // survives as two. If the conversation holds A once and the records are A, A, B, then A and B
    // are added.
    for (const ChatRecord& held : conversation)
        if (const auto same = std::ranges::find(records, held); same != records.end()) records.erase(same);
    if (records.empty()) return;
    conversation.insert(conversation.end(), records.begin(), records.end());
    // The sort is stable, so at equal times the lines already held stay in front of the added
    // ones.
    std::ranges::stable_sort(conversation, {}, &ChatRecord::time);
}

/// The symbols that the chat refuses besides the blank and ASCII punctuation, as ranges of code points.
constexpr std::pair<char32_t, char32_t> refusedSymbols[] = {
    {0x00A4, 0x00A4}, {0x00A7, 0x00A7}, {0x00A9, 0x00A9}, {0x00AC, 0x00AC}, {0x00AE, 0x00AE}, {0x00B6, 0x00B7},
    {0x00D7, 0x00D7}, {0x06DE, 0x06DE}, {0x06E9, 0x06E9}, {0x0B90, 0x0B90}, {0x0BBF, 0x0BBF}, {0x10E6, 0x10E6},
    {0x2014, 0x2014}, {0x2016, 0x2016}, {0x2018, 0x2018}, {0x201C, 0x201D}, {0x2020, 0x2022}, {0x2025, 0x2026},
    {0x203B, 0x203B}, {0x20AA, 0x20AA}, {0x2116, 0x2117}, {0x2121, 0x2122}, {0x2190, 0x2199}, {0x221A, 0x221A},
    {0x2237, 0x2237}, {0x22B0, 0x22B1}, {0x22B9, 0x22B9}, {0x22CC, 0x22CC}, {0x22DA, 0x22DB}, {0x2581, 0x258F},
    {0x2591, 0x2594}, {0x25A0, 0x25A1}, {0x25A3, 0x25AC}, {0x25B2, 0x25B3}, {0x25B6, 0x25B7}, {0x25BC, 0x25BD},
    {0x25C0, 0x25C1}, {0x25C6, 0x25C8}, {0x25CB, 0x25CB}, {0x25CE, 0x25D1}, {0x25D4, 0x25D5}, {0x25E2, 0x25E5},
    {0x25EA, 0x25EA}, {0x25EE, 0x25EE}, {0x2600, 0x2608}, {0x260A, 0x260F}, {0x2611, 0x2612}, {0x261A, 0x263A},
    {0x263C, 0x263E}, {0x2640, 0x2640}, {0x2642, 0x2642}, {0x2648, 0x266F}, {0x2701, 0x2701}, {0x2704, 0x2704},
    {0x2708, 0x2709}, {0x270C, 0x270E}, {0x2714, 0x2714}, {0x2716, 0x2716}, {0x2718, 0x271A}, {0x271F, 0x271F},
    {0x272A, 0x272A}, {0x2732, 0x2732}, {0x273F, 0x2743}, {0x2748, 0x2749}, {0x2764, 0x2764}, {0x2766, 0x2767},
    {0x27B7, 0x27B7}, {0x27B9, 0x27B9}, {0x3001, 0x3002}, {0x3004, 0x3004}, {0x300A, 0x300B}, {0x3010, 0x3011},
    {0x3013, 0x3013}, {0x3020, 0x3020}, {0x303C, 0x303C}, {0x3231, 0x3231}, {0x327F, 0x327F}, {0x32A3, 0x32A8},
    {0x33C2, 0x33C2}, {0x33C7, 0x33C7}, {0x33D8, 0x33D8}, {0x534D, 0x534D}, {0x5350, 0x5350}, {0xFF01, 0xFF01},
    {0xFF08, 0xFF0A}, {0xFF0C, 0xFF0C}, {0xFF1A, 0xFF1B}, {0xFF1F, 0xFF1F}, {0xFFE2, 0xFFE2}, {0xFFE5, 0xFFE5},
};

// Below 0x80 letters and digits pass, while the blank and punctuation such as an underscore are
// refused. Everything above is refused only if it lies in one of the ranges, both ends included.
bool isRefused(char32_t character) {
    if (character < 0x80)
        return character == ' ' || (character > ' ' && character < 0x7F && !std::isalnum(static_cast<int>(character)));
    return std::ranges::any_of(refusedSymbols, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

} // namespace

// The text is filtered here, so the record never holds the raw input. The recipient and the time
// are not filled in.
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
    // Set last, as buildSecretIndex takes it as the sign that the earlier whispers are in
    // listSecret.
    ChatData.hasChannelLists = true;
}

void SendWorldCallback(const Value& result) {
    deliver(ChatData.listWorld, Notice::CHAT_UPDATE_WORLD, result["content"]);
}

void SendClubCallback(const Value& result) {
    deliver(ChatData.listUnion, Notice::CHAT_UPDATE_LEGION, result["content"]);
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
    // Dropping the oldest line before adding keeps the list within MAX_CHAT_LIST_NUM.
    if (list.size() >= ChatState::MAX_CHAT_LIST_NUM) list.erase(list.begin());
    list.push_back(record);
}

// Files a whisper under the other party, whichever side wrote it. The details of a partner are
// stored once and kept when further whispers come.
void updateSecretList(const ChatRecord& record, bool isNew) {
    const ChatParty& partner = record.from.id == PlayerData.uid ? record.to : record.from;
    if (isInBlackList(partner.id)) return;
    ChatData.secretChat[partner.id].push_back(record);
    ChatData.fidInfoList.try_emplace(partner.id, partner);
    if (isNew) ChatData.newMessageList.insert(partner.id);

    // What the player is typing must still go to the one it was meant for.
    auto& strip = ChatData.fidList;
    const bool hasSelection = ChatData.curIndex >= 1 && ChatData.curIndex <= strip.size();
    // This must be a copy, because moveToFront rearranges the strings in the strip.
    const std::string selected = hasSelection ? strip[ChatData.curIndex - 1] : "";
    moveToFront(partner.id);
    // With the strip A, B, C and B selected, a whisper from C gives C, A, B, and curIndex goes
    // from 2 to 3.
    if (hasSelection) ChatData.curIndex = std::ranges::find(strip, selected) - strip.begin() + 1;
}

// Does its work once; bIsFirstInit makes later calls return at once. A call before the login lists
// have arrived does not use up that one time.
void buildSecretIndex() {
    // Until the server has handed over the earlier whispers, the conversations hold only what came since.
    if (!ChatData.hasChannelLists || std::exchange(ChatData.bIsFirstInit, true)) return;
    // Whispers that came before now are filed already, and are usually in the list as well.
    auto filed = std::exchange(ChatData.secretChat, {});
    // Passing false keeps old whispers from being marked as new.
    for (const ChatRecord& record : ChatData.listSecret) updateSecretList(record, false);
    // Whispers filed earlier are merged back last, so that those also found in listSecret do not
    // appear twice.
    for (auto& [partner, records] : filed) mergeConversation(ChatData.secretChat[partner], std::move(records));
}

// The partner goes to the front, which is why position 1 is the right selection. A conversation or
// details already stored are kept.
void createNewPlayerInfo(const PlayerBrief& partner) {
    moveToFront(partner.uid);
    ChatData.curIndex = 1;
    ChatData.secretChat.try_emplace(partner.uid);
    ChatData.fidInfoList.try_emplace(partner.uid, ChatParty{partner.uid, partner.name, partner.lv, partner.vipLv,
                                                            partner.image, partner.isGameMaster});
}

void removeBlockedLines(Int type) {
    std::vector<ChatRecord>* list = type == ChatState::TYPE_WORLD    ? &ChatData.listWorld
                                    : type == ChatState::TYPE_UNION  ? &ChatData.listUnion
                                    : type == ChatState::TYPE_SECRET ? &ChatData.listSecret
                                                                     : nullptr;
    // An unknown type leaves the pointer null and nothing is removed. Conversations filed by
    // partner are not touched.
    if (list) std::erase_if(*list, [](const ChatRecord& record) { return isInBlackList(record.from.id); });
}

void showTab(Int type) {
    ChatData.CHAT_CURRENT_SECRECT = type == ChatState::TYPE_SECRET;
    // Opening the whisper tab counts as seeing the new messages; the other tabs leave the flag
    // standing.
    if (ChatData.CHAT_CURRENT_SECRECT) ChatData.CHAT_HAS_NEW_MESSAGE = false;
}

void leave() {
    ChatData.CHAT_CURRENT_SECRECT = false;
    ChatData.CHAT_HAS_GM_MESSAGE = false;
}

void startWorldChatCooldown() {
    // Stored as a moment of server time, 15 seconds ahead, and not as a remaining duration.
    ChatData.worldChatEndTime = PlayerData.KAV_SERVER_TIME + worldChatCooldownMs;
}

void startReportCooldown() {
    ChatData.reportEndTime = PlayerData.KAV_SERVER_TIME + reportCooldownMs;
}

void selectPartner(std::size_t position) {
    ChatData.curIndex = position;
}

void keepPartnerSelected() {
    if (!ChatData.fidList.empty() && ChatData.curIndex == 0) ChatData.curIndex = 1;
}

void markRead(const std::string& partner) {
    ChatData.newMessageList.erase(partner);
}

// Takes the partner off the strip but keeps the conversation and the details. With A, B, C and C
// selected, removing A moves curIndex from 3 to 2, still on C. Removing a selected B leaves it at
// 2, which is now C; removing a selected C at the end wraps to 1. When the strip held a single
// partner, it becomes 0.
void removePartner(const std::string& partner) {
    auto& strip = ChatData.fidList;
    const std::size_t count = strip.size();
    const bool hasSelection = ChatData.curIndex >= 1 && ChatData.curIndex <= count;
    const std::string selected = hasSelection ? strip[ChatData.curIndex - 1] : "";
    ChatData.deleteFromList(partner);
    if (count == 1)
        ChatData.curIndex = 0;
    else if (hasSelection && selected != partner)
        // Another partner taken off the strip leaves the conversation that is open, and what is typed for it.
        ChatData.curIndex = std::ranges::find(strip, selected) - strip.begin() + 1;
    else if (ChatData.curIndex == count)
        ChatData.curIndex = 1;
}

// Looks up without creating an entry; an unknown partner yields a shared empty record, so the
// returned reference is valid either way.
const ChatParty& partnerInfo(const std::string& partner) {
    static const ChatParty nobody;
    const auto found = ChatData.fidInfoList.find(partner);
    return found == ChatData.fidInfoList.end() ? nobody : found->second;
}

const std::vector<ChatRecord>& conversationWith(const std::string& partner) {
    static const std::vector<ChatRecord> none;
    const auto found = ChatData.secretChat.find(partner);
    return found == ChatData.secretChat.end() ? none : found->second;
}

bool isInBlackList(std::string_view uid) {
    return FriendsData.chatBlackList.contains(uid);
}

std::set<std::string, std::less<>> formatBlackList(const Value& uids) {
    // The transparent comparison lets a string_view be looked up without building a string first.
    std::set<std::string, std::less<>> blocked;
    for (const Value& uid : uids) blocked.insert(uid.toText());
    return blocked;
}

// True when the text holds no refused character, so a single one makes it false. An empty text
// gives true.
bool isMaskWord(std::string_view text) {
    return std::ranges::none_of(Utf8::decode(text), isRefused);
}

// The flag is raised by whispers, in announceWhisper; the hint is held back while the whisper tab
// is showing.
bool checkWorldChatHint() {
    return ChatData.CHAT_HAS_NEW_MESSAGE && !ChatData.CHAT_CURRENT_SECRECT;
}

std::string timeConvert(Int ms) {
    return Time::format(ms, "%X");
}

} // namespace sortie::ChatController
