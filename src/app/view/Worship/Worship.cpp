/*
 * Shows up to three arena players and leads to the popups for saluting, collecting income and
 * editing a motto. The panels are drawn from `_shown`, a copy of the ranking renewed by
 * `refreshData`. The popups report back through notices: a reward or a new motto simply redraws,
 * while a salute compares the old copy with the new one and counts the changed incomes up.
 */
#include "app/controller/ArenaController.h"
#include "app/data/ArenaData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

// The default mottos are consecutive texts, one for each place: 101011, 101012 and 101013.
constexpr Int helpRow = 16, firstDefaultMotto = 101011;
/// A motto is typed in at most 48 units; what came in longer shows a few lines of it.
constexpr std::size_t mottoUnits = 96, mottoLines = 3;
constexpr int podiumPlaces = 3, countingSteps = 40;

/// The arena's top three, to be saluted for oil.
class Worship final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(13220), helpRow);
        onTap("Button_Get", [this] { open("WorshipReword"); });
        for (int place = 1; place <= podiumPlaces; ++place) {
            onTap(panel(place).button("btn_salute"), [this, place] { salute(place); });
            onTap(panel(place).button("btn_collect"), [this] { open("WorshipReword"); });
            onTap(panel(place).button("btn_motto"), [this, place] {
                open("WorshipMotto", {.param = Value{{"index", place}}});
            });
        }
    }

    void noticeRegister() override {
        refreshOn({Notice::WORSHIP_REWARD_SUCCESS, Notice::WORSHIP_UPDATE_MOTTO_SUCCESS});
        on(Notice::WORSHIP_SUCCESS, [this] { countUpIncomes(); });
    }

    void refreshData() override {
        ArenaController::seenWorships();
        // A copy, not a reference, so that `countUpIncomes` still has the previous incomes after
        // the ranking has changed.
        _shown = WorshipData.rankList;
    }

    void refreshUI() override {
        widget("Button_Get").setVisible(PlayerData.WorshipIncome > 0);
        for (int place = 1; place <= podiumPlaces; ++place) {
            // With fewer than three ranked players the remaining panels are hidden, and the
            // visibility test below keeps `_shown` from being read past its end.
            panel(place).setVisible(place <= std::ssize(_shown));
            if (panel(place).visible()) showTarget(panel(place), _shown[place - 1], place);
        }
    }

    void showTarget(Widget& cell, const WorshipTarget& target, int place) {
        const PlayerBrief& player = target.player;
        cell.image("img_rank").setPicture(Asset::getRankImg(place));
        cell.image("img_head").setPicture(Asset::getRolePhoto(player.image));
        cell.label("lbl_name").setText(PlayerText::name(player.name));
        cell.label("lbl_force").setText(player.force);
        cell.label("lbl_guild").setText(player.guildName.empty() ? L(10008) : PlayerText::name(player.guildName));
        cell.label("lbl_times").setText(target.getWorshipTimes);
        cell.label("player_worshipgold").setText(target.accumulatedIncome);
        cell.label("lbl_motto")
            .setText(target.motto.empty() ? L(firstDefaultMotto + place - 1)
                                          : PlayerText::shortened(target.motto, mottoUnits, mottoLines));
        // The player's own panel offers the motto, and collecting when there is income; other
        // panels offer the salute.
        cell.widget("btn_salute").setVisible(!player.isSelf());
        cell.widget("btn_motto").setVisible(player.isSelf());
        cell.widget("btn_collect").setVisible(player.isSelf() && PlayerData.WorshipIncome != 0);
    }

    void countUpIncomes() {
        // Must be taken before `refresh()`, which overwrites `_shown`.
        const std::vector<WorshipTarget> before = _shown;
        refresh();
        // The refreshed ranking may differ in length from the old one, so the index is held within
        // both.
        for (int index = 0; index < podiumPlaces && index < std::ssize(before) && index < std::ssize(_shown); ++index) {
            const Int from = before[index].accumulatedIncome, to = _shown[index].accumulatedIncome;
            // If another player has taken the place, the two incomes belong to different people
            // and counting from one to the other would mean nothing. The label then keeps the new
            // value that `refresh()` has set.
            if (from == to || before[index].player.uid != _shown[index].player.uid) continue;
            run(tween(1, [&income = panel(index + 1).label("player_worshipgold"), from, to](float share) {
                // Counts in 40 whole steps. From 1000 to 1100, a share of 0.5 gives step 20 and
                // shows 1050, and a share of 1 lands exactly on 1100. Multiplying before dividing
                // matters in whole numbers: 20 / 40 alone would be 0.
                income.setText(from + (to - from) * static_cast<Int>(share * countingSteps) / countingSteps);
            }));
        }
    }

    void checkUIHint() override {
        RedPoint::hint(button("Button_Get"), PlayerData.WorshipIncome > 0);
        // The hint is set on all three panels, though `showTarget` leaves the collect button
        // visible only on the player's own.
        for (int place = 1; place <= podiumPlaces; ++place)
            RedPoint::hint(panel(place).button("btn_collect"), PlayerData.WorshipIncome > 0);
    }

    void salute(int place) {
        if (ArenaController::getWorshipsLeft() > 0) {
            // The popup sends `uid` to the server and uses `index`, the place counted from 1, to
            // update the held ranking after the reply.
            open("WorshipMethod", {.param = Value{{"uid", _shown[place - 1].player.uid}, {"index", place}}});
            return;
        }
        // With no salutes left, the player is offered the "Recharge" screen instead.
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(29032),
               .alertContent = L(111147),
               .yesBtnTitle = L(3015),
               .yesCallback = [this] { open("Recharge"); }});
    }

    Widget& panel(int place) { return widget("pnl_place" + std::to_string(place)); }

    std::vector<WorshipTarget> _shown;
};

const ScreenEntry<Worship> entry{
    "Worship",
    {.layout = "Worship", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
