#pragma once

#include "app/controller/StoreLimits.h"
#include "app/manager/core/Screen.h"
#include "app/view/Buy/Purchase.h"

namespace sortie {

/// The base of the dialogs in which the player steps to a number of batches of a store row and confirms.
class BatchDialog : public Screen {
protected:
    void controlRegister() override;
    void refreshData() override;
    void refreshUI() override;

    /// The player has confirmed a count that the currency covers.
    virtual void buy() = 0;

    const StoreRow& itemModel() const { return _stepper.itemModel; }

    BatchStepper _stepper;

private:
    void btnAdd(Int step);
    void btnOK();
    void showCount();
    void promptLackOfCurrency();
};

} // namespace sortie
