#include "sandbox/features/Mail.h"

#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"

// The mailbox.
namespace sortie::sandbox {
namespace {

/// The kind of mail that brings its own title and body.
constexpr Int freeLetter = 27;

void welcome(Call& call) {
    call.player.set("mails", Value::list());
    postMail(call, {{"code", freeLetter},
                    {"mailTitle", Codec::urlEncode("Welcome, Commander")},
                    {"loseInfo", Codec::urlEncode("Your airfield is ready. Headquarters sends these supplies for your "
                                                  "first sorties. Good hunting!")},
                    {"params", Value::list({"100001,1,50", "100002,1,10000"})}});
}

/// Generated players keep no mailbox, so a letter to one of them ends here.
void sendMail(Call& call) {
    call.require(SQL::getMail(call["type"]) && Rivals::indexOf(call["fuid"].toText()));
}

const Feature feature{"Mail", {{"Mail_SendMail", sendMail}}, {.create = welcome}};

} // namespace

void postMail(Call& call, const Value& mail) {
    Value record{{"id", call.hidden.add("lastMailId", 1)},
                 {"receiveTime", call.now},
                 {"isOpen", 0},
                 {"isGot", 0},
                 {"isGMSend", false},
                 {"params", Value::list()},
                 {"loseInfo", ""}};
    call.player.edit("mails").push(record.merge(mail));
}

} // namespace sortie::sandbox
