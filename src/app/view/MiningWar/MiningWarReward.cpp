/*
 * Lists the rewards with the player's progress towards each, from counts of wins and fights copied
 * out of MiningWarData on every refresh. A claim sends the reward's id, shows the items from the
 * reply and refreshes the list.
 */
#include "app/data/MiningWarData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// The mining war's rewards for a number of fights, each claimed once it is reached.
class MiningWarReward final : public Screen {
    void initText() override {
        label("lbl_title").setText(L(111383));
        label("lbl_reward_1").setText(L(110671));
        label("lbl_reward_1_0").setText(L(110220));
        // The layout has labels that this screen does not use; they are emptied and hidden.
        for (const char* empty : {"lbl_friends_des_3", "lbl_reward_1_0_0", "lbl_winTimes"})
            label(empty).setText("").setVisible(false);
    }

    void refreshData() override {
        _wins = MiningWarData.miningWarFightWinTimes;
        _fights = MiningWarData.miningWarFightTimes;
        _rows = MiningWarData.getMiningWarRewardList().rows;
    }

    void refreshUI() override {
        label("lbl_warTimes").setText(_fights);
        fillList("lsv_reward", _rows, [this](Widget& cell, const CountReward& row) { showCell(cell, row); });
    }

    Int countFor(const CountReward& row) const {
        if (row.type == MiningWarState::MiningWarRewardTypeWin) return _wins;
        if (row.type == MiningWarState::MiningWarRewardTypeWar) return _fights;
        // A reward of another type counts as 0, so it stays out of reach for any target above
        // zero.
        return 0;
    }

    void showCell(Widget& cell, const CountReward& row) {
        const Int count = countFor(row);
        const bool isWins = row.type == MiningWarState::MiningWarRewardTypeWin;
        const bool isFights = row.type == MiningWarState::MiningWarRewardTypeWar;
        cell.label("lbl_text").setText(isWins ? L(110323, {row.num}) : isFights ? L(110331, {row.num}) : "");
        // The count stops at the target: 12 fights towards 10 read as 10/10.
        cell.label("lbl_progress").setText(fmt::format("{}/{}", std::min(count, row.num), row.num));
        cell.image("img_notReach").setVisible(count < row.num);
        const bool isReached = row.num <= count;
        Button& claim = cell.button("btn_get");
        // The button shows only between reaching the target and claiming. Before that the mark for
        // not reached is shown, and afterwards the one for received.
        claim.setVisible(!row.isReceive && isReached);
        cell.widget("img_received").setVisible(row.isReceive);
        BagController::createItemCellByCode(cell.widget("pnl_item"), row.reward);
        // The handler copies the id, as the rows are replaced on the next refresh.
        if (isReached) onTap(claim, Sound::baseButton, [this, id = row.id] { btnGet(id); });
    }

    void btnGet(Int id) {
        send("MiningWar_GetReward", {{"id", id}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refresh();
        });
    }

    Int _wins = 0, _fights = 0;
    std::vector<CountReward> _rows;
};

const ScreenEntry<MiningWarReward> entry{"MiningWarReward", {.layout = "Materiel_reward", .popup = true}};

} // namespace
} // namespace sortie
