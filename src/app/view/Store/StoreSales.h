#pragma once

#include "app/controller/StoreLimits.h"
#include "app/lib/Callback.h"
#include "app/lib/Colors.h"

namespace sortie {

class Button;
class Component;
class Image;
class Label;
class Widget;

/// The widgets that show one good on sale; parts/store-good.xml has them all.
struct StoreCell {
    explicit StoreCell(Widget& cell);

    Widget &root, &cellBgImg, &itemBgImg;
    Label &nameLbl, &costLbl, &limitDesLbl, &limitNumLbl;
    Image& costImg;
    Button& buyBtn;
    /// The sold mark. Where a layout has one, it takes the place of a sold-out good's button.
    Widget* gotImg;
};

/// Showing and buying a store row, for shop pages and for any screen that offers a single good. See docs/shops.md.
namespace StoreSales {

// ---- Drawing

/// The item and its name.
void setGoods(StoreCell& cell, const StoreRow& row);
/// The price of the next purchase and its currency; red when the player is short, else in the plain colour.
void setCost(StoreCell& cell, const StoreRow& row, bool costLimit, Color plain = Colors::var_white);
void setTimesLimitLbls(StoreCell& cell, const StoreRow& row);
void setOtherLimitLbls(StoreCell& cell, const StoreRow& row, const OtherLimit& other);
/// A dim button still answers, so that it can say what is in the way.
void setCellBtnState(StoreCell& cell, const StoreRow& row, LimitFlags limits, std::function<void()> onBuy);
/// All of that for a good of the normal store, with its button wired to `btnBuy`.
void showGood(Widget& cell, const StoreRow& row);

// ---- Buying

/// Says why a good without a second limit cannot be bought, or buys it, or asks how many.
void btnBuy(const StoreRow& row);
void btnTimesLimit(const StoreRow& row);
/// Offers the recharge screen for diamonds, and is `lackMoney` for any other currency.
void btnCostLimit(Int currencyCode);
void lackMoney(Int currencyCode);
/// One purchase. A real-money good starts its payment instead.
void btnBuyDirectly(const StoreRow& row);
/// Sends the request of the row's store, naming the activity `actId` when present, in the form the request carries it.
/// `onBought` gets the store's success notice to push, and may outlive a screen.
void sendPurchase(const StoreRow& row, Int units, const Value& actId,
                  std::function<void(std::string_view successNotice)> onBought);
/// Answers "REAL_MONEY_BUY_SUCCESS": opens the pack and shows what it gave. Of several listeners only one does so.
void openDeliveredPack(Component& listener, const Value& delivery, Callback onOpened = {});

} // namespace StoreSales
} // namespace sortie
