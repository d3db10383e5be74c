#pragma once

#include "engine/core/Int.h"

#include <vector>

namespace sortie {

/// What the equipment shop asks for the materials that a reform lacks.
struct MaterialQuote {
    /// A material of which fewer are owned than needed.
    struct Need {
        Int code = 0, num = 0, ownNum = 0;
        Int missing() const { return num - ownNum; }
    };
    /// The first thing that keeps a material from being bought.
    enum class Obstacle { none, soldOut, floorTooLow, tooFewLeft, notEnoughMoney };
    struct Offer {
        Need need;
        Int goodsCode = 0;   ///< Its store row.
        Int limitOthers = 0; ///< The tower floor that the row asks for.
        Obstacle obstacle = Obstacle::none;
    };

    std::vector<Offer> buyItems;
    /// Of the offers without an obstacle.
    Int totalCoin = 0;
    Int buyWay = 0;

    /// Spends the player's tech points on the needs in their order. One that no shop sells is left out.
    static MaterialQuote of(const std::vector<Need>& needItems);
};

} // namespace sortie
