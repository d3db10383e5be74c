#include "app/controller/ExpeditionRules.h"
#include "app/data/ExpeditionData.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

/// Asks how far a wish card is to move the pawn, and gives the answer to its callback.
class ExpeditionChoose final : public Screen {
    void controlRegister() override {
        for (Int number = 1; number <= ExpeditionData.LONGEST_MOVE; ++number)
            onTap("btn_number" + std::to_string(number), [this, number] { btnChoose(number); });
        onTap("btn_ok", [this] { btnOK(); });
    }

    void refreshUI() override {
        for (Int number = 1; number <= ExpeditionData.LONGEST_MOVE; ++number)
            widget("img_select" + std::to_string(number)).setVisible(number == ExpeditionData.chooseNum);
    }

    void btnChoose(Int number) {
        ExpeditionRules::chooseNumber(number);
        refresh();
    }

    void btnOK() {
        _callback(ExpeditionData.chooseNum);
        close();
    }
};

const ScreenEntry<ExpeditionChoose> entry{"ExpeditionChoose",
                                          {.layout = "JourneyChoose", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
