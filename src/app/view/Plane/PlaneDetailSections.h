#pragma once

#include "app/data/PlaneData.h"
#include "app/view/Plane/PlaneRows.h"

namespace sortie {

/// What a catalogue card shows.
struct PlaneCard {
    /// The plane or UAV fragment that it was opened for, if any.
    Row fragment;
    /// The unit's row.
    Row record;
    /// Empty unless the card is that of an owned unit.
    Plane info;

    bool isUAV() const { return record["type"] == TOOL_TYPE::UAV; }
    /// The item that the tip names and counts: the fragment, or else the unit.
    Int itemCode() const { return fragment ? fragment.id() : record.id(); }
    Int itemType() const;
};

/// Appends every section that the card has. Returns its item tip.
Widget& addCardSections(PlaneRows& rows, const PlaneCard& card);

} // namespace sortie
