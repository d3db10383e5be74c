/*
 * Defines the shared tournament state, takes the player's guess from login, and reads slots,
 * finalists and the record holder from server records. `initGroupData` builds a grid whose slots
 * know their own group and index, both counted from 1, and `findSlot` uses the same numbering to
 * reach a slot in the state.
 */
#include "app/data/CompeteStageData.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Json.h"

namespace sortie {

CompeteStageState CompeteStageData;

namespace {

void mapGuess(const LoginReply& login) {
    CompeteStageData.guessId = login.player["tourGuessId"].toInt();
    CompeteStageData.isGuessed = isFlagSet(login.player["isGuessed"]);
}

const StateEntry entry{"CompeteStageData", CompeteStageData};
const LoginStep step{LoginOrder::tournamentGuesses, mapGuess};

} // namespace

TournamentSlot TournamentSlot::from(const Value& record) {
    return {
        .groupId = record["groupId"].toInt(), .index = record["index"].toInt(), .holder = PlayerBrief::from(record)};
}

TournamentFinalist TournamentFinalist::from(const Value& record) {
    std::vector<Log> logs;
    // Each log is JSON text of its own inside the record. One that decodes to a false value is
    // skipped, and the others keep their order.
    for (const Value& text : record["player.tournamentLogs"])
        if (const Value log = Json::decode(text.text())) logs.push_back({log["uid"].toText(), log["process"]});
    return {.player = PlayerBrief::from(record),
            .place = record["place"].toInt(),
            .rank = record["rank"].toInt(),
            .tournamentLogs = std::move(logs)};
}

std::optional<TournamentRecordHolder> TournamentRecordHolder::from(const Value& record) {
    // An empty record gives no holder at all, rather than a holder with zero counts.
    if (record.empty()) return std::nullopt;
    return TournamentRecordHolder{.player = PlayerBrief::from(record),
                                  .tourWinningStreak = record["player.tourWinningStreak"].toInt(),
                                  .tourChampionTimes = record["player.tourChampionTimes"].toInt(),
                                  .tourStreakRecord = record["player.tourStreakRecord"].toInt()};
}

CompeteStageState::Groups CompeteStageState::initGroupData() {
    Groups groups;
    // Both loops bind by reference, so the numbers land in `groups` itself. The index starts again
    // at 1 in each group, giving (1, 1), (1, 2) and so on, then (2, 1).
    for (Int groupId = 1; Group & group : groups) {
        for (Int index = 1; TournamentSlot & slot : group) {
            slot.groupId = groupId;
            slot.index = index++;
        }
        ++groupId;
    }
    return groups;
}

TournamentSlot* CompeteStageState::findSlot(Int groupId, Int index) {
    // The check must come before the subtraction below, where an id of 0 would wrap to a huge
    // unsigned offset. Group 1, index 2 leads to `groupInfo[0][1]`.
    if (groupId < 1 || groupId > GROUP_COUNT || index < 1 || index > GROUP_SIZE) return nullptr;
    return &groupInfo[static_cast<std::size_t>(groupId - 1)][static_cast<std::size_t>(index - 1)];
}

} // namespace sortie
