/*
 * Fills the supply war's state from the login reply and enters three of its numbers as currencies.
 * The login step leaves the standing and the fighters on offer untouched.
 */
#include "app/data/MunitionData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

MunitionState MunitionData;

namespace {

void mapMunitions(const LoginReply& login) {
    MunitionData.munitionCamp = login.player["munitionCamp"].toInt();
    MunitionData.munitionCoin = login.player["munitionCoin"].toInt();
    MunitionData.munitionFightTimes = login.player["munitionFightTimes"].toInt();
    MunitionData.munitionRefreshTimes = login.player["munitionRefreshTimes"].toInt();
    MunitionData.munitionRewardList = CountRewards::readClaimed(login.player["munitionRewardList"]);
}

const StateEntry entry{"MunitionData", MunitionData};
const LoginStep step{LoginOrder::munitions, mapMunitions};
// The holders use `MunitionData`, which therefore has to be defined above them: objects in one
// source file are initialised in the order of their definitions.
const CurrencyHolder coins{"munitionCoin", MunitionData.munitionCoin};
const CurrencyHolder fights{"munitionFightTimes", MunitionData.munitionFightTimes};
const CurrencyHolder refreshes{"munitionRefreshTimes", MunitionData.munitionRefreshTimes};

} // namespace

// The result is kept as the number that was sent: 1 for won, -1 for lost, 0 for not fought.
MunitionFighter MunitionFighter::from(const Value& record) {
    return {PlayerBrief::from(record), record["isFighted"].toInt()};
}

MunitionInfo MunitionInfo::from(const Value& record) {
    return {record["score"].toInt(), record["streakCurr"].toInt(), record["winTimes"].toInt(),
            record["warTimes"].toInt()};
}

} // namespace sortie
