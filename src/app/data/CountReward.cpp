/*
 * Turns a reward table and the player's counts into rows marked claimable, open or claimed. The
 * ids that readClaimed extracts are the claimed set that list expects.
 */
#include "app/data/CountReward.h"

#include "app/db/Table.h"

#include <algorithm>

namespace sortie {

CountRewards CountRewards::list(const Table& table, Int wins, Int fights, const std::set<Int>& claimed) {
    CountRewards list;
    for (const Row row : table) {
        CountReward reward{row.id(), row["type"].toInt(), row["num"].toInt(), Goods::from(row["reward"])};
        const Int count = reward.type == CountReward::FOR_WINS     ? wins
                          : reward.type == CountReward::FOR_FIGHTS ? fights
                                                                   : 0;
        reward.isReceive = claimed.contains(reward.id);
        // A claimed row is never complete, so the two flags exclude each other. With 5 wins, an
        // unclaimed row asking for 5 wins is complete, one asking for 6 is not.
        reward.isComplete = !reward.isReceive && reward.num <= count;
        list.hasClaimable |= reward.isComplete;
        list.rows.push_back(reward);
    }
    // False sorts before true: claimable is (false, false), open (true, false), claimed (true,
    // true). Stability keeps the table's order within a group.
    std::ranges::stable_sort(list.rows, {},
                             [](const CountReward& reward) { return std::pair(!reward.isComplete, reward.isReceive); });
    return list;
}

std::set<Int> CountRewards::readClaimed(const Value& claimed) {
    std::set<Int> ids;
    // Only the keys count; the mark is not looked at.
    for (const auto& [id, mark] : claimed.entries()) ids.insert(id.toInt());
    return ids;
}

std::vector<CountReward> CountRewards::unclaimed() const {
    std::vector<CountReward> open = rows;
    std::erase_if(open, [](const CountReward& reward) { return reward.isReceive; });
    std::ranges::sort(open, {}, &CountReward::id);
    return open;
}

} // namespace sortie
