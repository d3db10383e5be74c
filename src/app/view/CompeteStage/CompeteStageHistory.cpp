/*
 * Lists the player's logged fights with result and opponent, and replays one on request. A record
 * carries a code rather than the battle, so replay fetches the battle before entering it.
 */
#include "app/battle/BattleManager.h"
#include "app/data/CompeteStageData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/CompeteStage/CompeteStageViews.h"

namespace sortie {
namespace {

/// The player's own tournament fights, the newest first, each to replay.
class CompeteStageHistory final : public Screen {
    // The copy keeps the drawn list steady if CompeteStageData.myLogs changes while the window is
    // open.
    void refreshData() override { _reports = CompeteStageData.myLogs; }

    void refreshUI() override {
        widget("lbl_empty").setVisible(_reports.empty());
        fillList("list", _reports, [this](Widget& cell, const FightRecord& report) {
            cell.image("img_flag").setPicture(Asset::getFontImg(report.isWin ? "flagwin" : "flaglose"));
            CompeteStageViews::showHead(cell.widget("pnl_head"), report.opponent);
            cell.label("lbl_name").setText(PlayerText::name(report.opponent.name));
            // Takes only the code, which is all that the request needs.
            onTap(cell.widget("btn_replay"), Sound::baseButton, [this, code = report.code] { replay(code); });
        });
    }

    void replay(const Value& code) {
        send("Arena_PlayBack", {{"code", code}}, [](const Value& reply) {
            // Set in the reply rather than at the tap, so a request that brings no battle leaves
            // the flag as it was.
            Battle::IS_PLAY_BATTLE_BACK = true;
            BattleManager.enterCompeteStage(reply["process"]);
        });
    }

    std::vector<FightRecord> _reports;
};

const ScreenEntry<CompeteStageHistory> entry{"CompeteStageHistory", {.layout = "CompeteStageHistory", .popup = true}};

} // namespace
} // namespace sortie
