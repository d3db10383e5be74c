#pragma once

#include "app/data/ChatData.h"
#include "app/data/PlayerBrief.h"

/// Files the chat messages that the socket delivers. There is no local echo: the player's own arrive the same way.
namespace sortie::ChatController {

/// A message of the player's, with banned words masked. Add `to` or `subtype`, then send its `toValue()`.
ChatRecord create(Int type, std::string_view text);

void LoginCallback(const Value& result);
void SendWorldCallback(const Value& result);
void SendClubCallback(const Value& result);
void SendSecretCallback(const Value& result);

/// Appends the record unless its writer is blocked; a full list loses its oldest.
void updateChatList(std::vector<ChatRecord>& list, const ChatRecord& record);

/// Adds a whisper to its conversation and brings the partner to the front. The same partner stays selected.
void updateSecretList(const ChatRecord& record, bool isNew);
/// Sorts `listSecret` into the conversations, as read; only the first call after a login does anything.
void buildSecretIndex();
/// Brings a player to the front of the strip, with an empty conversation if there is none, and selects them.
void createNewPlayerInfo(const PlayerBrief& partner);

bool isInBlackList(std::string_view uid);
std::set<std::string, std::less<>> formatBlackList(const Value& uids);

/// Whether a text may be sent: it holds no blank, no ASCII punctuation and none of the symbols that the chat refuses.
bool isMaskWord(std::string_view text);

/// A whisper is unread, whatever the name says.
bool checkWorldChatHint();
/// "14:03:22", in local time.
std::string timeConvert(Int ms);

} // namespace sortie::ChatController
