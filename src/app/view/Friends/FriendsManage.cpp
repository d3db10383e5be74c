/*
 * Shows one player's card in a popup and sends the social requests made from it. refreshUI turns
 * the friendInfoSend parameter into _player, and refreshButtons then picks the actions from that
 * player, the friend list and the chat black list. A tap sends its request through ask or send,
 * and the success handler updates the card or shows a message. Leaving by btnClose posts a notice,
 * while whisper goes straight on to the chat.
 */
#include "app/controller/FriendsController.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

constexpr Int guildUnlockRow = 19, whisperTab = 3;

/// Another player's card: who they are, what they fly, and the social actions.
class FriendsManage final : public Screen {
    void controlRegister() override {
        onTap("btn_invite", [this] { invite(); });
        onTap("btn_delete", [this] { confirm(L(100302), L(100301), [this] { unfriend(); }); });
        onTap("btn_add", [this] { ask("Friends_Request", [] { Message::show(L(6001)); }); });
        onTap("btn_block", [this] { ask("Friends_Forbid", [this] { showBlocked(true, 6307); }); });
        onTap("btn_unblock", [this] { unblock(); });
        onTap("btn_whisper", [this] { whisper(); });
    }

    void refreshUI() override {
        const Value& info = _param["friendInfoSend"];
        _player = PlayerBrief::from(info);
        label("lbl_name").setText(PlayerText::name(_player.name));
        label("lbl_lv").setText(_player.lv);
        label("lbl_vip").setText(_player.vipLv);
        label("lbl_force").setText(_player.force);
        PlayerCell::in(widget("pnl_head")).show({{"image", info["image"]}, {"frame", info["frame"]}});
        widget("pnl_lineup").setVisible(info.has("planes"));
        if (info.has("planes"))
            Plane6Cells::in(widget("pnl_lineup")).refreshCells(Plane6Cells::lineUpOf(info["planes"]));
        refreshButtons();
    }

    void refreshButtons() {
        // A card counts as foreign only when sid was passed and differs from the player's own;
        // without sid it is treated as local. With sid 7 against an own 3, the whole action panel
        // is hidden, whatever the single buttons below are set to.
        const bool isForeign = _extparam.has("sid") && _extparam["sid"].toInt() != PlayerData.sid;
        const bool isFriend = FriendsController::isFriend(_player.uid);
        const bool isBanned = FriendsData.chatBlackList.contains(_player.uid);
        widget("pnl_actions").setVisible(!isForeign && !_player.isSelf());
        button("btn_delete").setVisible(isFriend);
        button("btn_add").setVisible(!isFriend);
        button("btn_block").setVisible(!isBanned);
        button("btn_unblock").setVisible(isBanned);
        button("btn_whisper").setVisible(!PlayerData.isIOSCheck);
        // Three conditions must hold: the viewer has a guild, the other player has none (guildId
        // 0), and that player's level reaches the lv of unlock row 19. If that row held 15, a
        // level 14 player would get no invite button.
        button("btn_invite")
            .setVisible(UnionData.guildId != 0 && _param["friendInfoSend"]["guildId"].toInt() == 0 &&
                        _player.lv >= SQL::getUnlock(guildUnlockRow)["lv"].toInt());
        // Blocking and unblocking later leave the delete button as it is.
        for (const auto name : {"btn_add", "btn_whisper", "btn_delete"}) button(name).setEnabled(!isBanned);
    }

    // Common path of the requests that need just the other player's uid; the reply's content is
    // dropped, and onSuccess takes no argument.
    void ask(const char* message, std::function<void()> onSuccess) {
        send(message, {{"fid", _player.uid}}, [onSuccess](const Value&) { onSuccess(); });
    }

    void invite() {
        // Read again at the tap, because the button's visibility dates from the last refresh.
        if (UnionData.guildId == 0) {
            Message::show(L(13228));
            return;
        }
        send("Union_Invite", {{"guildId", UnionData.guildId}, {"fuid", _player.uid}}, [] { Message::show(L(13227)); });
    }

    void unfriend() {
        ask("Friends_Delete", [this] {
            Message::show(L(6006));
            btnClose();
        });
    }

    void unblock() {
        ask("Friends_DeleteFromList", [this] {
            showBlocked(false, 6009);
            Global::UIPushNotice(Notice::FRIENDS_UNBANNED_SUCCESS, {{"fid", _player.uid}});
        });
    }

    /// The reply need not bring the black list, so the card turns its buttons by itself.
    void showBlocked(bool isBanned, Int toast) {
        Message::show(L(toast));
        button("btn_block").setVisible(!isBanned);
        button("btn_unblock").setVisible(isBanned);
        for (const auto name : {"btn_add", "btn_invite", "btn_whisper"}) button(name).setEnabled(!isBanned);
    }

    void whisper() {
        // Built before close, so that nothing below reads _player from a closed screen. Calling
        // close rather than btnClose also leaves out the FRIENDS_MANAGE_BACK notice.
        const Value partner = _player.toValue();
        close();
        // An open ChatMain is closed too, so that the one shown next starts with this partner and
        // tab 3.
        for (const auto name : {"Friends", "ChatMain"})
            if (Dialogs::isOpen(name)) Dialogs::closeDialog(name);
        Dialogs::showDialog("ChatMain", {.param = whisperTab, .extparam = partner});
    }

    void btnClose() override {
        close();
        Global::UIPushNotice(Notice::FRIENDS_MANAGE_BACK);
    }

    PlayerBrief _player;
};

const ScreenEntry<FriendsManage> entry{"FriendsManage", {.layout = "FriendsManage", .popup = true}};

} // namespace
} // namespace sortie
