#pragma once

#include "app/data/Goods.h"

namespace sortie {

/// What the sweep screen shows of one fight.
struct SweepResult {
    std::string title;
    std::string exp, gold;
    std::vector<Goods> items;
    /// A spy-tower row has an outcome and a score in place of experience and gold, and no caption or icon for them.
    bool isSpyStage = false;
};

/// Reads the first of `giftList`, `robResultList`, `rewardList` and `spyScoreList` that the record holds.
std::vector<SweepResult> readSweepResults(const Value& param);
/// The fragment that a multi-raid was after, if it is among the goods gained.
std::optional<Goods> raidedFragment(const Value& param);

} // namespace sortie
