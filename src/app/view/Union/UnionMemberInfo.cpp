/*
 * Draws one guild member's card and sends the requests that change that member's post or
 * membership. A refresh first picks the member's record, then draws it, and the roles of viewer
 * and member together decide which buttons show. Appointing, handing over and expelling each ask
 * for confirmation, send the request and push a notice from the reply callback. Appointing then
 * redraws the open card, while the other two close it.
 */
#include "app/controller/UnionController.h"
#include "app/data/ChatData.h"
#include "app/data/PlayerData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Union/UnionViews.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int neutralRank = 4;
using Role = Int;

/// A member's card, with what the viewer's post allows: the chief appoints, hands over and expels, a vice chief
/// expels plain members, and anybody can write to anybody else. `_param` is the member as the hall lists them.
class UnionMemberInfo final : public Screen {
    void controlRegister() override {
        onTap("btn_vice", [this] { btnVice(); });
        onTap("btn_chief", [this] { btnChief(); });
        onTap("btn_kick", [this] { btnKick(); });
        onTap("btn_chat", [this] { btnChat(); });
    }

    void refreshData() override {
        // The hall's list is the one that changes; the card follows it by the member's id.
        const std::string uid = GuildMember::from(_param).uid;
        const auto& members = UnionData.UnionGetInfoTbl.members;
        // A member no longer in the list is still drawn, from the record the opener passed. Either
        // way _member is a copy, so later changes to the list reach the card only through a
        // refresh.
        const auto listed = std::ranges::find(members, uid, &GuildMember::uid);
        _member = listed != members.end() ? *listed : GuildMember::from(_param);
    }

    void refreshUI() override {
        TaskCodeHelp::createRankPlayerCell(widget("pnl_head"), _member.toValue(), neutralRank, _member.isSelf());
        label("lbl_name").setText(PlayerText::name(_member.name));
        label("lbl_role").setText(UnionController::getRoleDesByType(_member.role));
        label("lbl_active").setText(_member.activeValue);
        label("lbl_login").setText(UnionViews::sinceLastLogin(_member));
        refreshButtons();
    }

    void refreshButtons() {
        const Role viewer = UnionData.guildRole;
        // The role test also covers the viewer's own card: a chief's own role is chief, so nothing
        // but the level of others is offered. A chief looking at a vice chief gets byChief; a vice
        // chief looking at another vice chief gets neither flag.
        const bool byChief = viewer == UnionState::UNION_ROLE_CHIEF && _member.role != UnionState::UNION_ROLE_CHIEF;
        const bool byVice = viewer == UnionState::UNION_ROLE_VICE && _member.role == UnionState::UNION_ROLE_MEMBER;
        button("btn_vice").setText(L(_member.role == UnionState::UNION_ROLE_VICE ? 13016 : 13017)).setVisible(byChief);
        button("btn_chief").setVisible(byChief);
        button("btn_kick").setVisible(byChief || byVice);
        button("btn_chat").setVisible(!_member.isSelf());
    }

    // Called inside the confirmation callbacks, so the ids are read when the viewer agrees, not
    // when the button is tapped.
    Value request() const { return {{"guildId", UnionData.guildId}, {"fid", _member.uid}}; }
    std::string name() const { return Markup::literal(PlayerText::name(_member.name)); }

    void btnVice() {
        const bool isVice = _member.role == UnionState::UNION_ROLE_VICE;
        const Role role = isVice ? UnionState::UNION_ROLE_MEMBER : UnionState::UNION_ROLE_VICE;
        // The direction is fixed at the tap and captured, so a refresh while the question is open
        // cannot turn an appointment into a dismissal.
        confirm(L(isVice ? 13016 : 13017), L(isVice ? 110034 : 110033, {name()}), [this, isVice, role] {
            send(isVice ? "Union_DismissVice" : "Union_AppointVice", request(),
                 [this, isVice, role](const Value& reply) {
                     Global::UIPushNotice(isVice ? Notice::UNION_DISMISS_VICE_SUCCESS
                                                 : Notice::UNION_APPOINT_VICE_SUCCESS,
                                          {{"uid", reply["viceManagerId"]}});
                     // Must come before refresh(), which takes the role from the stored list again
                     // and would otherwise draw the old post.
                     UnionController::updateGuildMemberInfoRole(_member.uid, role);
                     refresh();
                 });
        });
    }

    void btnChief() {
        confirm(L(13225), L(13226, {name()}), [this] {
            send("Union_TransferUnion", request(), [this](const Value& reply) {
                Global::UIPushNotice(Notice::UNION_TRANSFER_UNION_SUCCESS,
                                     {{"oldChiefId", PlayerData.uid}, {"newChiefId", reply["managerId"]}});
                close();
            });
        });
    }

    /// The card is gone before the hall hears of it.
    void btnKick() {
        confirm(L(13019), L(110032, {name()}), [this] {
            // The uid is copied into the callback because the notice goes out after close(), when
            // _member should no longer be read.
            send("Union_Kick", request(), [this, uid = _member.uid] {
                Message::show(L(13020));
                close();
                Global::UIPushNotice(Notice::UNION_KICK_SUCCESS, {{"uid", uid}});
            });
        });
    }

    void btnChat() {
        // refreshButtons hides this button on the viewer's own card; the test here keeps the rule
        // for the handler itself.
        if (_member.isSelf()) return void(Message::show(L(13098)));
        Dialogs::showDialog("ChatMain",
                            {.param = ChatState::TYPE_SECRET, .extparam = UnionViews::memberRecord(_member)});
    }

    GuildMember _member;
};

const ScreenEntry<UnionMemberInfo> entry{"UnionMemberInfo", {.layout = "UnionMemberInfo", .popup = true}};

} // namespace
} // namespace sortie
