/*
 * Draws three popups of the grouped arena: ladders with a tab for each group, a list of past
 * fights, and the rewards by placing. The ladders and the rewards read data already held in
 * ArenaWorldWarData, while the fights come from the parameter the popup was opened with. A tab tap
 * stores the chosen group in a record that outlives the popup, then redraws, which marks the tabs
 * before it fills the list. The ladder and reward tabs are remembered separately, so switching one
 * leaves the other alone.
 */
#include "app/controller/ArenaWorldWarController.h"
#include "app/controller/SortController.h"
#include "app/data/ArenaWorldWarData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/sdk/StateRegistry.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr int placesWithMedal = 3;
constexpr Int groupCount = ArenaWorldWarState::GROUP_COUNT;

/// The tab that each popup last showed, for the rest of the session; 0 until the first opening.
struct WorldWarTabs {
    Int rank = 0;
    Int reward = 0;
};
WorldWarTabs tabs;
const StateEntry tabsEntry{"ArenaWorldWarTabs", tabs};

// Place 2 shows its medal and hides the label, place 7 hides the medal and writes "7", and place 0
// writes text 10008 for a player without a place. Both visibilities are set on every call, so a
// cell that showed a medal before is put right when it is filled again.
void showPlace(Widget& cell, Int place) {
    const bool hasMedal = place >= 1 && place <= placesWithMedal;
    cell.image("img_rank").setVisible(hasMedal);
    if (hasMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
    cell.label("lbl_rank").setText(place > 0 ? std::to_string(place) : L(10008)).setVisible(!hasMedal);
}

// Group numbers start at 1 and match the button names btn_tab1 onwards. The selected tab is
// disabled and the others are enabled again, so this has to run after each change of group.
void markTabs(Component& popup, Int selected) {
    for (Int group = 1; group <= groupCount; ++group) {
        Button& tab = popup.button(fmt::format("btn_tab{}", group));
        tab.setText(ArenaWorldWarController::getFroupName(group)).setEnabled(group != selected);
        Component::titleTab(tab, group == selected);
    }
}

/// The ladders of the four groups, as `ArenaWorldWar_getRank` has just sent them, with the player's own row.
class ArenaWorldWarRank final : public Screen {
    void controlRegister() override {
        // The handler runs long after the loop has ended, so it keeps its own copy of the group
        // number.
        for (Int group = 1; group <= groupCount; ++group)
            onTap(fmt::format("btn_tab{}", group), Sound::tabSwitch, [this, group] { btnRankTab(group); });
    }

    void refreshData() override {
        // Only the first opening picks a tab: group 3 starts on tab 3, and group 0 is raised to
        // tab 1. Later openings keep the player's last choice, even if the group has changed
        // since.
        if (tabs.rank == 0) tabs.rank = std::max<Int>(1, ArenaWorldWarData.group);
        _groups = ArenaWorldWarState::formatRankListData(ArenaWorldWarData.rankList);
    }

    void btnRankTab(Int group) {
        if (group == tabs.rank) return;
        tabs.rank = group;
        refreshUI();
    }

    void refreshUI() override {
        markTabs(*this, tabs.rank);
        // The group number is the index, so refreshData must have run first: it makes tabs.rank at
        // least 1 and fills the ladders.
        const std::vector<WorldWarRank>& rows = _groups[tabs.rank];
        const bool isOwnGroup = tabs.rank == ArenaWorldWarData.group;
        widget("pnl_own").setVisible(isOwnGroup);
        fillList("list", rows, [](Widget& cell, const WorldWarRank& row, int index) {
            // The rows stand in ladder order and the index counts from 0, so the first row is
            // place 1.
            showRow(cell, row, index + 1);
            cell.widget("img_self").setVisible(row.userInfo.uid == PlayerData.uid);
        });
        // The player's own panel is hidden on the other groups' tabs, so there is nothing more to
        // fill.
        if (!isOwnGroup) return;
        const auto mine =
            std::ranges::find(rows, PlayerData.uid, [](const WorldWarRank& row) { return row.userInfo.uid; });
        Widget& own = widget("pnl_own");
        // The place is the position in the ladder: a match four rows after the first gives place
        // 5.
        if (mine != rows.end()) return showRow(own, *mine, Int(mine - rows.begin()) + 1);
        // The player is not on the ladder, so the panel is filled from the player's own data and
        // shows no place.
        showPlace(own, 0);
        TaskCodeHelp::createRankPlayerCell(own.widget("pnl_head"), {{"image", ArenaWorldWarData.headImg}}, 4, true);
        own.label("lbl_name").setText(PlayerText::name(PlayerData.name));
        own.label("lbl_force").setText(PlayerData.force);
        own.label("lbl_score").setText(ArenaWorldWarData.rankScore);
    }

    // Serves both the list cells and the player's own panel, so the two must have the same child
    // widgets.
    static void showRow(Widget& cell, const WorldWarRank& row, Int place) {
        showPlace(cell, place);
        Value head = row.userInfo.toValue();
        head.erase("uid");
        TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, place, row.userInfo.isSelf());
        cell.label("lbl_name").setText(PlayerText::name(row.userInfo.name));
        cell.label("lbl_force").setText(row.userInfo.force);
        cell.label("lbl_score").setText(row.score);
    }

    // Rebuilt by refreshData only; a tab tap calls refreshUI alone and shows another ladder of the
    // same data.
    ArenaWorldWarState::ByGroup<WorldWarRank> _groups;
};

