#include "app/data/PlayerData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr int kindCount = 3;
constexpr int messageLimit = 200;

/// Sends the operators a message: first its kind, then its text, then the thanks.
class Feedback final : public Screen {
    void initText() override { label("lbl_name").setText(PlayerText::name(PlayerData.name)); }

    // Drawn on opening and again when a new day gives the messages back; a send leaves it as it was.
    void refreshUI() override { label("lbl_times").setText(L(110426, {PlayerData.feedbackTimes})); }

    void controlRegister() override {
        ExWord::editHandler(get<EditBox>("edit_message"), messageLimit / 2);
        for (int kind = 1; kind <= kindCount; ++kind)
            onTap(fmt::format("btn_kind{}", kind), [this, kind] { chooseKind(kind); });
        onTap("btn_submit", [this] { submit(); });
    }

    void chooseKind(int kind) {
        if (PlayerData.feedbackTimes <= 0) {
            Message::show(L(110425));
            return;
        }
        _kind = kind;
        showPanel("pnl_message");
    }

    void submit() {
        const std::string text = get<EditBox>("edit_message").text();
        if (text.empty()) {
            Message::show(L(110424));
            return;
        }
        send("Chat_Feedback", {{"type", _kind}, {"content", Codec::urlEncode(text)}},
             [this] { showPanel("pnl_success"); });
    }

    void showPanel(std::string_view shown) {
        for (const char* panel : {"pnl_kinds", "pnl_message", "pnl_success"}) widget(panel).setVisible(panel == shown);
    }

    int _kind = 0;
};

const ScreenEntry<Feedback> entry{"Feedback", {.layout = "Feedback", .popup = true}};

} // namespace
} // namespace sortie
