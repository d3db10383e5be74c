/*
 * Turns Mail replies into changes of the local mail list and into a notice for claimed rewards.
 * Get replaces the list, RobRevenge may remove one mail from it, and newMail is tied to
 * MailController outside the method table.
 */
#include "app/controller/MailController.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

void storeMails(const Value& content) {
    // The whole list is replaced, after conversion from the server's form to the local one.
    MailData.mails = MailController::convertServerDataToLocalData(content["mails"]);
}

void announceReward(const Value&) {
    Global::UIPushNotice(Notice::REWARD_MAIL_SUCCESS);
}

Value RobRevengeCallback(const Reply& reply) {
    // Without a deleteId no mail is removed; the content is passed on unchanged either way.
    if (reply.content.has("deleteId")) MailController::deleteMailById(reply.content["deleteId"]);
    return reply.content;
}

const MessageModule MailProtocol{"Mail",
                                 {
                                     {.method = "Get", .reply = onSuccess(storeMails), .onlyReads = true},
                                     {.method = "Open", .onlyReads = true},
                                     {.method = "Got", .reply = onSuccess(announceReward)},
                                     {.method = "OnceGot", .request = onlyFields({})},
                                     {.method = "Delete"},
                                     {.method = "DeleteAll"},
                                     {.method = "RobRevenge", .reply = RobRevengeCallback},
                                     {.method = "SendMail"},
                                 }};

const CommonField newMail{"newMail", MailController::addNewMail};

} // namespace
} // namespace sortie
