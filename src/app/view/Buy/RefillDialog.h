#pragma once

#include "app/controller/StoreController.h"
#include "app/manager/core/Screen.h"

namespace sortie {

/// The base of the dialogs that refill oil and energy: by buying a portion, using a pack, or paying for a gift pack.
class RefillDialog : public Screen {
public:
    /// What is refilled.
    struct Supply {
        Int currency = 0;
        Int storeType = 0;
        Int packItem = 0;
        Int picture = 0;
        Int giftRow = 0;
        std::string_view frame;
        // UI texts
        Int title = 0, portionName = 0, description = 0;
        /// Has the dialog redraw, and follows the opening of a bought gift pack.
        std::string_view refreshNotice;
    };

    explicit RefillDialog(const Supply& supply) : _supply(supply) {}

protected:
    void initText() override;
    void controlRegister() override;
    void noticeRegister() override;
    void refreshData() override;
    void refreshUI() override;

    virtual Int purchasesToday() const = 0;
    /// Something has changed what it shows.
    virtual void redraw() = 0;
    virtual void bought() = 0;
    virtual void used() = 0;

    void showPacksOwned();
    void showPortion();
    void showGift();
    bool isUsedUp() const { return _isUsedUp; }

private:
    void showPurchasesLeft();
    void btnBuy();
    void btnUse();

    Supply _supply;
    StoreRow _portion;
    bool _isUsedUp = false;
};

} // namespace sortie
