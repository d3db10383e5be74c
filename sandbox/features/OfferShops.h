#pragma once

#include "sandbox/core/Feature.h"

// What the shops that deal their offers have in common. A shop is known by its `shopType` in the tables.
namespace sortie::sandbox {

constexpr Int soldOut = -2035;
constexpr Int noRefreshesLeft = -2038;

/// A fresh offer for each of the shop's places, keyed by position.
Value dealOffers(Call& call, Int shopType);
/// Sells the one of the offers at the request's `position`, and returns it as it is then. The client takes the price
/// off itself.
Value sellOffer(Call& call, Value& offers, Int shopType);
/// Takes the price of the next paid refresh, or refuses past the last one.
void payForRefresh(Call& call, Int refreshesDone, Int shopType);

/// Registers a shop's answer to "Tactic_ShopRefresh", which they all share.
struct ShopRefresh {
    ShopRefresh(Int shopType, Step refresh);
};

} // namespace sortie::sandbox
