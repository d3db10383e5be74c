#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Arena.h"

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

void worship(Call& call) {
    const Row kind = SQL::getGuildWorship(call["type"].toInt());
    bool isOnPodium = false;
    for (Int rank = 1; rank <= podiumPlaces; ++rank)
        isOnPodium |= rank != position(call) && holderOf(call, rank)["uid"].toText() == call["fid"].toText();
    call.require(kind && isOnPodium);
    const Int allowance = SQL::getVip(call.player["vipLv"])["guildWorship"].toInt();
    call.require(call.player.add("guildWorshipTimes", 1) <= allowance, noAttemptsLeft);
    spendCurrency(call, ATTR_CODE::GOLD, kind["gold"].toInt());
    spendCurrency(call, ATTR_CODE::DIAMOND, kind["diamond"].toInt());
    give(call, {ATTR_CODE::OIL, TOOL_TYPE::ATTR, kind["oil"].toInt()});
    honour(call, call["fid"], 1, kind["income"].toInt());
    call.reply.merge({{"guildWorshipTimes", call.player["guildWorshipTimes"]}, {"gotOil", kind["oil"]}});
}

void collectIncome(Call& call) {
    give(call, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, call.player["guildWorshipIncome"].toInt()});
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
    call.player.set("guildWorshipTimes", 0);
    if (position(call) < 1 || position(call) > podiumPlaces) return;
    honour(call, call.player["uid"], dailyAdmirers, dailyAdmirers * incomePerAdmirer);
    call.player.add("guildWorshipIncome", dailyAdmirers * incomePerAdmirer);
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
