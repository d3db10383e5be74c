#pragma once

#include "engine/core/Int.h"

#include <string>

/// Checks the growth that a stage demands of the formation (its `limitType` and `limitNum`), and says what is missing.
namespace sortie::WarLimitController {

enum Kind : Int {
    PLANE_LV = 1,
    PLANE_REFORM,
    PLANE_RESEARCH,
    PLANE_STAR, ///< Ten times the stars, plus the sub-stars.
    EQUIP_LV,
    EQUIP_REFORM,
    FITTING_QUALITY,
    FITTING_LV,
    FITTING_REFORM,
    RUNE_QUALITY,
    RUNE_LV,
    SOLDIERRANK, ///< Medals activated.
    HONOR,       ///< The military rank.
};

/// True when the player falls short. An unknown kind, or the value 0, demands nothing.
bool isLimit(Int kind, Int value);
/// If the player falls short, has the adjutant say so.
void checkDialogue(Int kind, Int value);
std::string getContent(Int kind, Int value);
std::string getTypeText(Int kind);
std::string getNumText(Int kind, Int value);

} // namespace sortie::WarLimitController
