/*
 * Handles the applicants to a guild and its recruit messages, as a panel embedded in a host
 * screen. On entry it fetches the requests and keeps its own copy, then records each answer beside
 * it, so an answered applicant stays listed with the outcome in place of the buttons. Answers are
 * also pushed as notices for other screens to act on. A free recruit message is followed by a line
 * in the world chat, and its toasts wait until that line comes back.
 */
#include "app/controller/ChatController.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Union/UnionTabs.h"

#include <map>

namespace sortie {
namespace {

constexpr Int neutralRank = 4;

/// The players who applied to join, each to accept or decline, and the guild's recruit messages.
class UnionApply final : public Component {
public:
    UnionApply() : Component("UnionApplyMember") {}

private:
    enum class Answer { none, agreed, refused };

    void controlRegister() override {
        onTap("btn_recruitFree", Sound::windowClose, [this] { btnRecruitFree(); });
        onTap("btn_recruitDiam", Sound::windowClose, [this] { btnRecruitDiam(); });
    }

    void onEnter() override {
        send("Union_GetRequestList", {{"guildId", UnionData.guildId}}, [this] {
            // Copied, so that changes to the shared request list after an answer do not take rows
            // away here.
            _requests = UnionData.UnionGetInfoTbl.requests;
            // Answers belong to the list just replaced; a player who applies again must get the
            // buttons back.
            _answers.clear();
            refreshUI();
            get<RecyclingView>("list_apply").scrollToStart();
        });
    }

    void refreshUI() override {
        widget("img_empty").setVisible(_requests.empty());
        fillList("list_apply", _requests, [this](Widget& cell, const PlayerBrief& applicant) {
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), applicant.toValue(), neutralRank);
            cell.label("lbl_name").setText(PlayerText::name(applicant.name));
            // An applicant without an entry has not been answered yet. Exactly one state holds, so
            // a cell shows either both buttons or one of the two labels.
            const Answer answer = _answers.contains(applicant.uid) ? _answers.at(applicant.uid) : Answer::none;
            cell.widget("btn_agree").setVisible(answer == Answer::none);
            cell.widget("btn_refuse").setVisible(answer == Answer::none);
            cell.widget("lbl_agreed").setVisible(answer == Answer::agreed);
            cell.widget("lbl_refused").setVisible(answer == Answer::refused);
            onTap(cell.widget("btn_agree"), [this, uid = applicant.uid] { decide(uid, true); });
            onTap(cell.widget("btn_refuse"), [this, uid = applicant.uid] { decide(uid, false); });
        });
    }

    // Nothing changes until the server replies. The notice then passes on the uid, and the answer
    // has to be stored before the list is reloaded, because the cells read it from _answers.
    void decide(const std::string& uid, bool agree) {
        send(agree ? "Union_Agree" : "Union_Refuse", {{"guildId", UnionData.guildId}, {"fid", uid}},
             [this, uid, agree](const Value& reply) {
                 Global::UIPushNotice(agree ? Notice::UNION_AGREE_SUCCESS : Notice::UNION_REFUSE_SUCCESS,
                                      {{"servData", reply}, {"uid", uid}});
                 _answers[uid] = agree ? Answer::agreed : Answer::refused;
                 TaskCodeHelp::reloadList(get<RecyclingView>("list_apply"));
             });
    }

    void btnRecruitFree() {
        // Once the free messages are used up, only a toast appears and nothing is sent.
        if (UnionData.recruitFreeTimes >= UnionState::GUILD_RECRUIT_FREE_MAX_NUM) return void(Message::show(L(100505)));
        send("Union_RecruitFree", Value::map(), [this] {
            ChatRecord line = ChatController::create(ChatState::TYPE_WORLD, L(100503, {UnionData.unionName}));
            line.subtype = ChatState::SUBTYPE_UNION_RECRUIT;
            // Registered before the line is sent, so that its reply cannot arrive unheard.
            awaitOwnLine();
            send("Chat_SendWorld", line.toValue());
        });
    }

    /// Every line of the world channel comes as the reply of that message, so the toasts wait for the player's own.
    void awaitOwnLine() {
        Requests::registerCallback(
            "Chat_SendWorld",
            [this](const Value& result) {
                // A line from somebody else uses up this callback, so it is registered anew. If
                // two other players' lines come first, it is registered three times in all and the
                // toasts appear once.
                if (result["content"]["fromId"].toText() != PlayerData.uid) return awaitOwnLine();
                Message::show(L(100507), {.kind = 1});
                // Shows what is left: with a limit of 5 and 2 used, it says 3.
                Message::show(L(100506, {UnionState::GUILD_RECRUIT_FREE_MAX_NUM - UnionData.recruitFreeTimes}),
                              {.kind = 2});
            },
            life());
    }

    void btnRecruitDiam() {
        // The price is named and confirmed before anything is sent. Unlike the free message, no
        // chat line is sent from here, so the toast follows the reply directly.
        confirm(L(100509), L(100510, {UnionState::recruitDiamond}),
                [this] { send("Union_RecruitDiam", Value::map(), [] { Message::show(L(100508)); }); });
    }

    std::vector<PlayerBrief> _requests;
    // Keyed by uid and filled only after a reply, so Answer::none is never stored.
    std::map<std::string, Answer> _answers;
};

} // namespace

Component& UnionTabs::createApply(Component& host, Widget& panel) {
    return host.embed<UnionApply>(panel);
}

} // namespace sortie
