#pragma once

#include "app/data/WarData.h"

/// What the campaign's screens work out before they draw. What draws or opens screens is in
/// view/Chapter/ChapterControllerViews.h.
namespace sortie::ChapterController {

/// A wave or an elite stage as it stands for the player today.
struct StageTerms {
    Int oilCost = 0;
    Int exp = 0, gold = 0; ///< Of one win, at the player's level.
    Int timesPerDay = 0, fightsLeft = 0;
    Int sweepCount = 0;
    Int resetsUsed = 0, resetsAllowed = 0;
    /// In diamonds; absent when no reset is left.
    std::optional<Int> resetPrice;
    bool isPassed = false;
};
StageTerms termsOf(const StageRecord& stage);

/// The drop goal {`chapterCode`, `dropId`, `curNum`, `needNum`} for the last plane fragment among a stage's drops.
/// An empty record when it drops none.
Value fragmentGoalOf(const StageRecord& stage);

/// The goods that wait in unclaimed chests, summed by code.
struct WaitingGifts {
    std::vector<Goods> pass, star;
};
/// Of one section, or else of all open ones.
WaitingGifts waitingGifts(std::optional<Int> sectionIndex);

/// The rows of the defeat screen.
enum class Suggestion { upgradePlanes = 1, strengthenEquipment, formation, handbook };
/// What would help the player's line-up most.
Suggestion checkItem();
/// The id of the plane in the first hangar slot.
std::optional<Int> leadPlaneId();

} // namespace sortie::ChapterController
