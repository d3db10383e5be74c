/*
 * Shows a ranking for each of four camps, a fifth tab with the rewards by rank, and a footer with
 * the player's own standing. redisplay() turns _curTab into what is on view: it draws the bands,
 * draws a list already loaded, or requests one and draws it on the reply. Loaded lists stay in
 * _lists while the screen lives. The reply for the player's own camp also renews the rank, which
 * goes to the footer and, by notice, to other screens.
 */
#include "app/controller/MunitionController.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Codec.h"

#include <array>

namespace sortie {
namespace {

// Starting and stopping the timer must use the same key.
constexpr std::string_view rankClockKey = "MunitionRank";
// Tabs 1 to 4 are also the camp numbers, so loops that stop below this value run over the camps.
constexpr Int rewardTab = 5;
constexpr int placesWithMedal = 3;
constexpr std::size_t goodsCells = 4;
constexpr Int secondsPerDay = 86400;
/// From two days on, the countdown gives way to a plain text.
constexpr Int daysShownAsText = 2;

// Places 1 to 3 show a medal and 4 onwards the text. Both visibilities are set each time, because
// a reused cell may have shown the other. For the bands, the place is the band's position in the
// list.
void showPlace(Widget& cell, int place, const std::string& text) {
    cell.image("img_rank").setVisible(place <= placesWithMedal);
    if (place <= placesWithMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
    cell.label("lbl_rank").setText(text).setVisible(place > placesWithMedal);
}

/// The supply war's ranking of each camp this week, and what the rank bands earn.
class MunitionRank final : public Screen {
    void controlRegister() override {
        for (Int tab = 1; tab <= rewardTab; ++tab)
            onTap(button(tabName(tab)), Sound::baseButton, [this, tab] {
                _curTab = tab;
                redisplay();
            });
        get<RecyclingView>("list_rank").onCellTouched([this](Widget&, int row) {
            const auto list = _lists.find(_curTab);
            // While a newly chosen tab waits for its reply, the list widget still holds the former
            // rows and _lists has no entry for the tab; such a tap does nothing.
            if (list != _lists.end() && row < static_cast<int>(list->second.size()))
                PlayerController::openPlayerCard(list->second[row]["uid"], {}, Sound::windowOpen);
        });
    }

    void onEnter() override {
        _myRank = _param["myRank"].toInt();
        _myScore = _param["myScore"].toInt();
        _myCamp = MunitionData.munitionCamp;
        // A camp outside 1 to 4, such as 0 for none, opens the first tab.
        _curTab = _myCamp >= 1 && _myCamp < rewardTab ? _myCamp : 1;
        _bands = MunitionController::formatRankReward();
        for (Int camp = 1; camp < rewardTab; ++camp)
            label(fmt::format("lbl_{}", camp)).setText(L(MunitionController::getCamp(camp).nameText));
        showFooter();
        // The direct call fills the label at once instead of a second later. If no ticking is
        // needed, the first tick ends the timer.
        countDown();
        everySecond(rankClockKey, [this] { countDown(); });
        redisplay();
    }

    static std::string tabName(Int tab) { return fmt::format("btn_{}", tab); }

    void showFooter() {
        label("lbl_myRank").setText(_myRank == 0 ? L(10008) : std::to_string(_myRank));
        label("lbl_myScore").setText(_myScore);
        label("lbl_myCamp").setText(L(MunitionController::getCamp(_myCamp).nameText));
    }

    void countDown() {
        const Int left = MunitionController::getSecondsUntilReset();
        if (left <= 0) stopEverySecond(rankClockKey);
        // Whole days decide the form: 172800 seconds give 2 and the plain text, 172799 give 1 and
        // the running countdown.
        const Int days = left / secondsPerDay;
        if (days >= daysShownAsText) {
            stopEverySecond(rankClockKey);
            return void(label("lbl_time").setText(L(110329)));
        }
        // As the other countdowns read: "1d 23:59:59", or "23:59:59" on the last day.
        label("lbl_time").setText(ExWord::timeConvert2(static_cast<double>(left)));
    }

    void redisplay() {
        widget("pnl_camp").setVisible(_curTab != rewardTab);
        widget("pnl_reward").setVisible(_curTab == rewardTab);
        for (Int tab = 1; tab <= rewardTab; ++tab) {
            const bool isCurrent = tab == _curTab;
            // The current tab cannot be tapped again.
            button(tabName(tab)).setEnabled(!isCurrent);
            label(fmt::format("lbl_{}", tab)).setColor(isCurrent ? Colors::btn_highlight : Colors::btn_normal);
            if (tab < rewardTab) button(tabName(tab)).image(tabName(tab)).setBright(!isCurrent);
        }
        if (_curTab == rewardTab) return showBands();
        if (_lists.contains(_curTab)) return showRanks(_lists[_curTab]);
        // The camp is fixed here because the player may change tabs before the reply arrives, and
        // _curTab would then name another one.
        const Int camp = _curTab;
        send("Munition_GetRank", {{"camp", camp}}, [this, camp](const Value& reply) {
            if (camp == _myCamp) {
                _myRank = reply["myRank"].toInt();
                showFooter();
                Global::UIPushNotice(Notice::MUNITION_RANK_REFRESH, {{"myRank", _myRank}});
            }
            // Taking the reference creates the entry, so a camp with an empty ranking also counts
            // as loaded.
            std::vector<Value>& list = _lists[camp];
            for (const Value& entry : reply["rankList"]) list.push_back(entry);
            // A reply for a tab that has since been left is kept but not drawn over the current
            // one.
            if (_curTab == camp) showRanks(list);
        });
    }

    void showRanks(const std::vector<Value>& list) {
        fillList("list_rank", list, [](Widget& cell, const Value& entry, int index) {
            // The place comes from the position alone, so the list must keep the order of the
            // reply.
            const int place = index + 1;
            const bool isSelf = entry["uid"].toText() == PlayerData.uid;
            cell.widget("img_self").setVisible(isSelf);
            showPlace(cell, place, std::to_string(place));
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), entry, place, isSelf);
            // Names arrive URL-encoded and have to be decoded before they are formatted.
            cell.label("lbl_name").setText(PlayerText::name(Codec::urlDecode(entry["name"].toText())));
            cell.label("lbl_score").setText(entry["score"].toInt());
            cell.label("lbl_force").setText(entry["force"].toInt());
            cell.label("lbl_streak").setText(entry["streakCurr"].toInt());
        });
    }

    void showBands() {
        fillList("list_reward", _bands, [this](Widget& cell, const RankBand& band, int index) {
            const int place = index + 1;
            cell.widget("img_self").setVisible(band.holds(_myRank));
            showPlace(cell, place, fmt::format("{}~{}", band.top, band.low));
            for (std::size_t slot = 0; slot < goodsCells; ++slot) {
                Widget& holder = cell.widget(fmt::format("pnl_item{}", slot + 1));
                // With two goods in a band, slots 1 and 2 show and 3 and 4 are hidden, which also
                // clears what a reused cell showed before.
                holder.setVisible(slot < band.reward.size());
                if (slot < band.reward.size()) BagController::createItemCellByCode(holder, band.reward[slot]);
            }
        });
    }

    Int _myRank = 0, _myScore = 0, _myCamp = 0;
    Int _curTab = 1;
    std::vector<RankBand> _bands;
    std::map<Int, std::vector<Value>> _lists;
};

const ScreenEntry<MunitionRank> entry{"MunitionRank", {.layout = "Materiel_rank", .popup = true}};

} // namespace
} // namespace sortie
