/*
 * Sends the typed code and, once the reply arrives, closes the popup and shows the items it lists,
 * while an empty code brings only a message and sends nothing.
 */
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/manager/util/SpecialEffects.h"

namespace sortie {
namespace {

// The edit box's handler is given half of this, 15.
constexpr int codeLimit = 30;

/// Exchanges a gift code for items.
class CDkey final : public Screen {
    void controlRegister() override {
        ExWord::editHandler(get<EditBox>("edit_code"), codeLimit / 2);
        onTap("btn_get", "propGet", [this] { redeem(); });
    }

    void redeem() {
        const std::string code = get<EditBox>("edit_code").text();
        if (code.empty()) {
            Message::show(L(4004));
            return;
        }
        send("CDkey_Get", {{"exchangeCode", code}}, [this](const Value& reply) {
            close();
            SpecialEffects::showItemGot(reply["addItems"]);
        });
    }
};

const ScreenEntry<CDkey> entry{"CDkey", {.layout = "CDkey", .popup = true}};

} // namespace
} // namespace sortie
