/*
 * Lists the player's mails and shows one of them at a time in a letter panel over the list.
 * Opening, claiming and deleting go to the server first, and the local records change through
 * MailController only when the reply arrives. The letter on show is a copy, _letter, which the
 * buttons act on, while refreshUI redraws the list from MailData and then checks that copy against
 * it. A letter is therefore drawn by showLetter alone, and put away through hideLetter, which also
 * refreshes the list.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/MailController.h"
#include "app/controller/MailText.h"
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie {
namespace {

// Kinds of mail, by their row of the mail table.
constexpr Int monthCard = 25, superMonthCard = 26, freeLetter = 27, guildInvitation = 33;
// The arena taunts lie inside the range of all taunts. Codes 52 to 59 get the fight button, and
// btnFight then splits off 53 to 56.
constexpr Int firstTaunt = 52, firstArenaTaunt = 53, lastArenaTaunt = 56, lastTaunt = 59;
constexpr Int arenaRevenge = 3;
constexpr float attachmentSize = 96;
/// From this position on, a reload brings the mail after the selected one into view as the lowest cell.
constexpr int firstPlacedSelection = 5;

const char* getMailIconByOpenOrUnOpen(bool isOpen, bool isGM) {
    if (isOpen) return isGM ? Asset::MAIL_OPEN_GM : Asset::MAIL_OPEN;
    return isGM ? Asset::MAIL_UNOPEN_GM : Asset::MAIL_UNOPEN;
}

/// The mailbox: the list, and over it the letter that is being read.
class Mail final : public Screen {
    void controlRegister() override {
        onTap("btn_back", [this] { hideLetter(); });
        onTap("btn_get", "mailGet", [this] { btnGet(); });
        onTap("btn_delete", "mailGet", [this] { btnDelete(); });
        onTap("btn_onceGet", "mailGet", [this] { btnOnceGet(); });
        onTap("btn_onceDelete", "mailGet", [this] { btnOnceDet(); });
        onTap("btn_renew", Sound::windowOpen, [this] { open("MonthCard"); });
        onTap("btn_fight", Sound::windowOpen, [this] { btnFight(); });
        onTap("btn_apply", [this] { btnApplay(); });
    }

    void noticeRegister() override {
        // The delete handlers do not close the letter themselves; it is put away when this notice
        // comes.
        on(Notice::DELETE_MAIL_SUCCESS, [this] { hideLetter(); });
        on(Notice::ROB_REVENGE_SUCCESS, [this](const Value& reply) {
            // A reply without a deleteId leaves both the list and the open letter as they are.
            if (!reply.has("deleteId")) return;
            MailController::sortMails();
            hideLetter();
        });
    }

    void onEnter() override {
        // Back to the first mail, so that the refresh in hideLetter does not scroll to a selection
        // left from before. Sorting comes ahead of that refresh because the list is filled in the
        // order of MailData.mails.
        _selected = 1;
        MailController::seenNewMail();
        MailController::sortMails();
        hideLetter();
    }

    void onExit() override { Global::UIPushNotice(Notice::MAIN_CITY_VISIBLE, true); }

    /// The back key puts an open letter away first.
    void btnClose() override {
        if (widget("pnl_letter").visible()) return hideLetter();
        close();
    }

    void refreshUI() override {
        widget("pnl_empty").setVisible(MailData.mails.empty());
        RecyclingView& list = fillList("list", MailData.mails, [this](Widget& cell, const MailRecord& mail, int index) {
            cell.image("img_state").setPicture(getMailIconByOpenOrUnOpen(mail.isOpen, mail.isGMSend));
            // Both name labels get the same title and exactly one is visible, so a recycled cell
            // is right whichever kind of mail it held before.
            cell.label("lbl_name")
                .setText(PlayerText::line(MailText::title(mail)))
                .setColor(Colors::var_white)
                .setVisible(!mail.isGMSend);
            cell.label("lbl_gmName")
                .setText(PlayerText::line(MailText::title(mail)))
                .setColor(Colors::GM)
                .setVisible(mail.isGMSend);
            cell.widget("img_gm").setVisible(mail.isGMSend);
            cell.label("lbl_type")
                .setText(SQL::getMail(mail.code)["subTitle"].toText())
                .setVisible(mail.code != freeLetter);
            cell.label("lbl_time").setText(ExWord::convertTime(static_cast<double>(mail.rTime.value_or(0))));
            cell.widget("lbl_attached").setVisible(mail.hasUnclaimedGoods());
            // The id and the open state are copied into the tap handler, so it does not depend on
            // a reference into MailData.mails, whose records may move or go before the tap. The
            // position is counted from 1: the cell at index 4 stores 5.
            Global::addClick(
                cell,
                [this, id = mail.id, isOpen = mail.isOpen, position = index + 1] {
                    _selected = position;
                    btnOpenMail(id, isOpen);
                },
                Sound::baseButton);
        });
        if (_selected >= firstPlacedSelection) placeBelow(list, _selected);
        // A refresh beneath, after a check or on a new day, may have claimed or taken away the open letter's mail.
        if (widget("pnl_letter").visible()) {
            // _letter is a copy and does not follow the list, so it is looked up again by id. If
            // the mail is gone, only the panel is hidden, since hideLetter would start another
            // refresh from inside this one. If its claimed state differs, the letter is drawn anew
            // and its buttons with it.
            const auto open = std::ranges::find(MailData.mails, _letter.id, &MailRecord::id);
            if (open == MailData.mails.end())
                widget("pnl_letter").setVisible(false);
            else if (open->isGot != _letter.isGot)
                showLetter(_letter.id);
        }
    }

    /// Scrolls so that the mail after the selected one is the lowest cell in view, or the selected one when it is
    /// the last.
    static void placeBelow(RecyclingView& list, int selected) {
        // The position counts from 1 and cells from 0, so the position used as an index already
        // means the next mail. With 10 mails 100 apart and position 5, index 5 is the sixth mail;
        // it lies 400 above the last one, so the list stops 400 short of its end. Position 10 is
        // cut to index 9, the difference is 0 and the list goes to its end.
        const Rect lowest = list.cellBox(std::min(selected, list.count() - 1));
        const float below = lowest.y - list.cellBox(list.count() - 1).y;
        list.scrollTo({0, list.scrollRange().y - below});
    }

    void btnOpenMail(const Value& id, bool isOpen) {
        // A mail that was opened before needs no request. Otherwise the letter appears only once
        // the server has replied.
        if (isOpen) return showLetter(id);
        send("Mail_Open", {{"id", id}}, [this, id] {
            MailController::updateMailStateById(id);
            showLetter(id);
            refreshUI();
            Music::playEffect(Sound::baseButton);
        });
    }

    void showLetter(const Value& id) {
        // An id that is no longer in the list changes nothing, neither the panel nor _letter.
        const auto found = std::ranges::find(MailData.mails, id, &MailRecord::id);
        if (found == MailData.mails.end()) return;
        setMarkup("lbl_body", MailText::body(*found));
        _letter = *found;
        const Int code = _letter.code;
        // Buttons appear only for a mail that is unclaimed and whose code has a row in the mail
        // table. Goods take precedence over the action of the code: an unclaimed mail of code 25
        // with goods offers btn_get, and one without goods offers btn_renew. At most one of the
        // four buttons is visible.
        const bool isPending = !_letter.isGot && SQL::getMail(code);
        const bool hasGoods = isPending && !_letter.params.empty(), hasAction = isPending && !hasGoods;
        const std::string headline = MailText::headline(_letter);
        label("lbl_subject").setText(PlayerText::line(MailText::title(_letter)));
        label("lbl_headline").setText(headline).setVisible(!headline.empty());
        widget("list_goods").setVisible(hasGoods);
        showRewards(widget("list_goods"), _letter.params, attachmentSize);
        button("btn_get").setVisible(hasGoods);
        button("btn_renew").setVisible(hasAction && (code == monthCard || code == superMonthCard));
        button("btn_fight").setVisible(hasAction && code >= firstTaunt && code <= lastTaunt);
        button("btn_apply").setVisible(hasAction && code == guildInvitation);
        widget("pnl_letter").setVisible(true);
    }

    void hideLetter() {
        widget("pnl_letter").setVisible(false);
        refreshUI();
    }

    void btnGet() {
        // The id is copied for the reply, because _letter may hold another mail by then.
        // showLetter takes a fresh copy of the record before showClaimed refreshes, so refreshUI
        // finds both claimed states equal and does not draw the letter twice.
        send("Mail_Got", {{"id", _letter.id}}, [this, id = _letter.id](const Value& reply) {
            MailController::updateMailGotById(id);
            showLetter(id);
            showClaimed(reply);
        });
    }

    void btnOnceGet() {
        if (MailData.mails.empty()) {
            Message::show(L(4075));
            return;
        }
        send("Mail_OnceGot", Value::map(), [this](const Value& reply) {
            // The reply names the mails that were claimed. Each is marked as opened as well as
            // claimed, since this path skips btnOpenMail.
            for (const Value& id : reply["readMails"]) {
                MailController::updateMailStateById(id);
                MailController::updateMailGotById(id);
            }
            showClaimed(reply);
        });
    }

    void showClaimed(const Value& reply) {
        std::vector<Goods> merged;
        // Goods with the same code are joined into one entry at the place of the first: 10 and
        // then 5 of one code are shown as 15. The type is taken from the last of them.
        for (const Goods& goods : Goods::parseList(reply["addItems"])) {
            const auto same = std::ranges::find(merged, goods.code, &Goods::code);
            if (same == merged.end()) {
                merged.push_back(goods);
            } else {
                same->num += goods.num;
                same->type = goods.type;
            }
        }
        if (reply.has("vipLv")) PlayerController::updatePlayerVipLv(reply["vipLv"].toInt(), PlayerData.vipScore);
        if (!merged.empty()) SpecialEffects::showItemGot(merged);
        refreshUI();
    }

    void btnDelete() {
        // Holds the id by value, because the confirmation may be answered after _letter has
        // changed. Unclaimed goods would be lost with the mail, so only then is the player asked
        // first.
        const auto remove = [this, id = _letter.id] {
            send("Mail_Delete", {{"id", id}}, [id] { MailController::deleteMailById(id); });
        };
        if (_letter.hasUnclaimedGoods())
            confirm(L(4068), L(4069), remove);
        else
            remove();
    }

    void btnOnceDet() {
        if (MailData.mails.empty()) {
            Message::show(L(4076));
            return;
        }
        confirm(L(4068), L(4074), [this] {
            send("Mail_DeleteAll", Value::map(), [](const Value& reply) {
                // Removes just the mails the server lists as deleted, not everything in the local
                // list.
                for (const Value& id : reply["deleteKey"]) MailController::deleteMailById(id);
            });
        });
    }

    void btnFight() {
        if (_letter.code < firstArenaTaunt || _letter.code > lastArenaTaunt)
            return BattleManager.enterRobRevenge(_letter.id);
        // The opponent is the part after the last comma, so "a,b,42" gives "42". Without a comma,
        // rfind returns npos, adding 1 wraps it to 0, and the whole text is used.
        const std::string info = Codec::urlDecode(_letter.loseInfo);
        BattleManager.enterPVP(info.substr(info.rfind(',') + 1), _letter.id, arenaRevenge);
    }

    void btnApplay() {
        send("Union_Apply", {{"guildId", _letter.id}},
             [](const Value& reply) { Message::show(L(reply.has("guildId") ? 13229 : 13200)); });
    }

    // A copy of the record last shown, not a reference, so its id stays usable while the list is
    // sorted or shortened.
    MailRecord _letter;
    /// The position in the list that was tapped last, from 1.
    int _selected = 1;
};

const ScreenEntry<Mail> entry{"Mail", {.layout = "Mail", .popup = true}};

} // namespace
} // namespace sortie
