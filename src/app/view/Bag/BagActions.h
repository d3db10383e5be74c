#pragma once

#include "app/controller/BagRows.h"

/// What the bag and its count chooser both do. Neither needs to stay open for the reply.
namespace sortie::BagActions {

/// Opens so many of a gift, or hands them to the screen on which their contents are chosen. Pushes "GIFT_USE_SUCCESS".
void openGift(BagRow gift, Int count);
/// Presents the planes or UAVs that fragments have made, and then pushes "COMPOSE_PLANE_SUCCESS".
void showComposed(const BagRow& fragments, Int planes);

} // namespace sortie::BagActions
