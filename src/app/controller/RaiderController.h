#pragma once

#include "app/data/Goods.h"
#include "app/db/Row.h"
#include "engine/scene/Color.h"

namespace sortie {

/// A part on the raid screen, with how many of each of its fragments the player holds.
struct RaidPart {
    Int code = 0;
    std::string name;
    std::string picture;
    Int grade = 0;
    Int type = 0;
    /// In the order of the part's row.
    std::vector<Goods> fragmentsList;

    bool isComplete() const;
};

/// The parts that the player can raid for, and the one that is selected.
struct RaidPartList {
    std::vector<RaidPart> equipList;
    Int curIndex = 0; ///< From 1; 0 while the list is empty.
    /// The selection has followed its part to another position. Whoever scrolls there clears it.
    bool isIndexChanged = false;

    /// Lists the parts anew from the bag. The raid screen's `param` may ask for a `type` or a `code`.
    void rebuild(const Value& param = {});
    /// Null while the list is empty.
    const RaidPart* selected() const;
    /// The position of the part that the tutorial teaches with.
    Int guideIndex() const;
};

/// The rules of raids for equipment fragments.
namespace RaiderController {

Color getColorByEquipGrade(Int grade);
/// Offers energy for `ROB_LACK_ENERGY`; any other code does nothing.
void showSpecialErrorTips(Int code);
/// How many raids one multi-raid offers.
Int getCanSweepTimes();
/// Takes one of each fragment out of the bag; the reply to a compose leaves that to the client.
void consumeFragments(const RaidPart& part);

} // namespace RaiderController
} // namespace sortie