/// The player's fights in the arena, from `ArenaWorldWar_getRecord`, the newest first.
class ArenaWorldWarReport final : public Screen {
    void refreshUI() override {
        // The sort works on this separate vector, so the order in the parameter stays as it came.
        std::vector<Value> records(_param["revengeList"].begin(), _param["revengeList"].end());
        Sort::by(records, SortController::arenaWorldWarReportSort);
        fitWindowTo(records.size());
        widget("pnl_empty").setVisible(records.empty());
        fillList("list", records, [](Widget& cell, const Value& record) {
            // Any result other than 1 is drawn as a loss.
            const bool isWin = record["fightResult"].toInt() == 1;
            cell.image("img_flag").setPicture(Asset::getFontImg(isWin ? "flagwin" : "flaglose"));
            cell.image("img_arrow").setPicture(isWin ? "ui/kit/arrow_up.png" : "ui/kit/arrow_down.png");
            // The server sends this name as it is shown.
            cell.label("lbl_name").setText(PlayerText::name(record["defName"].toText()));
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"),
                                               {{"image", record["defImg"]}, {"lv", record["defLv"]}}, 4);
            // Both times are in milliseconds: a difference of 90000 becomes 90 seconds.
            const double seconds = (PlayerData.KAV_SERVER_TIME - record["fightTime"].toInt()) / 1000.0;
            cell.label("lbl_time").setText(ExWord::convertTime(seconds));
            // A flag of 0 is not a defence, whether it comes as a number or as false.
            const bool isAtkScore = isFlagSet(record["isDefender"]) ? !isWin : isWin;
            // An attack won or a defence lost shows atkScore; an attack lost or a defence won
            // shows defScore.
            cell.label("lbl_score").setText(record[isAtkScore ? "atkScore" : "defScore"].toText());
            cell.label("lbl_role").setText(L(record["atkuid"].toText() == PlayerData.uid ? 111406 : 111407));
        });
    }

    /// The window is as tall as its fights; a long list ends in part of a row, which shows that it scrolls, and an
    /// empty one leaves room for its note.
    void fitWindowTo(std::size_t records) {
        constexpr float rowHeight = 120, gap = 8, emptyRows = 2, mostRows = 6.4f;
        const float rows = records == 0 ? emptyRows : std::min(static_cast<float>(records), mostRows);
        Widget& list = widget("pnl_records");
        // The gap after the last row is taken off: three fights need 128 * 3 - 8 = 376, none take
        // two rows or 248, and ten stop at 128 * 6.4 - 8 = 811.2.
        list.setHeight((rowHeight + gap) * rows - gap);
        // A short screen stops the window before that height: the list then ends where the window's inside does.
        const Widget& window = widget("pnl_window");
        const float windowFoot = window.toWorld({0, window.arrangement().padding.bottom}).y;
        // Measured after the new height is set, since that height decides where the list ends.
        // World y grows upwards: with the window's foot at 100 and the list's at 60, the list is
        // 40 too tall.
        const float overrun = windowFoot - list.toWorld({0, 0}).y;
        if (overrun > 0) list.setHeight(list.height() - overrun);
    }
};

/// What each placing of each group earns.
class ArenaWorldWarReward final : public Screen {
    void controlRegister() override {
        for (Int group = 1; group <= groupCount; ++group)
            onTap(fmt::format("btn_tab{}", group), Sound::tabSwitch, [this, group] { btnTab(group); });
    }

    void btnTab(Int group) {
        tabs.reward = group;
        refreshUI();
    }

    void refreshUI() override {
        // The starting tab is chosen here, before markTabs and the reward lookup, which both need
        // a group of at least 1.
        if (tabs.reward == 0) tabs.reward = std::max<Int>(1, ArenaWorldWarData.group);
        markTabs(*this, tabs.reward);
        fillList("list", ArenaWorldWarData.getRewardByGroup(tabs.reward),
                 [](Widget& cell, const WorldWarRewardBand& band) {
                     cell.label("lbl_name").setText(band.name);
                     // Slots count from 1 and rewards from 0. A band with two rewards fills
                     // pnl_item1 and pnl_item2 and hides pnl_item3; a fourth reward would have no
                     // slot.
                     for (std::size_t slot = 1; slot <= 3; ++slot) {
                         Widget& holder = cell.widget(fmt::format("pnl_item{}", slot));
                         holder.setVisible(slot <= band.reward.size());
                         if (slot <= band.reward.size())
                             BagController::createItemCellByCode(holder, band.reward[slot - 1]);
                     }
                 });
    }
};

const ScreenEntry<ArenaWorldWarRank> rank{"ArenaWorldWarRank", {.layout = "ArenaWorldWarRank", .popup = true}};
const ScreenEntry<ArenaWorldWarReport> report{"ArenaWorldWarReport", {.layout = "ArenaWorldWarRrport", .popup = true}};
const ScreenEntry<ArenaWorldWarReward> reward{"ArenaWorldWarReward", {.layout = "ArenaWorldWarReward", .popup = true}};

} // namespace
} // namespace sortie
