#pragma once

#include "app/battleX/Report.h"
#include "app/battleX/consts.h"
#include "app/db/Row.h"

/// Judges a finished fight from its report.
namespace sortie::battle::FightCodeHelper {

/// The round cap of a tower floor.
Int getOilFieldRound(const Row& floor);

/// The content of a result request with `isWin`, `rounds` and, for campaign stages, `star`. The content's `code` names
/// the stage. One that has `isWin` already is left as it is.
Value getBattleResult(consts::BATTLE_TYPE mode, Value content, const Report& report);
/// The verdict under a tower floor's win condition; the fight's own result when that is none that the client knows.
Int towerResult(Int winType, std::string_view winParam, const Report& report);

/// Why a replayed fight went as it did.
struct ResultReason {
    enum class Measure {
        mainPlane, ///< only one side's main plane was left
        percent,   ///< the share of hit points left, with two decimals
        hitPoints, ///< the hit points left
    };
    Measure measure;
    bool mainPlaneAlive;
    std::string player;
    std::string enemy;
};
/// Nothing when the sides are equal by every measure.
std::optional<ResultReason> getFightResultReason(const Report& report);

} // namespace sortie::battle::FightCodeHelper
