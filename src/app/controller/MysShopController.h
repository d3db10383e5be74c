#pragma once

#include "app/controller/StoreController.h"
#include "app/data/MysShopData.h"

/// The rules of the mystery shop.
namespace sortie::MysShopController {

/// An offer as the page lists it.
struct Entry {
    Int position = 0;
    MysShopOffer offer;
    std::optional<MagShopGood> record; ///< Nothing for a code that the tables do not know.
};

/// What a tap on the refresh button comes to.
enum class RefreshWay { free, card, diamonds, vipTooLow };

/// Takes each field of the shop that a reply holds.
void Refresh(const Value& content);
void BuyCallback(const Value& result);

/// What an offer sells, and for how much.
std::optional<MagShopGood> getRecord(const MysShopOffer& offer);
std::vector<Entry> getDataList();

Int getCardCount();
/// How many more the player's VIP level allows.
Int getPaidRefreshesLeft();
/// In diamonds; past the last range, that range's.
Int getRefreshPrice();
RefreshWay getRefreshWay();
/// Runs the countdown to the next free refresh on by a second, and gives what it shows: 0 while all are held.
Int tickRecoveryTime();

/// The countdown to the next free refresh starts again from what the server's times say.
void restartRecovery();
/// The player has agreed to pay diamonds for refreshes, and is not asked again.
void agreeToDiamonds();

} // namespace sortie::MysShopController
