#pragma once

#include "app/data/PlaneData.h"
#include "app/db/Row.h"

/// The wording that the hangar's screens share. A `unitRow` is a row of the plane table or of the UAV table.
namespace sortie::PlaneTexts {

std::string attackName(Row unitRow);
/// The attack that counts for the unit's class.
Int attackOf(const Plane& unit, Row unitRow);
/// The path of the large picture.
std::string portrait(Row unitRow);

/// Hundredths of a per cent: 250 reads "2.5％", or "2％" when whole.
std::string percent(Int hundredths);
std::string wholePercent(Int hundredths);

/// What a row of the plane-reform table grants; the first attribute where it raises several.
std::string reformBonus(Row reform);
/// What each reform level of a plane or UAV grants, from level 1.
std::vector<std::string> reformBonuses(Int planeCode);
std::vector<std::string> uavReformBonuses(Int uavCode);

/// The other members of a fetter, each in brackets and, if wanted, in the markup colour of its grade.
std::string fetterPartners(Row fetter, Int ownCode, bool coloured = false);
/// It starts with a blank.
std::string fetterBonus(Row fetter);

/// The rows of a unit's first three skills; a false row for an id that has none.
Rows skillsOf(Row unitRow);

} // namespace sortie::PlaneTexts
