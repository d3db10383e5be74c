#include "sandbox/features/Mail.h"

#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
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

void list(Call& call) {
    call.reply.set("mails", call.player["mails"]);
}

/// Runs `keep` on a copy of every mail, and leaves in the mailbox those for which it answers true.
void sift(Call& call, const std::function<bool(Value&)>& keep) {
    Value kept = Value::list();
    for (Value mail : Value(call.player["mails"]))
        if (keep(mail)) kept.push(mail);
    call.player.set("mails", kept);
}

/// Does the same for the one mail that the request names.
void siftNamed(Call& call, const std::function<bool(Value&)>& keep) {
    bool found = false;
    sift(call, [&](Value& mail) {
        if (mail["id"].toText() != call["id"].toText()) return true;
        found = true;
        return keep(mail);
    });
    call.require(found);
}

bool hasGoods(const Value& mail) {
    return mail["params"].size() > 0 && mail["isGot"].toInt() == 0;
}

void takeGoods(Call& call, Value& mail) {
    for (const Value& goods : mail["params"]) grant(call, Goods::from(goods));
    mail.merge({{"isOpen", 1}, {"isGot", 1}});
}

void read(Call& call) {
    siftNamed(call, [](Value& mail) {
        mail.set("isOpen", 1);
        return true;
    });
}

void claim(Call& call) {
    siftNamed(call, [&](Value& mail) {
        call.require(hasGoods(mail), alreadyClaimed);
        takeGoods(call, mail);
        return true;
    });
}

void claimAll(Call& call) {
    sift(call, [&](Value& mail) {
        if (!hasGoods(mail)) return true;
        takeGoods(call, mail);
        call.reply.edit("readMails").push(mail["id"]);
        return true;
    });
}

void discard(Call& call) {
    siftNamed(call, [](Value&) { return false; });
}

void discardAll(Call& call) {
    sift(call, [&](Value& mail) {
        if (!hasGoods(mail)) call.reply.edit("deleteKey").push(mail["id"]);
        return hasGoods(mail);
    });
}

const Feature feature{"Mail",
                      {{"Mail_SendMail", sendMail},
                       {"Mail_Get", list},
                       {"Mail_Open", read},
                       {"Mail_Got", claim},
                       {"Mail_OnceGot", claimAll},
                       {"Mail_Delete", discard},
                       {"Mail_DeleteAll", discardAll}},
                      {.create = welcome}};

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
