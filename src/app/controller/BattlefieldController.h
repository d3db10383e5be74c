#pragma once

#include "app/data/BattlefieldData.h"

/// The rules over the battlefield.
namespace sortie::BattlefieldController {

/// The map's node for the chapter box, behind the last row of points.
inline constexpr Int BOX_POINT = 13;

// Each takes over the fields that the result carries, and leaves the others.
void GetInfoCallback(const Value& result);
void GetShopInfoCallback(const Value& result);
void ShopBuyCallback(const Value& result);

/// Hit points left of hit points in all.
struct Health {
    Int left = 0;
    Int full = 0;
};
/// Of all planes at a point together.
Health getFighterlHp(Int point);
/// A point of the last row is beaten.
bool canToNext();
/// Attacking this point would leave a damaged enemy behind at another.
bool isChangeEnemy(Int point);
std::vector<Int> getAdjoin(Int point);
bool checkHint();

} // namespace sortie::BattlefieldController
