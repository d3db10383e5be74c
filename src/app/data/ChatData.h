#pragma once

#include "engine/core/Value.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sortie {

/// The writer or the addressee of a chat message. On the wire its fields start with "from" or "to".
struct ChatParty {
    std::string id;
    std::string name; ///< Plain text: chat records are not URL-encoded field by field.
    Int lv = 1;
    Int vipLevel = 0;
    std::string headPicture;
    bool isGameMaster = false;

    bool operator==(const ChatParty&) const = default;
};

/// One chat message.
struct ChatRecord {
    Int type = 0;
    Int subtype = 0;
    std::string content;
    ChatParty from;
    Int serverId = 0;
    Int fromHeadFrame = 0;
    Int milRank = 0;
    Int fromGuild = 0;
    ChatParty to; ///< Of a whisper.

    // Added by the server
    Int time = 0;
    std::string date; ///< The time as it is to be shown.
    Int state = 0;    ///< Whether a whisper arrived.
    Int guildId = 0;  ///< The guild that a recruiting message invites to.

    static ChatRecord read(const Value& record);
    /// The content of a send: all but what the server adds.
    Value toValue() const;
    bool operator==(const ChatRecord&) const = default;
};

/// The chat channels and the private conversations. Every list has its oldest record first.
struct ChatState {
    static constexpr Int TYPE_WORLD = 1, TYPE_UNION = 2, TYPE_SECRET = 3;
    static constexpr Int TYPE_SYSTEM = 4; ///< The tab of the event notices; never the type of a record.
    static constexpr Int SUBTYPE_UNION_RECRUIT = 1;
    static constexpr Int CHAT_SEND_STATE_SUCCESS = 0, CHAT_SEND_STATE_OFFLINE = 1, CHAT_SEND_STATE_NO_USER = 2;
    static constexpr std::size_t MAX_CHAT_LIST_NUM = 30;

    std::vector<ChatRecord> listWorld;
    std::vector<ChatRecord> listUnion;
    std::vector<ChatRecord> listSecret;
    Int chatLastWhisperTime = 0;

    // The private conversations, by the partner's user id
    std::map<std::string, std::vector<ChatRecord>> secretChat;
    std::map<std::string, ChatParty> fidInfoList;
    std::set<std::string> newMessageList; ///< The partners with an unread message.
    std::vector<std::string> fidList;     ///< The partner strip, the latest partner first.
    std::size_t curIndex = 0;             ///< The selected position of the strip, from 1; 0 for none.
    bool bIsFirstInit = false;            ///< `listSecret` has been sorted into the conversations.
    bool hasChannelLists = false;         ///< The server has handed over the channels' recent lines in this run.

    bool CHAT_HAS_NEW_MESSAGE = false; ///< A whisper has come since the private tab was last shown.
    bool CHAT_CURRENT_SECRECT = false; ///< The private tab is showing.
    bool CHAT_HAS_GM_MESSAGE = false;  ///< A game master's whisper waits for the return to the main city.

    // Cooldowns, as the server times at which they end
    Int worldChatEndTime = 0;
    Int reportEndTime = 0;

    bool isExistInList(const std::string& partner) const;
    /// Takes the partner off the strip; the conversation stays.
    void deleteFromList(const std::string& partner);
};
extern ChatState ChatData;

} // namespace sortie
