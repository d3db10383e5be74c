#pragma once

#include "app/data/FormationData.h"

namespace sortie {

/// Given the payload of "PLANE_PLACE_SUCCESS", celebrates the joint attack that the placed plane completes, or else the
/// fetters. The formation's cells must be up to date. Several screens may call it for one notice: one popup opens.
void announcePlacement(const Value& placement);

/// The fetters alone, if the cell's plane opens any.
void announceFetters(const FormationCell& cell, bool isHelper);

} // namespace sortie
