/*
 * Moves MiningWar replies into MiningWarData and adds the message id to the requests. Most table
 * entries are built by message, which ties a method name to an optional store function. Fights and
 * purchases update single counters through take, while lists, the accepted call and the claimed
 * rewards are replaced whole.
 */
#include "app/controller/MiningWarController.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

// The content is const, so the id is set on a temporary copy, and the caller's own fields go out
// beside it.
Value withMessageId(const Value& content, Int messageId) {
    return Value(content).set("messageId", messageId);
}

// With no store function the reply stays null, and onSuccess is never given a null pointer. So
// ForHelp gets no reply callback, while Fight gets onSuccess(storeFight). The handler and
// onlyReads keep their defaults.
MessageOperations message(std::string_view method, void (*store)(const Value& content) = nullptr) {
    return {.method = method, .request = withMessageId, .reply = store ? onSuccess(store) : nullptr};
}

void storeFight(const Value& content) {
    // The points and their time are nested under miningWarData, while the two fight counters below
    // sit at the top of the reply.
    take(MiningWarData.AP, content["miningWarData"]["AP"]);
    take(MiningWarData.lastAPTime, content["miningWarData"]["lastAPTime"]);
    take(MiningWarData.miningWarFightTimes, content["miningWarFightTimes"]);
    take(MiningWarData.miningWarFightWinTimes, content["miningWarFightWinTimes"]);
    // A stored fight puts the buff back to its default, until a SetFightBuff reply stores another.
    MiningWarData.fightBuff = {};
}

void storePurchase(const Value& content) {
    // Each dotted name is passed as one key, unlike the two-step lookup in storeFight.
    take(MiningWarData.AP, content["player.miningWar.AP"]);
    take(MiningWarData.aVP, content["player.miningWar.aVP"]);
    take(MiningWarData.dVP, content["player.miningWar.dVP"]);
    take(MiningWarData.lastATime, content["player.miningWar.lastATime"]);
    take(MiningWarData.lastDTime, content["player.miningWar.lastDTime"]);
    take(MiningWarData.lastAPTime, content["player.miningWar.lastAPTime"]);
}

void storeBuff(const Value& content) {
    MiningWarData.fightBuff = FightBuff::from(content["fightBuff"]);
}

void storeDefaultTarget(const Value& content) {
    MiningWarData.setDefaultTarget(content["default"]);
}

void storeFightLog(const Value& content) {
    MiningWarData.revengeList = readRecords<MiningWarFight>(content["revengeList"]);
}

void storeAttacks(const Value& content) {
    MiningWarData.enemyList = readRecords<MiningWarAttack>(content["enemyList"]);
}

// Holds the one attack taken on through ReceiveEnemy, apart from the list that GetEnemyList fills.
void storeAcceptedCall(const Value& content) {
    MiningWarData.enemy = MiningWarAttack::from(content["enemy"]);
}

void storeClaimed(const Value& content) {
    MiningWarData.miningWarRewardList = CountRewards::readClaimed(content["miningWarRewardList"]);
}

// GetInfo and Refresh are written out because they use onlyMessageId, where message would send the
// caller's fields too.
const MessageModule MiningWarProtocol{"MiningWar",
                                      {
                                          {.method = "GetInfo",
                                           .request = onlyMessageId,
                                           .handler = MiningWarController::GetInfoCallback,
                                           .onlyReads = true},
                                          {.method = "Refresh", .request = onlyMessageId},
                                          message("GetUserInfo"),
                                          message("GetResource"),
                                          message("ProtectResource"),
                                          message("Fight", storeFight),
                                          message("ExitRob"),
                                          message("Crossbuy", storePurchase),
                                          message("SetFightBuff", storeBuff),
                                          message("SetDefaultRevenge", storeDefaultTarget),
                                          message("GetRevengeList", storeFightLog),
                                          message("GetEnemyList", storeAttacks),
                                          message("ForHelp"),
                                          message("ReceiveEnemy", storeAcceptedCall),
                                          message("GetReward", storeClaimed),
                                      }};

} // namespace
} // namespace sortie
