#pragma once

#include "engine/core/Value.h"

namespace sortie {

class Node;

/// The coins that fly from a mine to the top bar's counter of its resource when the player collects it.
namespace MiningCoins {

/// How many pieces fly for an amount of a mine type.
Int countFor(Int type, Int amount);
/// From the mine's picture; nothing flies while the top bar is away.
void fly(const Node& minePicture, Int type, Int amount);

} // namespace MiningCoins
} // namespace sortie
