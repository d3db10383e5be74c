/*
 * Lists the reward bands of the `SQL` table with the last row on top and marks the band that holds
 * `WorldBossData.myRank`.
 */
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// The boss coins that each band of the day's damage ranking pays, the best band first, with the player's marked.
class WorldBossRewardCheck final : public Screen {
    void refreshUI() override {
        const Int myRank = WorldBossData.myRank;
        label("lbl_myRank").setText(L(15024) + " " + (myRank == 0 ? L(10008) : std::to_string(myRank)));
        std::vector<Row> bands;
        // Row ids must run from 1 to the count without gaps. Five rows are listed as 5, 4, 3, 2,
        // 1, so the best band has to be the one with the highest id.
        const Int count = SQL::getWorldBossReward().count();
        for (Int id = count; id >= 1; --id) bands.push_back(SQL::getWorldBossReward(id));
        fillList("list", bands, [myRank](Widget& cell, const Row& band, int index) {
            const Int top = band["top"].toInt(), low = band["low"].toInt();
            const bool isFirst = index == 0;
            cell.image("img_first").setVisible(isFirst);
            if (isFirst) cell.image("img_first").setPicture(Asset::getRankImg(1));
            // The first cell shows the rank picture in place of its range text.
            cell.label("lbl_band").setText(std::to_string(top) + "~" + std::to_string(low)).setVisible(!isFirst);
            // Both ends belong to the band: 4~10 marks ranks 4 and 10 alike. Rank 0 is unranked
            // and marks nothing.
            cell.widget("img_self").setVisible(myRank != 0 && top <= myRank && myRank <= low);
            BagController::createItemCellByCode(
                cell.widget("pnl_reward1"),
                {band["rewardCode"].toInt(), band["rewardType"].toInt(), band["rewardNum"].toInt()});
            for (const char* slot : {"pnl_reward2", "pnl_reward3"}) cell.widget(slot).setVisible(false);
        });
    }
};

const ScreenEntry<WorldBossRewardCheck> entry{"WorldBossRewardCheck", {.layout = "WorldBoss_reward", .popup = true}};

} // namespace
} // namespace sortie
