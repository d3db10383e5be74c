/*
 * Stores the tournament's players, the player's own fights, the record holders and the guess in
 * `CompeteStageData`. Fights are left to `CompeteStageController`, and `Info` uses both: the list
 * is stored here, and the controller's callback is its handler.
 */
#include "app/controller/CompeteStageController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

void InfoCallback(const Value& content) {
    CompeteStageData.competeLogs = readRecords<TournamentFinalist>(content["players"]);
}

void HistoryCallback(const Value& content) {
    // The logs are sorted first and then parsed, so `myLogs` already has the order in which the
    // history is shown. `listOf` turns the sorted result back into a `Value`, which `readRecords`
    // takes.
    CompeteStageData.myLogs =
        readRecords<FightRecord>(Value::listOf(SortController::competeStageHistorySortTable(content["myLogs"])));
}

Value RankCallback(const Reply& reply) {
    CompeteStageData.winningStreakPlayer = TournamentRecordHolder::from(reply.content["winningStreakPlayer"]);
    CompeteStageData.championTimesPlayer = TournamentRecordHolder::from(reply.content["championTimesPlayer"]);
    CompeteStageData.championPlayer = TournamentRecordHolder::from(reply.content["championPlayer"]);
    return reply.content;
}

Value GuessCallback(const Reply& reply) {
    // Both fields are overwritten by each reply; without a `guessId` the stored id becomes 0.
    CompeteStageData.guessId = reply.content["guessId"].toInt();
    CompeteStageData.isGuessed = isFlagSet(reply.content["isGuessed"]);
    return reply.content;
}

const MessageModule CompeteStageProtocol{
    "CompeteStage",
    {
        {.method = "Fight", .handler = CompeteStageController::FightCallback},
        {.method = "ViewFighter", .onlyReads = true},
        {.method = "Info",
         .reply = onSuccess(InfoCallback),
         .handler = CompeteStageController::InfoCallback,
         .onlyReads = true},
        {.method = "History", .reply = onSuccess(HistoryCallback), .onlyReads = true},
        {.method = "Rank", .reply = RankCallback, .onlyReads = true},
        {.method = "Guess", .reply = GuessCallback},
    }};

} // namespace
} // namespace sortie
