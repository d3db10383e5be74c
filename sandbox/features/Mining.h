#pragma once

#include "engine/core/Value.h"

/// What a player's mines hold by the clock, for the features that take from them as well as the mines themselves.
namespace sortie::sandbox::MineStock {

struct Held {
    Int amount = 0;
    Int capacity = 0; ///< Of the open sub-mines.
};

/// What the open sub-mines of a type hold at that time, in mines of the form of `miningData`.
Held of(const Value& mines, Int type, Int now);
/// Takes so much of a type's stock, sub-mine by sub-mine, as it stands at that time; never more than there is.
void take(Value& mines, Int type, Int amount, Int now);

} // namespace sortie::sandbox::MineStock
