#pragma once

#include "app/data/MilitaryBaseData.h"
#include "app/db/Row.h"

namespace sortie {

/// The terms of a patrol of one length.
struct PatrolTerms {
    Int energy = 0;
    Int lastTime = 0; ///< Seconds.
    Int maxAssistTime = 0;
    Int dropFragMin = 0; ///< Fragments of the posted plane.
    Int dropFragMax = 0;
};

/// A base of the owner on show, together with its row of the table.
struct BaseEntry : BaseRecord {
    Int id = 0;
    Int level = 0;
    Int instanceWaveCode = 0; ///< The campaign stage that unlocks it.
    std::string name;
    std::string describe;
    std::vector<PatrolTerms> patrols;
    std::vector<Int> monsters; ///< The garrison, without the empty places.
    std::vector<Goods> openAward;
    std::vector<Goods> dropGoods;

    /// All 0 for a type that there is not, such as the 0 of an idle base.
    PatrolTerms termsOf(Int type) const;
};

/// The rules over the military bases.
namespace MilitaryBaseController {

/// The planes posted in the player's own bases.
std::set<Int> getMilitaryBattlePlanes();
BaseEntry getBaseEntry(Int code);
/// The player's level, and a campaign that has come this far, are enough for the base.
bool isBaseReached(Int code, Int highestInstanceCode);
/// The player, and then the friends.
std::vector<BaseOwner> formatMilitaryBaseData();
bool isRewardsExist();
bool isBaseAttacked(const Bases& bases);
/// The base's picture on the map; empty for an unknown code.
std::string getBaseMap(Int code);
/// The row of the highest base that a campaign stage unlocks; that of the first below them all.
Row getCurrentMapBaseInfo(Int stageCode);

/// The base can be opened, or is open and idle.
bool checkMilitaryBaseMainHint(Int code);
bool checkHomeMilitaryBaseMainHint();

/// The plane and length chosen for a base's next patrol; none chosen for a base without a plan.
const PatrolPlan& patrolPlanOf(Int code);
/// Chooses a length of patrol for the base, or none if it was the one chosen.
void togglePatrolLength(Int code, Int type);
/// Puts the lengths chosen and not sent back into the own bases' plans that a reply has just replaced, on the bases
/// still waiting for a patrol; a base that patrols or holds rewards has no more use for its choice.
void keepUnsentLengths();

/// A plane can still help at the player's own base today; a friend's base takes help at any time.
bool canHelpOwnBase();

} // namespace MilitaryBaseController
} // namespace sortie
