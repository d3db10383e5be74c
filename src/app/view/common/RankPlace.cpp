/*
 * Switches a row between medal and number, setting both visibilities on every call so a reused row
 * is right; places below 1 get the number.
 */
#include "app/view/common/RankPlace.h"

#include "app/lib/Asset.h"
#include "engine/ui/Widgets.h"

namespace sortie {

void showRankPlace(Widget& row, Int place, std::string_view medal, std::string_view number) {
    constexpr Int placesWithMedal = 3;
    const bool hasMedal = place >= 1 && place <= placesWithMedal;
    row.image(medal).setVisible(hasMedal);
    if (hasMedal) row.image(medal).setPicture(Asset::getRankImg(place));
    row.label(number).setText(place).setVisible(!hasMedal);
}

} // namespace sortie
