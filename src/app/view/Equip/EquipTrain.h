#pragma once

#include "engine/core/Int.h"

namespace sortie {

/// The screens "EquipTrain" and "PartsTrain" are opened with {equipId, type}. These are their tabs.
namespace EquipTrain {
inline constexpr Int TYPE_QH = 1; ///< strengthen
inline constexpr Int TYPE_GZ = 2; ///< reform
} // namespace EquipTrain
namespace PartsTrain = EquipTrain;

} // namespace sortie
