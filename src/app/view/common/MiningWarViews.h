#pragma once

#include "engine/core/Int.h"

#include <optional>
#include <string>

namespace sortie {
class Label;
class Node;
} // namespace sortie

/// The drawing that the mining war's screens share.
namespace sortie::MiningWarController {

enum class Vitality { attack = 1, defence };
/// Colours the label by how much of the vitality is spent, and gives the name of the icon that goes with it.
std::string setUiColor(Int spent, Label& label, Vitality kind = Vitality::attack);

inline constexpr int GAIN_COUNTER_TAG = 98888;
/// Puts a figure on top of the scene, ending at the anchor, that waits a moment and then counts up to the amount: from
/// `start`, or as a gain from "+0". It stays until it is removed from the scene by its tag.
void showUpdateMiningWin(const Node& anchor, Int amount, std::optional<Int> start = {}, int tag = GAIN_COUNTER_TAG);

} // namespace sortie::MiningWarController
