#pragma once

#include "app/data/Goods.h"
#include "app/data/PlayerBrief.h"

#include <optional>
#include <set>

// Names in these records are decoded already.
namespace sortie {

/// Who drove off the last attack on a base.
struct BaseHelper {
    std::string uid;
    std::string name;
    Int diamond = 0; ///< What they earned.
    Value process;   ///< The report of that fight.
};

/// The state of one base.
struct BaseRecord {
    bool isOpen = false; ///< Its garrison is beaten.
    bool isCruising = false;
    bool isAttacked = false;
    Int cruiseEndTime = 0; ///< 0 while it is idle.
    Int cruiseType = 0;    ///< The patrol's length, 1 to 3; 0 for none.
    Int battlePlane = 0;   ///< The id of the plane posted here; 0 for none.
    Int assistTime = 0;
    /// Present, even if empty, while a finished patrol waits to be collected.
    std::optional<std::vector<Goods>> rewards;
    std::optional<BaseHelper> helperInfo;

    static BaseRecord from(const Value& record);
};
/// By base code.
using Bases = std::map<Int, BaseRecord>;

/// The plane and the length that are chosen for a base's next patrol.
struct PatrolPlan {
    Int battlePlane = 0;
    Int cruiseType = 0;

    static PatrolPlan from(const Value& record);
};

/// The place at a player's base where a friend's plane may stand.
struct Tarmac {
    Int planeCode = 0;       ///< 0 when it is empty.
    bool isCruising = false; ///< Also while the cruise waits to be collected.
    Int cruiseEndTime = 0;
    std::string fid; ///< Whose plane it is.
    std::string name;

    static Tarmac from(const Value& record);
    /// The record as the server writes it, name encoded.
    Value toValue() const;
};

/// Somebody whose bases can be visited: a friend, or the player.
struct BaseOwner : PlayerBrief {
    Int milRank = 0;
    bool isAttacked = false;
    bool canAssist = false;
    Value tarmacPlane;
    bool isTarmacCruiseEnd = false;
    bool isTarmacEmpty = false;
    Tarmac militaryBaseTarmac;

    /// Reads a friend row, whose keys all start with "player.".
    static BaseOwner from(const Value& row);
};

/// The player's military bases, and those of the owner on show.
struct MilitaryBaseState {
    static constexpr Int MAX_BASE = 6;
    static constexpr Int MAX_ASSIST_TIMES = 5; ///< For each friend.
    static constexpr Int MAX_DIAMOND = 50;     ///< From help fights, in a day.
    static constexpr Int TARMAC_MAX_NUM = 2;

    // The player's own
    Bases selfMilitaryBases;
    std::set<Int> battlePlanes; ///< The planes posted in them.
    Tarmac militaryBaseTarmac;
    std::vector<Int> militaryBaseTarmacPlanes; ///< The planes that stand at friends' bases.
    std::map<std::string, Int> militaryBaseAssistTimes;
    Int helpSelfTimes = 0;
    std::optional<Int> gotDiamond; ///< The diamonds earned today; absent until the server names them.

    // The owner on show, who may be the player
    Bases militaryBases;
    std::map<Int, PatrolPlan> militaryBasesPatrol;
    Int highestInstanceCode = 0;
    /// The lengths that the player has chosen for the own bases' next patrols and not sent yet, by base code. The
    /// server never hears of them, so the plans that a fetch of the bases brings would lose them.
    std::map<Int, Int> unsentLengths;

    std::vector<BaseOwner> friends;
};
extern MilitaryBaseState MilitaryBaseData;

} // namespace sortie
