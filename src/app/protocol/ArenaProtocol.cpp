/*
 * Keeps the arena's state in step with its replies and tells the screens by notices. `GetInfo`
 * fills the main record in `ArenaData`, which later callbacks adjust in place, so they have to
 * allow for its not being there yet. Buying challenge times and collecting the reward each lock a
 * button, and both therefore push their notice from `reply` and from `refused`.
 */
#include "app/controller/ArenaController.h"
#include "app/controller/MailController.h"
#include "app/data/ArenaData.h"
#include "app/data/BuyQuickData.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

void GetInfoCallback(const Value& content) {
    // The two positions are copied from the record just parsed, so they agree with it after each
    // `GetInfo`.
    ArenaData.getInfoData = ArenaInfo::from(content);
    ArenaData.currentPos = ArenaData.getInfoData->currentPos;
    ArenaData.topPosition = ArenaData.getInfoData->topPosition;
}

void FightBeginCallback(const Value& content) {
    ArenaData.arenaRewardRan = content["arenaRewardRan"].toInt();
    // `gotExp` is a gain and is added, while `exploit` is a new total and replaces the old one.
    // With 100 exp, a `gotExp` of 20 makes 120; an `exploit` of 50 becomes 50 whatever was held
    // before.
    PlayerData.exp += content["gotExp"].toInt();
    PlayerData.exploit = content["exploit"].toInt(PlayerData.exploit);
    if (content["deleteId"]) MailController::deleteMailById(content["deleteId"]);
    Global::UIPushNotice(Notice::ARENA_FIGHT_BEGIN_SUCCESS);
}

Value GetRankListCallback(const Reply& reply) {
    // Just the list is replaced; whatever else `arenaGetRankListData` holds stays as it was.
    ArenaData.arenaGetRankListData.rankList = readRecords<ArenaFighter>(reply.content["rankList"]);
    return reply.chosen();
}

/// The buy button waits for an answer, whatever it is.
void resetSpyButton() {
    Global::UIPushNotice(Notice::BUY_SPY_RESET_BUTTON_STATE);
}

Value BuyChallengeTimesCallback(const Reply& reply) {
    BuyQuickData.buySpyTimes = reply.content["buyArenaFightTimes"].toInt(BuyQuickData.buySpyTimes);
    resetSpyButton();
    return reply.content;
}

Value RewardCallback(const Reply& reply) {
    // The record is empty until `GetInfo` has been answered, and then there is no count to clear.
    // Clearing it here spares another `GetInfo` after collecting.
    if (ArenaData.getInfoData) ArenaData.getInfoData->rewardNum = 0;
    Global::UIPushNotice(Notice::ARENA_REWARD_SUCCESS, reply.content);
    return reply.content;
}

/// The store's collect button is unlocked again by the same notice, and the income stays.
void RewardRefused(const Value& content) {
    Global::UIPushNotice(Notice::ARENA_REWARD_SUCCESS, content);
}

void GetCardOrbitRewardCallback(const Value& content) {
    ArenaController::setArenaCardOrbitUpdateItems(content["subItems"]);
    ArenaController::setArenaCardOrbitOtherItems(content["otherItems"]);
}

/// Every save tells the win screen, not only the one that a waiting callback would take: a player types faster than
/// the replies come.
void ProvocationPresetCallback(const Value& content) {
    // Stored before the notice, so that the win screen reads the new text when it refreshes.
    ArenaData.arenaMessage = content["arenaMessage"];
    Global::UIPushNotice(Notice::PROVOCATION_PRESET_REFRESH);
}

const MessageModule ArenaProtocol{
    "Arena",
    {
        {.method = "GetInfo", .reply = onSuccess(GetInfoCallback), .onlyReads = true},
        {.method = "FightBegin", .reply = onSuccess(FightBeginCallback)},
        {.method = "GetRankList", .request = onlyFields({"page"}), .reply = GetRankListCallback, .onlyReads = true},
        {.method = "PlayBack", .onlyReads = true},
        {.method = "StoreExchange", .handler = ArenaController::StoreExchangeCallback},
        {.method = "BuyChallengeTimes", .reply = BuyChallengeTimesCallback, .refused = resetSpyButton},
        {.method = "Reward", .reply = RewardCallback, .refused = RewardRefused},
        {.method = "GetCardOrbitReward", .reply = onSuccess(GetCardOrbitRewardCallback)},
        {.method = "ProvocationPreset", .reply = onSuccess(ProvocationPresetCallback)},
    }};

} // namespace
} // namespace sortie
