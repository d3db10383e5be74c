/*
 * Keeps the player's mailbox, the shared list MailData.mails, in step with the server and with
 * what the player does. The login step replaces the whole list; the other functions add to it,
 * change it or order it in place. A login that is no refresh leaves the server's order, and a new
 * mail goes to the end until sortMails runs.
 */
#include "app/controller/MailController.h"

#include "app/controller/SortController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Global.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::MailController {
namespace {

const LoginStep step{LoginOrder::mail, [](const LoginReply& login) {
                         MailData.mails = convertServerDataToLocalData(login.player["mails"]);
                         // A refresh may come while the mailbox is open, and it shows the mails in its own order.
                         if (login.isRefresh) sortMails();
                     }};

MailRecord readMail(const Value& record) {
    MailRecord mail{.id = record.isContainer() ? record["id"] : record,
                    .code = record["code"].toInt(),
                    .receiveTime = record["receiveTime"].toInt(),
                    .isOpen = isFlagSet(record["isOpen"]),
                    .isGot = isFlagSet(record["isGot"]),
                    .isGMSend = isFlagSet(record["isGMSend"]),
                    .params = Goods::parseList(record["params"]),
                    .loseInfo = record["loseInfo"].toText(),
                    .mailTitle = Codec::urlDecode(record["mailTitle"].toText())};
    // The age is worked out once, on reading: a server time of 10500 and a receiveTime of 8000
    // give 2 seconds. Without a receiveTime, rTime keeps its default instead of an age counted
    // from zero.
    if (record.has("receiveTime"))
        mail.rTime = floorDiv(PlayerData.KAV_SERVER_TIME - mail.receiveTime, Time::msPerSecond);
    else
        Log::debug("mail {} has no receiveTime", mail.id.toText());
    return mail;
}

// A game master's mail stays in the first group even after its goods are claimed.
int groupOf(const MailRecord& mail) {
    if (mail.isGMSend) return 0;
    return mail.hasUnclaimedGoods() ? 1 : 2;
}

} // namespace

std::vector<MailRecord> convertServerDataToLocalData(const Value& mails) {
    std::vector<MailRecord> records;
    for (const Value& mail : mails) records.push_back(readMail(mail));
    return records;
}

void addNewMail(const Value& mail) {
    MailData.mails.push_back(readMail(mail));
}

void deleteMailById(const Value& id) {
    const auto mail = std::ranges::find(MailData.mails, id, &MailRecord::id);
    if (mail != MailData.mails.end()) MailData.mails.erase(mail);
    Global::UIPushNotice(Notice::DELETE_MAIL_SUCCESS);
}

void updateMailStateById(const Value& id) {
    for (MailRecord& mail : MailData.mails)
        if (mail.id == id) mail.isOpen = true;
}

void updateMailGotById(const Value& id) {
    for (MailRecord& mail : MailData.mails)
        if (mail.id == id) mail.isGot = true;
}

void seenNewMail() {
    MailData.MAIL_HAS_NEW_MESSAGE = false;
}

void sortMails() {
    Sort::by(MailData.mails, SortController::mailSortTable, [](const MailRecord& mail) {
        return Value{{"isOpen", mail.isOpen}, {"receiveTime", mail.receiveTime}};
    });
    // This must come second and be stable: it only moves the groups apart and keeps the order by
    // isOpen and receiveTime that the first sort made inside each.
    std::ranges::stable_sort(MailData.mails, {}, groupOf);
}

// Seeing the news is not enough to end the hint: an unread mail, or a read one with unclaimed
// goods, keeps it on.
bool checkViewMailHint() {
    const auto needsAttention = [](const MailRecord& mail) { return !mail.isOpen || mail.hasUnclaimedGoods(); };
    return MailData.MAIL_HAS_NEW_MESSAGE || std::ranges::any_of(MailData.mails, needsAttention);
}

} // namespace sortie::MailController
