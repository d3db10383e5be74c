/*
 * Puts a question with four answers to the player, sends the chosen number to the server and opens
 * the winning or losing popup according to the reply. Choosing only records the answer, which can
 * still be changed until it is confirmed. Closing without an answer pushes the return notice
 * instead.
 */
#include "app/data/SpyActionData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/SpyAction/SpyActionPopups.h"
#include "app/view/common/SpyActionTyping.h"

#include <array>

namespace sortie {
namespace {

constexpr std::array<std::string_view, 4> letters{"A", "B", "C", "D"};

/// A suspect who asks a question before they help: four answers, of which one is right.
class SpyActionGuess final : public Screen {
    void controlRegister() override {
        // Answers count from 1 and the letters array from 0, hence the subtraction: answer 2 is
        // button "btn_B".
        for (int answer = 1; answer <= 4; ++answer)
            onTap("btn_" + std::string(letters[answer - 1]), Sound::baseButton, [this, answer] { btnChoose(answer); });
        onTap("btn_ok", Sound::baseButton, [this] { btnConfirm(); });
    }

    void onEnter() override {
        widget("pnl_towerfight").setVisible(false);
        widget("pnl_dialogue_fight").setVisible(false);
        SpyActionPopups::showStageAndRewards(layout(), _param, _extparam);
        SpyActionController::typeOut(widget("pnl_dialogue_guess"), L(110160), true);
        const Row question = SQL::getSpyActionQuestion(_param["questionNum"]);
        label("lbl_question").setText(question["des"].toText());
        for (int answer = 1; answer <= 4; ++answer) {
            const std::string letter(letters[answer - 1]);
            label("lbl_" + letter + "_0").setText(std::to_string(answer) + ": ");
            // The parameter's entry for this position names the column of the question row that
            // holds the text, so the parameter sets the order of the answers. What is sent later
            // is the position, not that column name.
            label("lbl_" + letter).setText(question[_param["question"][answer].toText()].toText());
        }
    }

    void btnChoose(int answer) {
        _chosen = answer;
        // The disabled button marks the current choice, and enabling the other three lets the
        // player switch.
        for (int other = 1; other <= 4; ++other)
            button("btn_" + std::string(letters[other - 1])).setEnabled(other != answer);
    }

    void btnConfirm() {
        if (_chosen == 0) return void(Message::show(L(110184)));
        // Stops a second tap from sending the answer again while the reply is on its way.
        button("btn_ok").setEnabled(false);
        // The reply closes this screen before it opens the next popup, so the callback carries its
        // own copies instead of reading the members.
        const Value param = _param, role = _extparam;
        send("SpyAction_Guess", {{"map", SpyActionData.curStage}, {"answer", _chosen}},
             [this, param, role](const Value& reply) {
                 close();
                 const Value stage = param["map"];
                 // A current stage of 0 means the run has ended. That is a loss unless all stages
                 // are passed, since passing the last one is shown as a win.
                 if (reply["spyAction"]["curMap"].toInt() == 0 && !SpyActionData.isAllPass) {
                     Dialogs::showDialog("SpyActionLose",
                                         {.param = {{"type", SpyActionState::TYPE_GUESS}, {"stage", stage}}});
                     return;
                 }
                 Dialogs::showDialog(
                     "SpyActionWin",
                     {.param = {{"scoreGot", reply["scoreGot"]},
                                {"extraRewardList", reply["extraRewardList"]},
                                {"rewardList", reply["rewardList"]}},
                      .extparam = {{"type", SpyActionState::TYPE_GUESS}, {"stage", stage}, {"role", role}}});
             });
    }

    void btnClose() override {
        close();
        Global::UIPushNotice(Notice::SPYACTION_RETURN);
    }

    // 0 until an answer is picked, then 1 to 4.
    int _chosen = 0;
};

const ScreenEntry<SpyActionGuess> entry{"SpyActionGuess", {.layout = "Tower_fight", .popup = true}};

} // namespace
} // namespace sortie
