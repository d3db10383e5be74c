/*
 * Copies a login or refresh reply from the server into the global player state. Both callbacks go
 * through `mapReply`, which drops a reply without a player record and otherwise hands it to
 * `LoginStep::runAll`, together with a flag that tells the two apart. The steps in the table near
 * the end do the copying, and the flag decides which fields a refresh leaves as they were at
 * login. Later steps read what earlier ones stored in `PlayerData`, so their order matters.
 */
#include "app/controller/UserController.h"

#include "app/controller/PlayerController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Seams.h"
#include "app/network/SocketClient.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"

namespace sortie::UserController {
namespace {

// A refresh replaces the raw player record but keeps the report that came with the login.
void mapRawRecord(const LoginReply& login) {
    PlayerData.player = login.player;
    if (!login.isRefresh) PlayerData.report = login.reply["report"].toText();
}

// Identity is taken at login alone, so a daily refresh cannot rename the player or change the uid
// in mid-session.
void mapIdentity(const LoginReply& login) {
    if (login.isRefresh) return;
    const Value& player = login.player;
    PlayerData.name = Codec::urlDecode(player["name"].toText());
    // A reply without a uid keeps the one already in `AppData`. `PlayerData.uid` is then copied
    // from the result, so that the two agree.
    AppData.gameUid = player["uid"].toText(AppData.gameUid);
    PlayerData.uid = AppData.gameUid;
    PlayerData.sid = player["sid"].toInt();
    PlayerData.image = player["image"].toText();
    PlayerData.frame = player["frame"].toInt();
    PlayerData.camp = player["camp"].toInt();
    PlayerData.planePokedex = player["planePokedex"];
}

// Runs for a refresh too. The level falls back to the one already held, so a reply without `lv`
// does not lower it.
void mapAmounts(const LoginReply& login) {
    const Value& player = login.player;
    PlayerData.lv = clampAmount(player["lv"].toInt(PlayerData.lv));
    PlayerData.exp = clampAmount(player["exp"].toInt());
    PlayerData.exploit = clampAmount(player["exploit"].toInt());
    PlayerData.oil = clampAmount(player["oil"].toInt());
    PlayerData.energy = clampAmount(player["energy"].toInt());
    PlayerData.vipLv = clampAmount(player["vipLv"].toInt());
    PlayerData.vipScore = clampAmount(player["vipScore"].toInt());
    PlayerData.diamond = clampAmount(player["diamond"].toInt());
    PlayerData.gold = clampAmount(player["gold"].toInt());
    PlayerData.force = clampAmount(player["force"].toInt());
    PlayerData.KAV_OPENSERVER_TIME = Time::clampMoment(player["openServerTime"].toInt());
    PlayerData.firstLoadTime = Time::clampMoment(player["firstLoadTime"].toInt());
    PlayerData.techPoint = clampAmount(player["techPoint"].toInt());
    PlayerData.milRank = player["milRank"].toInt();
    PlayerData.isOpenTac3 = isFlagSet(player["isOpenTac3"]);
    PlayerData.lastRecordEnergyTime = Time::clampMoment(player["lastRecordEnergyTime"].toInt());
    PlayerData.lastRecordOilTime = Time::clampMoment(player["lastRecordOilTime"].toInt());
}

// Takes its two moments from `PlayerData`, where `mapAmounts` has just put them, so it must stay
// at a later order than that step.
void mapRecovery(const LoginReply&) {
    PlayerController::applyCaps();
    PlayerController::updateEnergyRecoveryTime(PlayerData.lastRecordEnergyTime);
    PlayerController::updateOilRecoveryTime(PlayerData.lastRecordOilTime);
}

void mapPlayerFields(const LoginReply& login) {
    const Value& player = login.player;
    PlayerData.sendOilFirstTime = player["sendOilFirstTime"].toInt();
    PlayerData.sendOilSecondTime = player["sendOilSecondTime"].toInt();
    PlayerData.guideId = player["guideId"].toInt();
    PlayerData.guideType = player["guideType"].toInt(1);
    PlayerData.isGetNthDayReward = player["isGetNthDayReward"];
    PlayerData.firstRechargeRewardList = player["firstRechargeRewardList"];
    PlayerData.isGetNewPlayerRechargeReward = isFlagSet(player["isGetNewPlayerRechargeReward"]);
    // The socket address lies at the top of the reply, not in the player record.
    // `SocketClient::start` is given no address, so keep this ahead of the socket step.
    PlayerData.SOCKET_SERVER_PORT = login.reply["socketServerPort"].toInt();
    PlayerData.SOCKET_SERVER_IP = login.reply["socketServerIp"].toText();
    PlayerData.WorshipTimes = player["guildWorshipTimes"].toInt();
    PlayerData.WorshipIncome = player["guildWorshipIncome"].toInt();
    PlayerData.signDays = player["signDays"];
    PlayerData.halfMonthActSignDays = player["halfMonthActSignDays"];
    PlayerData.lastLoadTime = player["lastLoadTime"].toInt();
    PlayerData.isGameMaster = isFlagSet(player["isGameMaster"]);
    PlayerData.isIOSCheck = isFlagSet(login.reply["isIOSCheck"]);
    PlayerData.rechargeScore = player["rechargeScore"].toInt();
    // The day's refresh gives back the day's feedback messages.
    PlayerData.feedbackTimes = player["feedbackTimes"].toInt(login.isRefresh ? PlayerData.feedbackTimes : 0);
    // What follows belongs to the login: a refresh leaves these three fields untouched.
    if (login.isRefresh) return;
    PlayerData.giftLevel = player["giftLevel"];
    PlayerData.isCollectPerformances = isFlagSet(login.reply["isCollectPerformances"]);
    PlayerData.festivalCoin = player["festivalCoin"].toInt();
}

// Two steps share the order `identity`. They write different fields and neither reads what the
// other writes, so it does not matter which of them runs first.
const LoginStep steps[] = {
    {LoginOrder::rawRecord, mapRawRecord},
    {LoginOrder::identity, mapIdentity},
    {LoginOrder::identity, mapAmounts},
    {LoginOrder::recovery, mapRecovery},
    {LoginOrder::playerFields, mapPlayerFields},
    {LoginOrder::socket, [](const LoginReply&) { SocketClient::start(); }},
    {LoginOrder::session, [](const LoginReply& login) { Config.SESSION = login.reply["session"]; }},
};

// Lets code that knows the seam, but not this controller, log the player out.
const SeamEntry logout{Seams::resetAllData, resetAllData};

void mapReply(const Value& reply, bool isRefresh) {
    // A refusal that came in a successful envelope has no record, and must not blank the state.
    if (!reply["player"].isMap()) return;
    // The argument is a temporary that ends with this call, so a step must copy what it wants to
    // keep and not hold a reference to it.
    LoginStep::runAll({reply, reply["player"], isRefresh});
}

} // namespace

void LoginCallback(const Value& reply) {
    mapReply(reply, false);
}

void RefreshDataCallback(const Value& reply) {
    mapReply(reply, true);
}

// Stops the timer indirectly: the timer's own `StateEntry` has player scope, and its reset renews
// the owner that the tick is tied to.
void resetAllData() {
    StateRegistry::resetPlayer();
}

// Keys that do not read as a number are dropped, and the result is in numeric order: keys "10",
// "2" and "x" give 2, then 10. If two keys read as the same number, the later entry wins.
std::map<Int, Value> ToArrayIndexNoSerial(const Value& map) {
    std::map<Int, Value> byNumber;
    for (const auto& [key, value] : map.entries()) {
        if (const auto number = key.optInt()) byNumber[*number] = value;
    }
    return byNumber;
}

} // namespace sortie::UserController
