#include "app/data/Record.h"
#include "app/manager/core/Screen.h"
#include "app/platform/SDK.h"
#include "app/sdk/HostBridge.h"

#include <algorithm>

namespace sortie {
namespace {

struct PayMethod {
    Int id;
    bool open;
    Int name; ///< A UI text.
    std::string_view button, tick;
};
constexpr PayMethod methods[] = {
    {VorlixSDK::PAY_WX, true, 119111, "btn_wx", "img_choose2"},
    {VorlixSDK::PAY_ALI, true, 119112, "btn_ali", "img_choose1"},
};
constexpr Int payWithText = 119113, unsupportedText = 119114;

/// On the game's own channel, asks how to pay for `_param.payData`. The host's payment result closes it, and so do
/// a voucher and its close button.
class PaySelectUI final : public Screen {
    void controlRegister() override {
        for (const PayMethod& method : methods) {
            button(method.button).setVisible(method.open);
            button(method.button).label("lbl_method").setText(L(method.name));
            onTap(method.button, [this, &method] { btnPaySelect(method.id); });
        }
        onTap("btn_pay", [this] { btnPay(); });
    }

    void onEnter() override {
        const Int last = Record::getLastPayMethod();
        btnPaySelect(std::ranges::count(methods, last, &PayMethod::id) > 0 ? last : VorlixSDK::PAY_ALI);
    }

    void refreshUI() override {
        for (const PayMethod& method : methods) {
            widget(method.tick).setVisible(method.id == _method);
            if (method.id == _method)
                label("lbl_pay").setText(L(payWithText, {L(method.name), _param["payData"]["cost"].toText()}));
        }
    }

    void btnPaySelect(Int method) {
        _method = method;
        Record::setLastPayMethod(method);
        refreshUI();
    }

    void btnPay() {
        if (!AndroidBridge::callIsSupportPayMethod(_method)) return void(Message::show(L(unsupportedText)));
        Value payData = _param["payData"];
        // No payment result follows a voucher, so nothing else would close the choice.
        const bool voucher = TaskCodeHelp::paysWithVoucher(payData);
        TaskCodeHelp::createOrder(payData.set("method", _method));
        if (voucher) close();
    }

    Int _method = 0;
};

const ScreenEntry<PaySelectUI> entry{"PaySelectUI", {.layout = "PaySelectUI", .popup = true}};

} // namespace
} // namespace sortie
