#pragma once

#include "app/data/BagData.h"
#include "app/data/PlaneData.h"

#include <vector>

namespace sortie {

/// Something that the recycling screen offers: the record of its kind, and the grade that orders and marks it.
struct DecomposeCandidate {
    Int grade = 0;
    Plane unit;      ///< Planes and UAVs.
    Equipment piece; ///< Parts.
    BagItem item;    ///< Materials and fragments.
    Tactic tactic;
};

/// What "DecomposeEnsure" is opened with.
struct DecomposeChoice {
    Int kind = 0;
    std::vector<DecomposeCandidate> records;
};

/// The ways into the recycling screen that other screens take.
namespace Decompose {

void btnDecomposePlane();
void btnDecomposeUAV();
void btnDecomposeTactic();
void btnDecomposeMaterial();

} // namespace Decompose
} // namespace sortie
