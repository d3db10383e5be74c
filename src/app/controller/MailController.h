#pragma once

#include "app/data/MailData.h"

/// The rules over the mailbox.
namespace sortie::MailController {

/// Reads the server's mails and works out their ages. A bare id gives a mail that has only its id.
std::vector<MailRecord> convertServerDataToLocalData(const Value& mails);
void addNewMail(const Value& mail);
/// Removes the first mail of that id, and pushes "DELETE_MAIL_SUCCESS" even when there is none.
void deleteMailById(const Value& id);
/// Marks it read.
void updateMailStateById(const Value& id);
/// Marks its attachments claimed.
void updateMailGotById(const Value& id);
/// Game masters' mails, then those with something to claim, then the rest; in each group the unread and the new first.
void sortMails();
/// The player has opened the mailbox: the news of new mail is seen.
void seenNewMail();

bool checkViewMailHint();

} // namespace sortie::MailController
