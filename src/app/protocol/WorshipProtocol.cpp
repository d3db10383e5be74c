/*
 * Loads and sorts the worship ranking, keeps the player's income and count up to date, and narrows
 * what the commands send and return. GetRank fills the list, and the other commands leave it
 * alone.
 */
#include "app/controller/SortController.h"
#include "app/data/ArenaData.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

Value GetRankCallback(const Reply& reply) {
    PlayerData.WorshipIncome = reply.content["WorshipIncome"].toInt();
    WorshipData.rankList = readRecords<WorshipTarget>(reply.content["rankList"]);
    // Sorts the stored list, so it has to follow the assignment above. The lambda shows the sort
    // rule a value with just the `tid` of a target.
    Sort::by(WorshipData.rankList, SortController::worshipSortList, [](const WorshipTarget& target) {
        return Value{{"tid", target.tid}};
    });
    return reply.chosen({"rankList"});
}

Value WorshipCallback(const Reply& reply) {
    // The reply names this count `guildWorshipTimes`; without it the old count is kept.
    PlayerData.WorshipTimes = reply.content["guildWorshipTimes"].toInt(PlayerData.WorshipTimes);
    return reply.content;
}

Value WorshipRewardCallback(const Reply& reply) {
    return reply.chosen({"gold", "guildWorshipIncome"});
}

// Builds the request afresh, so nothing but the message id and the motto is taken from the caller.
Value WorshipMotto(const Value& content, Int messageId) {
    return {{"messageId", messageId}, {"motto", content["motto"]}};
}

Value WorshipMottoCallback(const Reply& reply) {
    return reply.chosen();
}

const MessageModule WorshipProtocol{
    "Worship",
    {
        {.method = "GetRank", .reply = GetRankCallback, .onlyReads = true},
        {.method = "Worship", .request = onlyFields({"fid", "type"}), .reply = WorshipCallback},
        {.method = "WorshipReward", .request = onlyMessageId, .reply = WorshipRewardCallback},
        {.method = "WorshipMotto", .request = WorshipMotto, .reply = WorshipMottoCallback},
    }};

} // namespace
} // namespace sortie
