/*
 * Turns the records of the mining war into typed values, and works out its configuration numbers
 * and its list of count rewards. Login brings only the claimed rows and the two fight counts,
 * which `getMiningWarRewardList` later joins with the reward table. Attacks and log lines are both
 * read by `MiningWarClash::from` first and then add fields of their own.
 */
#include "app/data/MiningWarData.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

MiningWarState MiningWarData;

namespace {

void mapMiningWar(const LoginReply& login) {
    MiningWarData.miningWarRewardList = CountRewards::readClaimed(login.player["miningWarRewardList"]);
    MiningWarData.miningWarFightTimes = login.player["miningWarFightTimes"].toInt();
    MiningWarData.miningWarFightWinTimes = login.player["miningWarFightWinTimes"].toInt();
}

const StateEntry entry{"MiningWarData", MiningWarData};
// Has the same place in the login order as the step that reads the mines. The two write to
// different states, so either may run first.
const LoginStep step{LoginOrder::mines, mapMiningWar};

} // namespace

// The values are matched to the fields by position. Four of them are plain numbers, so a swapped
// pair would still compile and, for example, show gold as oil.
RobbedStore RobbedStore::from(const Value& record) {
    return {record["uid"].toText(), record["score"].toInt(), record["gold"].toInt(), record["oil"].toInt(),
            record["spy"].toInt()};
}

Int RobbedStore::amountOf(Int kind) const {
    switch (kind) {
    case MiningState::GOLD_MINE_TYPE: return gold;
    case MiningState::OIL_MINE_TYPE: return oil;
    case MiningState::SPY_MINE_TYPE: return spy;
    default: return 0;
    }
}

MiningWarTarget MiningWarTarget::from(const Value& record) {
    return {.uid = record["player.uid"].toText(),
            .name = record["player.name"].toText(),
            .miningData = Mines::from(record["player.miningData"]),
            .dVP = record["player.miningWar.dVP"].toInt(),
            .lastDTime = record["player.miningWar.lastDTime"].toInt(),
            .protectTime = record["player.miningWar.protectTime"].toInt(),
            .miningWarExData = RobbedStore::from(record["miningWarExData"]),
            .defaultTime = record["defaultTime"].toInt()};
}

MiningWarClash MiningWarClash::from(const Value& record) {
    MiningWarClash clash{.attacker = record["attacker"].toText(),
                         .defender = record["defender"].toText(),
                         .attackerSid = record["attackerSid"].toInt(),
                         .fightTime = record["fightTime"].toInt(),
                         .fightResult = record["fightResult"].toInt(),
                         .opponent = PlayerBrief::from(record)};
    // Left absent when nothing was robbed, so that this can be told apart from goods with an
    // amount of 0.
    if (!record["getItem"].empty()) clash.getItem = Goods::from(record["getItem"]);
    return clash;
}

MiningWarAttack MiningWarAttack::from(const Value& record) {
    MiningWarAttack attack{MiningWarClash::from(record)};
    attack.isDefault = isFlagSet(record["isDefault"]);
    attack.isForHelp = isFlagSet(record["isForHelp"]);
    attack.receiver = record["receiver"].toText();
    attack.protectType = record["protectType"].toInt();
    // Stays optional, so a time that was not sent is not mistaken for time 0.
    attack.lastRTime = record["lastRTime"].optInt();
    attack.miningData = Mines::from(record["miningData"]);
    return attack;
}

MiningWarFight MiningWarFight::from(const Value& record) {
    return {MiningWarClash::from(record), record["defenderSid"].toInt(), isFlagSet(record["isHelp"]),
            record["attackerScoreChange"].toInt(), record["defenderScoreChange"].toInt()};
}

FightBuff FightBuff::from(const Value& record) {
    return {record["buffType"].toInt(), record["buffValue"].toInt()};
}

// The server's number comes first, even when it is 0, because the test asks whether there is a
// number and not how large it is. Only without one is the table searched, and a key that is in
// neither gives 0.
double MiningWarState::config(std::string_view key) const {
    if (const auto number = configData[key].optDouble()) return *number;
    const Rows rows = SQL::getMiningWar().getArrDataByField("key", key);
    return rows.empty() ? 0 : rows.front()["value"].toDouble();
}

// The old target goes first, so an empty record leaves none behind.
void MiningWarState::setDefaultTarget(const Value& record) {
    defaultTarget.reset();
    if (!record.empty()) defaultTarget = MiningWarTarget::from(record);
}

// Wins are passed before fights. Both are plain numbers, so the compiler would not notice an
// exchange.
CountRewards MiningWarState::getMiningWarRewardList() const {
    return CountRewards::list(SQL::getMiningWarReward(), miningWarFightWinTimes, miningWarFightTimes,
                              miningWarRewardList);
}

} // namespace sortie
