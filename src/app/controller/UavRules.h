#pragma once

#include "app/controller/GrowthRules.h"
#include "app/data/Codes.h"

/// What a UAV's growth costs and brings, and what it hands to its carrier. These rules read tables only.
namespace sortie::UavRules {

inline constexpr Int MAX_RESEARCH_LEVEL = 16;
/// Smallest first.
inline constexpr std::array RESEARCH_MODULES{CNSM_CODE::UAV_RESEARCH_S, CNSM_CODE::UAV_RESEARCH_M,
                                             CNSM_CODE::UAV_RESEARCH_L};
/// The experience from the research level below to this one; 1 where the table names none.
Int researchExpToReach(Int level);

/// The cost row of the next reform; no row at the cap.
Row nextReform(const Plane& uav);
std::vector<Goods> getMaterialList(Row cost);

/// The attributes that it would have as the UAV of another code, with its research.
GrowthRules::Attributes attributesAs(const Plane& uav, Int code);

/// Attack, hit points, physical defence, energy defence and damage bonus, in that order.
using Shares = std::array<Int, 5>;
/// The percentages that a conversion text names for a class of carrier.
std::optional<Shares> formatConversion(const std::string& conversion, Int planeClass);
/// What a UAV hands to a carrier of that class: nothing where its row does not name the class.
Shares sharesOf(const Plane& uav, Int planeClass);

} // namespace sortie::UavRules
