#pragma once

#include "app/data/NoticeData.h"

/// Keeps and words the event notices that the server pushes.
namespace sortie::NoticeController {

/// Keeps the notice and pushes "CHAT_BUTTON_RUN_NOTICE_ANI" with its record, unless its kind is banned or unknown.
void RecvHandleCallback(const Value& record);

std::string getTitle(const EventNotice& notice);
std::string getSimpleDes(const EventNotice& notice);
/// The full text, as markup.
std::string getContent(const EventNotice& notice);

/// Whether the marks say yes to the notice's range and kind.
bool isMarked(const NoticeMarks& marks, const EventNotice& notice);
bool isNoticeBanned(const EventNotice& notice);

/// The kinds of notice that each range can have.
struct TypeTable {
    struct Kind {
        Int eventType = 0;
        std::string typeDes;
    };
    std::map<Int, std::vector<Kind>> lists; ///< By range, in the order of their types.
    NoticeMarks sets;                       ///< The same kinds, each marked.
};
TypeTable getTypeTbl();

/// The marks that the player chooses: the kinds that are banned, or the kinds that the list shows.
enum class MarkTable { ban, shown };
/// The marks of a range's kinds, by kind; none for a range that is not in the table.
const std::map<Int, bool>& marksOf(MarkTable table, Int range);
/// Puts each kind of the range into the table, unmarked unless it is there already.
void addKinds(MarkTable table, Int range, const std::vector<Int>& kinds);
/// Marks every kind of the range with the value.
void markRange(MarkTable table, Int range, bool value);
void toggleKind(MarkTable table, Int range, Int kind);
/// Until the player has chosen what the list shows, it shows these kinds.
void showKindsUnlessChosen(const NoticeMarks& kinds);
/// Shows only the main notices, or all of them again, and keeps the choice for the next start.
void toggleMainOnly();

/// Loads the user's bans, or starts and stores a table without any.
void initBannedTbl();
void saveBannedTbl();
void cleanNoticesByNewBan();

} // namespace sortie::NoticeController
