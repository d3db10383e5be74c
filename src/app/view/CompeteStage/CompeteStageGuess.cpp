/*
 * Lists the finalists and takes the player's bet on one of them. The list is a copy made by
 * refreshData, while the state of the bet is read from CompeteStageData at each draw. A tap goes
 * through btnGuess, which checks, asks for confirmation and sends; the reply redraws the list.
 */
#include "app/controller/CompeteStageController.h"
#include "app/controller/MarqueeController.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/CompeteStage/CompeteStageViews.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

constexpr Int nameGrade = 6;

/// The day's bet on one of the finalists, taken once.
class CompeteStageGuess final : public Screen {
    void refreshData() override { _finalists = CompeteStageData.competeLogs; }

    void refreshUI() override {
        fillList("list", _finalists, [this](Widget& cell, const TournamentFinalist& finalist) {
            // guessId is compared only once a bet exists. It holds the finalist's place, not a
            // uid.
            const bool isChosen = CompeteStageData.isGuessed && CompeteStageData.guessId == finalist.place;
            CompeteStageViews::showHead(cell.widget("pnl_head"), finalist.player);
            onTap(cell.widget("pnl_head"), Sound::windowOpen,
                  [uid = finalist.player.uid] { PlayerController::openPlayerCard(uid); });
            cell.label("lbl_name").setText(PlayerText::name(finalist.player.name));
            cell.label("lbl_force").setText(finalist.player.force);
            cell.widget("btn_guess").setVisible(!isChosen);
            // Once a bet is made, the chosen finalist shows a mark instead of the button, and the
            // others' buttons go dim.
            cell.button("btn_guess").setBright(!CompeteStageData.isGuessed);
            cell.widget("img_chosen").setVisible(isChosen);
            onTap(cell.widget("btn_guess"), Sound::baseButton, [this, finalist] { btnGuess(finalist); });
        });
    }

    void btnGuess(const TournamentFinalist& finalist) {
        if (!Unlock::isCompeteStageGuess(true)) return;
        if (CompeteStageData.isGuessed) return void(Message::show(L(111241)));
        // The alert reads its text as markup, so the name is made literal first and coloured
        // after; in the other order the colour would be shown as plain text.
        const std::string name =
            MarqueeController::getColorString(nameGrade, Markup::literal(PlayerText::name(finalist.player.name)));
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(29032),
               .alertContent = L(16022, {name}),
               .markup = true,
               .yesCallback = [this, place = finalist.place] {
                   // The place alone is captured, as the alert may outlive the cell it came from.
                   send("CompeteStage_Guess", {{"guessId", place}}, [this] { refreshUI(); });
               }});
    }

    std::vector<TournamentFinalist> _finalists;
};

const ScreenEntry<CompeteStageGuess> entry{"CompeteStageGuess", {.layout = "CompeteStageJingCai", .popup = true}};

} // namespace
} // namespace sortie
