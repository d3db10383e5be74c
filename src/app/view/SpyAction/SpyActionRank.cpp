/*
 * Copies the ranking, then fills one cell per entry from that copy, while the player's own rank
 * and score are read separately from the shared data. The player's own row is found by comparing
 * uids.
 */
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/RankPlace.h"

namespace sortie {
namespace {

/// The week's spy tower ranking by score, with the player's own place. It shows the ranking as it was on opening.
class SpyActionRank final : public Screen {
    void onEnter() override {
        _rankList = SpyActionData.rankList;
        const Int myRank = SpyActionData.myRank;
        // Rank 0 stands for having no place, so a text is shown instead of the number.
        label("lbl_rank").setText(myRank == 0 ? L(10008) : std::to_string(myRank));
        label("lbl_force").setText(SpyActionData.score);
        fillList("list", _rankList, [](Widget& cell, const ScoreEntry& entry, int index) {
            const int place = index + 1;
            const bool isSelf = entry.player.uid == PlayerData.uid;
            showRankPlace(cell, place, "img_rank", "lbl_rankNum");
            cell.widget("img_myself").setVisible(isSelf);
            cell.label("lbl_name").setText(PlayerText::name(entry.player.name));
            cell.label("lbl_lv").setText(entry.score);
            // The uid is blanked in the data given to the cell, so the cell can't find the
            // player's own row by it and is told through isSelf.
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), entry.player.toValue().set("uid", {}), place,
                                               isSelf);
        });
    }

    std::vector<ScoreEntry> _rankList;
};

const ScreenEntry<SpyActionRank> entry{"SpyActionRank", {.layout = "Act_ServerRank1", .popup = true}};

} // namespace
} // namespace sortie
