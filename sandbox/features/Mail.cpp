#include "sandbox/features/Mail.h"

#include "app/data/NoticeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/RedPoint.h"
#include "engine/core/Codec.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Pushes.h"

#include <fmt/format.h>

// The mailbox.
namespace sortie::sandbox {
namespace {

/// Kinds of mail, by their row of the mail table.
constexpr Int arenaRanking = 9, headquarters = 18, monthCard = 25, freeLetter = 27, arenaTaunt = 54;
constexpr Int hourMs = 3600 * 1000;
/// The generated player who last pushed the veteran down the arena's ladder, to the rank where it stands.
constexpr Int tauntingRival = 94, veteranArenaRank = 96;

/// Files a mail without a word on the socket: the mailbox that a role starts with.
void file(Call& call, const Value& mail) {
    Value record{{"id", call.hidden.add("lastMailId", 1)},
                 {"receiveTime", call.now},
                 {"isOpen", 0},
                 {"isGot", 0},
                 {"isGMSend", false},
                 {"params", Value::list()},
                 {"loseInfo", ""}};
    call.player.edit("mails").push(record.merge(mail));
}

void welcome(Call& call) {
    call.player.set("mails", Value::list());
    file(call, {{"code", freeLetter},
                {"mailTitle", Codec::urlEncode("Welcome, Commander")},
                {"loseInfo", Codec::urlEncode("Your airfield is ready. Headquarters sends these supplies for your "
                                              "first sorties. Good hunting!")},
                {"params", Value::list({"100001,1,50", "100002,1,10000"})}});
}

/// A mailbox that has seen some service: news with a gift, a taunt to avenge, a daily reward and an old reminder.
void veteranMailbox(Call& call) {
    const auto postedAgo = [&](Int hours, Value mail) {
        file(call, mail.merge({{"receiveTime", call.now - hours * hourMs}}));
    };
    postedAgo(2, {{"code", headquarters},
                  {"isGMSend", true},
                  {"loseInfo", Codec::urlEncode("1:Maintenance complete;2:The servers are back, and the arena's new "
                                                "season has begun. Thank you for flying with us.")},
                  {"params", Value::list({"100001,1,100"})}});
    const Value rival = Rivals::identity(tauntingRival);
    postedAgo(5,
              {{"code", arenaTaunt},
               {"loseInfo", fmt::format("{},{},{},{}", rival["name"].toText(), veteranArenaRank,
                                        Codec::urlEncode("Keep your wings level next time."), rival["uid"].toText())}});
    postedAgo(20, {{"code", arenaRanking},
                   {"loseInfo", std::to_string(veteranArenaRank)},
                   {"params", Value::list({"100009,1,300", "100002,1,20000"})}});
    postedAgo(50, {{"code", monthCard}, {"loseInfo", "3"}, {"isOpen", 1}});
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
                      {.create = welcome, .veteran = veteranMailbox}};

} // namespace

void postMail(Call& call, const Value& mail) {
    file(call, mail);
    Pushes::notice(call, call.account, NoticeState::RANGE_TYPE_SELF, NoticeState::EVENT_CODE_MAIL_NEW,
                   call.account.uid);
    Pushes::redPoint(call, call.account, RedPoint::SCOKET_MAIL);
}

bool removeMail(Call& call, const Value& id) {
    bool found = false;
    sift(call, [&](Value& mail) {
        found = found || mail["id"].toText() == id.toText();
        return mail["id"].toText() != id.toText();
    });
    return found;
}

} // namespace sortie::sandbox
