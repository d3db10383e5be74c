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

/// Takes the lines of blocked players out of a channel's list; the private tab's are those of `listSecret`.
void removeBlockedLines(Int type);

/// The chat is showing the tab of this type: the private tab has its news seen.
void showTab(Int type);
/// The chat closes: no tab shows, and a game master's whisper no longer waits for the main city.
void leave();
/// The player has sent to the world channel, which then waits its cooldown.
void startWorldChatCooldown();
/// The player has reported a line, and may report again after the cooldown.
void startReportCooldown();

/// Selects the partner at a position of the strip, from 1; 0 for none.
void selectPartner(std::size_t position);
/// A strip with partners has one selected, the first unless another is.
void keepPartnerSelected();
/// The partner's conversation has been read.
void markRead(const std::string& partner);
/// Takes the partner off the strip, and moves the selection off them: to none when the strip is empty, to the
/// first when they were the last.
void removePartner(const std::string& partner);
/// A partner as known, or an empty one.
const ChatParty& partnerInfo(const std::string& partner);
/// The conversation with a partner, empty if there is none.
const std::vector<ChatRecord>& conversationWith(const std::string& partner);

bool isInBlackList(std::string_view uid);
std::set<std::string, std::less<>> formatBlackList(const Value& uids);

/// Whether a text may be sent: it holds no blank, no ASCII punctuation and none of the symbols that the chat refuses.
bool isMaskWord(std::string_view text);

/// A whisper is unread, whatever the name says.
bool checkWorldChatHint();
/// "14:03:22", in local time.
std::string timeConvert(Int ms);

} // namespace sortie::ChatController
