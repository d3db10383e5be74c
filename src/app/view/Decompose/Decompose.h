#pragma once

#include "app/controller/DecomposeController.h"

#include <vector>

namespace sortie {

/// What "DecomposeEnsure" is opened with.
struct DecomposeChoice {
    Int kind = 0;
    std::vector<DecomposeController::DecomposeCandidate> records;
};

/// The ways into the recycling screen that other screens take.
namespace Decompose {

void btnDecomposePlane();
void btnDecomposeUAV();
void btnDecomposeTactic();
void btnDecomposeMaterial();

} // namespace Decompose
} // namespace sortie
