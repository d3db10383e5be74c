#include "app/controller/ChatController.h"
#include "app/data/PlayerData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr Int TYPE_A = 1, TYPE_B = 2, TYPE_C = 3;
/// The popup does not scroll, so the line it quotes keeps to a few lines.
constexpr std::size_t quoteUnits = 240, quoteLines = 4;

/// Reports a line of the chat to the game masters. One report at a time, and then a pause.
class ChatReport final : public Screen {
    void controlRegister() override {
        onTap("btn_a", Sound::baseButton, [this] { choose(TYPE_A); });
        onTap("btn_b", Sound::baseButton, [this] { choose(TYPE_B); });
        onTap("btn_c", Sound::baseButton, [this] { choose(TYPE_C); });
        onTap("btn_report", Sound::windowClose, [this] { btnReport(); });
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
    }

    void refreshUI() override {
        const ChatRecord& line = data<ChatRecord>();
        label("lbl_line")
            .setText(PlayerText::name(line.from.name) + ": " +
                     PlayerText::shortened(line.content, quoteUnits, quoteLines));
        markTab({"btn_a", "btn_b", "btn_c"}, static_cast<int>(_reason) - 1);
    }

    void choose(Int reason) {
        _reason = reason;
        refreshUI();
    }

    void btnReport() {
        if (_reason == 0) return void(Message::show(L(110419)));
        if (const Int left = ChatData.reportEndTime - PlayerData.KAV_SERVER_TIME; left > 0)
            return void(Message::show(L(110420, {left / 1000})));
        const ChatRecord& line = data<ChatRecord>();
        send("Chat_Report", {{"fid", line.from.id}, {"type", _reason}, {"content", Codec::urlEncode(line.content)}},
             [this] {
                 Message::show(L(110421));
                 ChatController::startReportCooldown();
                 close();
             });
    }

    Int _reason = 0;
};

const ScreenEntry<ChatReport> entry{"ChatReport", {.layout = "Chat_report", .popup = true}};

} // namespace
} // namespace sortie
