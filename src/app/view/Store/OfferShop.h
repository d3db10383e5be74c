#pragma once

#include "app/view/Store/SuperStore.h"

namespace sortie {

/// The base of the shop pages whose goods the server deals. Each offer is bought once, by its position and without a
/// confirmation, and the client takes the price off itself. The page asks for its offers in `onEnter`.
class OfferShop : public SuperStore {
public:
    struct Offer {
        Int position = 0;
        Int code = 0;
        std::optional<MagShopGood> record; ///< Nothing for a code that the tables do not know.
        bool isBought = false;
    };

    /// The page is redrawn on the notice, which follows every purchase. `ownedNotice`, when given, tells the screens
    /// that list what the player owns, even once the page has been left.
    OfferShop(std::string buyMessage, std::string_view boughtNotice, std::string_view ownedNotice = {});

    void refreshData() override;

protected:
    void noticeRegister() override;

    virtual std::vector<Offer> getOffers() const = 0;
    /// Draws the icon and the name.
    virtual void setGoods(StoreCell& cell, const Goods& goods);
    /// Shows the player what was bought: a plane in its own popup first.
    virtual void showBought(const Goods& goods);

    /// Diamonds lead to the recharge screen; anything else is a toast.
    void btnCostLimit(const StoreRow& row) override;
    Goods costOf(const StoreRow& row) const;

private:
    // A row stands for the offer whose position is its code.
    std::vector<StoreRow> getDataList() const final;
    LimitFlags getLimitTbl(const StoreRow& row) const final;
    void setCellItem(StoreCell& cell, const StoreRow& row) final;
    void btnBuyDirectly(const StoreRow& row) final;
    Offer offerOf(const StoreRow& row) const;

    std::string _buyMessage;
    std::string_view _boughtNotice, _ownedNotice;
    std::vector<Offer> _offers;
};

} // namespace sortie
