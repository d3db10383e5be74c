/*
 * Answers the requests to rank, salute, collect income and set a motto, and prepares a player's
 * new day. Salutes and the daily admirers both go through honour, which adds to the running
 * tallies that the ranking shows. The income a player can collect is a separate amount,
 * guildWorshipIncome: the daily step fills it, and collecting empties it without touching those
 * tallies.
 */
#include "app/data/Codes.h"
#include "app/data/NoticeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/RedPoint.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Arena.h"
#include "sandbox/features/Pushes.h"

// Worship of the arena's top three. `hidden.worship` holds what each has received, by user id.
namespace sortie::sandbox {
namespace {

using Arena::holderOf, Arena::position;

constexpr Int podiumPlaces = 3;
/// What the generated players give each day to a player on the podium.
constexpr Int dailyAdmirers = 8, incomePerAdmirer = 1000;

void honour(Call& call, const Value& uid, Int times, Int income) {
    Value& received = call.hidden.edit("worship").edit(uid.toText());
    received.add("times", times);
    received.add("income", income);
}

// Places are read from the arena on each call, while the tallies follow the user id, so players
// keep theirs when they change places.
void getRank(Call& call) {
    for (Int rank = 1; rank <= podiumPlaces; ++rank) {
        const Value& player = holderOf(call, rank);
        const Value& received = call.hidden["worship"][player["uid"].toText()];
        Value entry{{"tid", rank},
                    {"name", player["name"]},
                    {"motto", received["motto"].toText()},
                    {"player.getWorshipTimes", received["times"].toInt()},
                    {"player.accumulatedIncome", received["income"].toInt()}};
        for (const std::string field : {"uid", "force", "guildName", "image"})
            entry.set("player." + field, player[field]);
        call.reply.edit("rankList").push(entry);
    }
    call.reply.set("WorshipIncome", call.player["guildWorshipIncome"]);
}

/// The player on the podium hears who saluted them, and the salutes' dot rises.
void tellSaluted(Call& call, const Account& saluted, const std::string& admirer) {
    Pushes::notice(call, saluted, NoticeState::RANGE_TYPE_SELF, NoticeState::EVENT_CODE_WORSHIP_NEW, admirer,
                   Value::list({call.server.findPlayer(admirer, call.account.sid)["name"]}));
    Pushes::redPoint(call, saluted, RedPoint::SOCKET_WORSHIP);
}

void worship(Call& call) {
    const Row kind = SQL::getGuildWorship(call["type"].toInt());
    bool isOnPodium = false;
    // The caller's own place does not count, so the player at rank 2 can salute only ranks 1 and
    // 3.
    for (Int rank = 1; rank <= podiumPlaces; ++rank)
        isOnPodium |= rank != position(call) && holderOf(call, rank)["uid"].toText() == call["fid"].toText();
    // An unknown type or a target off the podium is refused before an attempt is counted or
    // anything is spent.
    call.require(kind && isOnPodium);
    const Int allowance = SQL::getVip(call.player["vipLv"])["guildWorship"].toInt();
    // The count rises before the comparison: with an allowance of 3, the third salute passes and
    // the fourth is refused.
    call.require(call.player.add("guildWorshipTimes", 1) <= allowance, noAttemptsLeft);
    spendCurrency(call, ATTR_CODE::GOLD, kind["gold"].toInt());
    spendCurrency(call, ATTR_CODE::DIAMOND, kind["diamond"].toInt());
    give(call, {ATTR_CODE::OIL, TOOL_TYPE::ATTR, kind["oil"].toInt()});
    honour(call, call["fid"], 1, kind["income"].toInt());
    // Without an account behind the id there is nobody to notify, and only the tallies change.
    if (const Account* saluted = call.server.role(call["fid"].toText(), call.account.sid))
        tellSaluted(call, *saluted, call.account.uid);
    call.reply.merge({{"guildWorshipTimes", call.player["guildWorshipTimes"]}, {"gotOil", kind["oil"]}});
}

void collectIncome(Call& call) {
    give(call, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, call.player["guildWorshipIncome"].toInt()});
    // Cleared only after the payout has read it; the other way round would pay nothing.
    call.player.set("guildWorshipIncome", 0);
    call.reply.set("guildWorshipIncome", 0);
}

void setMotto(Call& call) {
    call.require(position(call) <= podiumPlaces, conditionNotMet);
    call.hidden.edit("worship").edit(call.player["uid"].toText()).set("motto", call["motto"]);
}

void create(Call& call) {
    call.player.set("guildWorshipIncome", 0);
}

void startDay(Call& call) {
    // Stands before the return, so that players off the podium get their salutes back too.
    call.player.set("guildWorshipTimes", 0);
    if (position(call) < 1 || position(call) > podiumPlaces) return;
    // With 8 admirers at 1000 each, 8000 goes into the shown tally here and into the collectable
    // income below.
    honour(call, call.player["uid"], dailyAdmirers, dailyAdmirers * incomePerAdmirer);
    call.player.add("guildWorshipIncome", dailyAdmirers * incomePerAdmirer);
    // Of the day's admirers, the one who came last is named.
    tellSaluted(call, call.account, Rivals::uid(Rivals::nearLevel(call.player["lv"].toInt())));
}

const Feature feature{"Worship",
                      {
                          {"Worship_GetRank", getRank},
                          {"Worship_Worship", worship},
                          {"Worship_WorshipReward", collectIncome},
                          {"Worship_WorshipMotto", setMotto},
                      },
                      {.create = create, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
