/*
 * On entering, the popup copies the ranking and the player's own rank from BesiegeData and derives
 * the reward bands from that rank. Both lists are filled once, and switching tabs only shows one
 * panel and hides the other. Positions in the bands count from 1 and 0 stands for none, so each
 * use as a vector index subtracts 1.
 */
#include "app/controller/BesiegeController.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

constexpr int placesWithMedal = 3;
constexpr int rankTab = 1, bandTab = 2;

// Only the first good of a reward is shown. An empty reward hides the icon and puts a text in
// place of the count, which also keeps front() from being called on an empty vector.
void showReward(Image& icon, Label& count, const std::vector<Goods>& reward) {
    icon.setVisible(!reward.empty());
    if (reward.empty()) return void(count.setText(L(10008)));
    icon.setPicture(Asset::getItem84Icon(reward.front().code));
    count.setText(reward.front().num);
}

// Places 1 to 3 show a medal and hide the figure; place 4 hides the medal and shows its text. For
// bands the place is the position in the list, so the third band gets a medal and not its range.
void showPlace(Widget& cell, int place, const std::string& text) {
    cell.image("img_rank").setVisible(place <= placesWithMedal);
    if (place <= placesWithMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
    cell.widget("fnt_rank").setVisible(place > placesWithMedal);
    // The figure may be either kind of label, so both types are looked up and the one that is
    // found gets the text.
    if (auto* figure = cell.find<BitmapLabel>("fnt_rank")) figure->setText(text);
    if (auto* figure = cell.find<Label>("fnt_rank")) figure->setText(text);
}

/// The honour ranking of today, as it was when the besiege screen asked for it, and the rewards of the rank bands.
class BesiegeRank final : public Screen {
    void controlRegister() override {
        onTap("btn_tip1", Sound::tabSwitch, [this] { switchTab(rankTab); });
        onTap("btn_tip2", Sound::tabSwitch, [this] { switchTab(bandTab); });
        // The row counts from 0 and indexes the same vector that filled the list, so the two must
        // keep the same order.
        get<RecyclingView>("ScrollView_1").onCellTouched([this](Widget&, int row) {
            PlayerController::openPlayerCard(_ranks[row].player.uid, {}, Sound::windowOpen);
        });
    }

    void refreshData() override {
        _ranks = BesiegeData.rankList;
        _myRank = BesiegeData.myRank;
        // The bands depend on the rank, so it has to be read first.
        _bands = BesiegeController::getRankRewardInfo(_myRank);
    }

    void onEnter() override {
        refreshData();
        fillList("ScrollView_1", _ranks, [](Widget& cell, const ScoreEntry& row, int index) {
            const int place = index + 1;
            const bool isSelf = row.player.uid == PlayerData.uid;
            cell.widget("img_isMyself").setVisible(isSelf);
            showPlace(cell, place, std::to_string(place));
            TaskCodeHelp::createRankPlayerCell(cell.widget("img_head"), row.player.toValue(), place, isSelf);
            cell.label("lbl_name").setText(PlayerText::name(row.player.name));
            cell.label("lbl_honor").setText(row.score);
        });
        fillList("ScrollView_2", _bands.bands, [this](Widget& cell, const RankBand& band, int index) {
            const int place = index + 1;
            cell.widget("img_isMyself").setVisible(place == _bands.myIndex);
            showPlace(cell, place, std::to_string(band.top) + "~" + std::to_string(band.low));
            showReward(cell.image("Image_benefit"), cell.label("lbl_benefit"), band.reward);
        });
        switchTab(rankTab);
    }

    void switchTab(int tab) {
        _curTab = tab;
        // Tabs count from 1 but the lit button is given from 0: rankTab becomes 0 and bandTab
        // becomes 1.
        markLitTab({"btn_tip1", "btn_tip2"}, tab - 1);
        refreshUI();
    }

    void refreshUI() override {
        widget("img_bg1").setVisible(_curTab == rankTab);
        widget("img_bg2").setVisible(_curTab == bandTab);
        const bool hasBand = _bands.myIndex > 0;
        label("lbl_myRank").setText(_myRank == 0 ? L(10008) : std::to_string(_myRank));
        showReward(image("img_icon_my"), label("lbl_myReward"),
                   hasBand ? _bands.bands[_bands.myIndex - 1].reward : std::vector<Goods>{});
        // Without a band to aim for, the labels below stay untouched, and the index of -1 that 0
        // would give is avoided.
        if (_bands.expectIndex <= 0) return;
        const RankBand& goal = _bands.bands[_bands.expectIndex - 1];
        // The goal is the last place that still earns the band: for a band shown as 11~20 it is
        // 20.
        label("lbl_expectRank").setText(goal.low);
        showReward(image("img_icon"), label("lbl_expectReward"), goal.reward);
    }

    std::vector<ScoreEntry> _ranks;
    Int _myRank = 0;
    BesiegeController::RankRewardInfo _bands;
    int _curTab = rankTab;
};

const ScreenEntry<BesiegeRank> entry{"BesiegeRank", {.layout = "besiegeRank", .popup = true}};

} // namespace
} // namespace sortie
