/*
 * Lists the players of the ranking, with the player's own place and record above. It sends no
 * request: onEnter copies what BattlefieldData holds, so the ranking must be fetched before the
 * screen opens.
 */
#include "app/data/BattlefieldData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

constexpr int placesWithMedal = 3;

/// The battlefield's ranking by the coins won, as the map last asked for it.
class BattlefieldRank final : public Screen {
    void controlRegister() override {
        get<RecyclingView>("lsv_rank").onCellTouched([this](Widget&, int row) {
            // Rows count from zero, and a touch past the last filled one is ignored.
            if (row < static_cast<int>(_ranks.size()))
                PlayerController::openPlayerCard(_ranks[row].uid, {}, Sound::windowOpen);
        });
    }

    void onEnter() override {
        _ranks = BattlefieldData.rankList;
        const Int myRank = BattlefieldData.myRank;
        // A rank of 0 means unranked and shows a text. It also marks no row as the player's own,
        // since places start at 1.
        label("lbl_rank").setText(myRank == 0 ? L(10008) : std::to_string(myRank));
        label("lbl_record").setText(BattlefieldData.myRecord);
        fillList("lsv_rank", _ranks, [myRank](Widget& cell, const BattlefieldRankRow& row, int index) {
            const int place = index + 1;
            cell.widget("img_isMyself").setVisible(place == myRank);
            // Cells are reused while scrolling, so both widgets are set for each row. Index 2 is
            // place 3 and gets a medal; index 3 is place 4 and gets its number.
            cell.image("img_rank").setVisible(place <= placesWithMedal);
            if (place <= placesWithMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
            cell.label("fnt_rank").setText(std::to_string(place)).setVisible(place > placesWithMedal);
            Value head = row.toValue();
            head.set("milRank", row.milRank);
            TaskCodeHelp::createRankPlayerCell(cell.widget("img_head"), head, place, row.isSelf());
            cell.label("lbl_name").setText(PlayerText::name(row.name));
            cell.label("lbl_num").setText(row.record);
        });
    }

    // A copy of its own, so a touched row is looked up in the list that was drawn.
    std::vector<BattlefieldRankRow> _ranks;
};

const ScreenEntry<BattlefieldRank> entry{"BattlefieldRank", {.layout = "Battlefield_rank", .popup = true}};

} // namespace
} // namespace sortie
