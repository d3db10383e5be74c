/*
 * Sorts the cross-server arena's ladders, rewards and finalists by group, and works out each
 * group's knockout bracket from the finalists' starting slots and placings. The fights themselves
 * are not replayed: formatFinalData lets each ranked finalist climb as far as the placing allows.
 * formatGuessList stores the brackets in finalList, which getProcessCode reads, so it has to run
 * before a replay code can be found.
 */
#include "app/data/ArenaWorldWarData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"

#include <algorithm>
#include <array>

namespace sortie {

ArenaWorldWarState ArenaWorldWarData;

namespace {

using State = ArenaWorldWarState;

/// The feeders of slots 17 to 31.
constexpr std::array<std::pair<Int, Int>, State::CHAMPION_SLOT - State::STARTING_SLOTS> feeders{{
    {1, 9},
    {3, 11},
    {5, 13},
    {7, 15},
    {2, 10},
    {4, 12},
    {6, 14},
    {8, 16}, // the first round
    {17, 21},
    {19, 23},
    {18, 22},
    {20, 24}, // quarter-finals
    {25, 27},
    {26, 28}, // semi-finals
    {29, 30}, // the final
}};

/// Only the champion may stand in slot 31, nobody worse than second in slot 30, and so on down.
Int worstRankAllowed(Int slot) {
    // With 31 as the champion's slot this is 32 - slot: 15 for slot 17, 7 for slot 25, 3 for slot
    // 29 and 1 for slot 31.
    return State::CHAMPION_SLOT + 1 - slot;
}

// Searches the feeders backwards, from a slot to the one its winner moves to: 9 gives 17, and 17
// gives 25. Slot 31 feeds nothing, which ends a climb.
std::optional<Int> nextSlot(Int slot) {
    for (Int upper = State::STARTING_SLOTS + 1; upper <= State::CHAMPION_SLOT; ++upper) {
        // The dereference is sound because the loop stays within 17 to 31, where feedersOf has an
        // answer.
        const auto [first, second] = *State::feedersOf(upper);
        if (slot == first || slot == second) return upper;
    }
    return std::nullopt;
}

// Takes the finalist by value, since pos is rewritten at every step and the caller's list must
// keep the starting slot. From slot 1, rank 1 climbs through 17, 25, 29 and 31; rank 2 from slot 5
// goes through 19, 26 and 30 and stops, as 31 admits rank 1 alone.
void climb(State::Bracket& bracket, WorldWarFinalist finalist) {
    // Without a placing the knockout result is unknown, so the finalist stays in the starting
    // slot.
    if (!finalist.rank) return;
    while (const std::optional<Int> slot = nextSlot(finalist.pos)) {
        const auto holder = bracket.find(*slot);
        // An empty slot asks for a good enough placing, a taken one for a strictly better placing
        // than its holder's. A better finalist who comes later thus replaces a weaker one all
        // along the shared path.
        const bool enters =
            holder == bracket.end() ? *finalist.rank <= worstRankAllowed(*slot) : finalist.rank < holder->second.rank;
        if (!enters) return;
        finalist.pos = *slot;
        bracket[*slot] = finalist;
    }
}

// Each group from 1 to 4 gets a list, even an empty one, and entries of another group are dropped.
// Within a list the order of the input is kept.
template <class Entry>
State::ByGroup<Entry> splitByGroup(const std::vector<Entry>& entries) {
    State::ByGroup<Entry> groups;
    for (Int group = 1; group <= State::GROUP_COUNT; ++group)
        std::ranges::copy_if(entries, std::back_inserter(groups[group]),
                             [group](const Entry& entry) { return entry.group == group; });
    return groups;
}

void mapCoins(const LoginReply& login) {
    if (!login.isRefresh) ArenaWorldWarData.arenaWorldWarCoin = login.player["arenaWorldWarCoin"].toInt();
}

const StateEntry entry{"ArenaWorldWarData", ArenaWorldWarData};
const CurrencyHolder coins{"arenaWorldWarCoin", ArenaWorldWarData.arenaWorldWarCoin};
const LoginStep step{LoginOrder::modeCoins, mapCoins};

} // namespace

WorldWarEnemy WorldWarEnemy::from(const Value& record) {
    return {.player = PlayerBrief::from(record), .score = record["score"].toInt()};
}

WorldWarFinalist WorldWarFinalist::from(const Value& record) {
    return {.player = PlayerBrief::from(record),
            .group = record["group"].toInt(),
            .pos = record["pos"].toInt(),
            .rank = record["rank"].optInt(),
            .report = record["report"]};
}

WorldWarRank WorldWarRank::from(const Value& record) {
    PlayerBrief userInfo = PlayerBrief::from(record["userInfo"]);
    // The uid beside userInfo takes precedence; the one inside it is kept when the outer one is
    // missing.
    userInfo.uid = record["uid"].toText(userInfo.uid);
    return {.userInfo = std::move(userInfo),
            .group = record["group"].toInt(),
            .score = record["score"].toInt(),
            .time = record["time"].toInt()};
}

std::optional<std::pair<Int, Int>> State::feedersOf(Int slot) {
    if (slot <= STARTING_SLOTS || slot > CHAMPION_SLOT) return std::nullopt;
    // The table begins with slot 17, so slot 17 reads index 0 and slot 31 index 14. The range
    // check above keeps the index inside it.
    return feeders[static_cast<std::size_t>(slot - STARTING_SLOTS - 1)];
}

State::Bracket State::formatFinalData(const std::vector<WorldWarFinalist>& finalists) {
    Bracket bracket;
    // Lower slots climb first, so that they keep a slot against an equal rank.
    for (Int slot = 1; slot < CHAMPION_SLOT; ++slot)
        for (const WorldWarFinalist& finalist : finalists)
            if (finalist.pos == slot) climb(bracket, finalist);
    // Written last, so that the slot the server gave a finalist wins over anyone who climbed into
    // it. This pass also fills the starting slots, including those of finalists without a placing.
    for (const WorldWarFinalist& finalist : finalists)
        if (finalist.pos >= 1 && finalist.pos <= CHAMPION_SLOT) bracket[finalist.pos] = finalist;
    return bracket;
}

State::ByGroup<WorldWarRank> State::formatRankListData(const std::vector<WorldWarRank>& ranks) {
    ByGroup<WorldWarRank> ladders = splitByGroup(ranks);
    for (auto& [number, ladder] : ladders) formatRankData(ladder);
    return ladders;
}

void State::formatRankData(std::vector<WorldWarRank>& ranks) {
    // Compares score first and time second, both descending. Being stable, the sort leaves entries
    // equal in both in the order they came.
    std::ranges::stable_sort(ranks, std::greater{},
                             [](const WorldWarRank& rank) { return std::pair(rank.score, rank.time); });
}

State::ByGroup<WorldWarRewardBand> State::formatRewardData() {
    ByGroup<WorldWarRewardBand> bands;
    for (const Row row : SQL::getArenaWorldWarReward())
        bands[row["group"].toInt()].push_back({row.id(), row["name"].toText(), Goods::parseList(row["reward"])});
    return bands;
}

State::ByGroup<WorldWarFinalist> State::formatGuessList(const std::vector<WorldWarFinalist>& finalists) {
    ByGroup<WorldWarFinalist> groups = splitByGroup(finalists);
    // splitByGroup yields all four groups, so the bracket of a group that has no finalists now is
    // replaced by an empty one and no old bracket lingers.
    for (const auto& [number, members] : groups) finalList[number] = formatFinalData(members);
    return groups;
}

Value State::getProcessCode(Int bracketGroup, Int slot) const {
    const auto found = finalList.find(bracketGroup);
    const auto sides = feedersOf(slot);
    if (found == finalList.end() || !sides) return {};
    const Bracket& bracket = found->second;
    // An unfilled slot means that the fight is not decided yet, and a missing side that there was
    // no fight to replay.
    if (!bracket.contains(slot) || !bracket.contains(sides->first) || !bracket.contains(sides->second)) return {};

    const WorldWarFinalist& first = bracket.at(sides->first);
    const WorldWarFinalist& second = bracket.at(sides->second);
    const auto placing = [](const WorldWarFinalist& finalist) { return finalist.rank.value_or(STARTING_SLOTS); };
    // The code is stored with the loser, who has the larger placing. For slot 29, fed by 25 and
    // 27, placings 3 and 1 pick the report from slot 25. A missing placing counts as 16.
    return placing(first) > placing(second) ? first.report : second.report;
}

std::optional<std::string> State::getMyGuess(Int bracketGroup) const {
    return myGussInfo["guess" + std::to_string(bracketGroup)].optText();
}

const std::vector<WorldWarRewardBand>& State::getRewardByGroup(Int rewardGroup) {
    if (rewardData.empty()) rewardData = formatRewardData();
    // The index operator adds an empty list for a group without rewards, so the reference is valid
    // for any number. It points into rewardData and lasts until that map is replaced or cleared.
    return rewardData[rewardGroup];
}

} // namespace sortie
