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

/// Loads the user's bans, or starts and stores a table without any.
void initBannedTbl();
void saveBannedTbl();
void cleanNoticesByNewBan();

} // namespace sortie::NoticeController
