/*
 * Lists the arena's ranked fighters from ArenaData and opens a fighter's player card when their
 * row is touched.
 */
#include "app/controller/ArenaController.h"
#include "app/manager/core/Screen.h"
#include "app/view/PVP/ArenaRows.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

/// The top of the arena's ladder, with what each rank earns in a day.
class PvpRank final : public Screen {
    void refreshUI() override {
        // The touch handler looks a fighter up by row index later, so this copy must keep the
        // order of the list filled from it, or a touch would open another player's card.
        _fighters = ArenaData.arenaGetRankListData.rankList;
        fillList("list", _fighters, [](Widget& cell, const ArenaFighter& fighter) {
            showArenaFighter(cell, fighter);
            cell.label("lbl_value").setText(L(101518, {ArenaController::getRewardPerDayByRankNum(fighter.tid)}));
        });
        get<RecyclingView>("list").onCellTouched([this](Widget&, int row) {
            Music::playEffect("windowOpen");
            PlayerController::openPlayerCard(_fighters[row].player.uid);
        });
    }

    std::vector<ArenaFighter> _fighters;
};

const ScreenEntry<PvpRank> entry{"pvp_rank", {.layout = "pvp_rank", .popup = true}};

} // namespace
} // namespace sortie
