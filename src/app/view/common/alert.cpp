/*
 * Shows one popup whose text, buttons and callbacks all come from the AlertOptions it was opened
 * with. Each answer has a button in several colours; all of them are wired up, and the refresh
 * reveals those that the options ask for. The type decides between a single OK and a yes and
 * cancel pair.
 */
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"

namespace sortie {
namespace {

/// The generic alert: a title, a message and one or two buttons.
class Alert final : public Screen {
    const AlertOptions& options() { return data<AlertOptions>(); }

    void controlRegister() override {
        // OK counts as a yes, so an alert with one button reports through yesCallback.
        onTap("btn_ok", Sound::windowClose, [this] { btnYes(); });
        for (const char* yes : {"btn_yes_green", "btn_yes_red"}) onTap(yes, [this] { btnYes(); });
        for (const char* cancel : {"btn_cancel", "btn_cancel_green"}) onTap(cancel, [this] { btnCancel(); });
    }

    void onEnter() override {
        refresh();
        // The one lesson that passes through an alert is that of the mines.
        if (Seams::isGuideStart()) GuideTargets::addStepUI("Mining", "Btn_confirm", &button("btn_yes_green"));
    }

    void refreshUI() override {
        const AlertOptions& given = options();
        label("lbl_title").setText(given.alertTitle.empty() ? L(29032) : given.alertTitle);
        Label& message = label("lbl_message");
        message.setAlign(given.horizontalAlignType == AlertAlign::left ? TextAlign::Left : TextAlign::Center);
        // Without the markup option, the text is set plainly after its literal marks are taken
        // out.
        if (given.markup)
            PrintOut::exchange(message, given.alertContent);
        else
            message.setText(Markup::withoutLiteralMarks(given.alertContent));

        // Only an alert with two buttons can be closed without an answer.
        widget("btn_close").setVisible(given.alertType == AlertType::TWO);
        if (given.alertType == AlertType::ONE) return showButton("btn_ok", given.okBtnTitle);
        showButton(given.yesBtnColor == AlertButtonColor::red ? "btn_yes_red" : "btn_yes_green", given.yesBtnTitle);
        showButton(given.cancelBtnColor == AlertButtonColor::green ? "btn_cancel_green" : "btn_cancel",
                   given.cancelBtnTitle);
    }

    void showButton(std::string_view buttonName, const std::string& title) {
        // An empty title leaves the button's present text alone.
        if (!title.empty()) button(buttonName).setText(title);
        button(buttonName).setVisible(true);
    }

    // The yes callback runs before the alert closes; the cancel and close callbacks run after.
    void btnYes() {
        guard(options().yesCallback);
        close();
    }

    void btnCancel() {
        close();
        options().cancelCallback();
    }

    void btnClose() override {
        close();
        options().closeCallback();
    }
};

const ScreenEntry<Alert> entry{"alert", {.layout = "alert", .popup = true}};

} // namespace
} // namespace sortie
