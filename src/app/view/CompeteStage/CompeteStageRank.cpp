/*
 * Fills the record window from three entries of CompeteStageData, each of which may be missing.
 * Every entry is tested on its own and falls back to a placeholder name and zero, so one record
 * can show while another is empty. Nothing is fetched here: the opener sends the request first.
 */
#include "app/data/CompeteStageData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {
namespace {

/// Each game of a running streak takes this much, in per cent, off the power of those who challenge the champion.
constexpr Int percentPerStreak = -6;
// Gives the champion's head the look of first place.
constexpr Int championPlace = 1;

/// The tournament's record holders: the longest streak, the most titles and the last champion.
class CompeteStageRank final : public Screen {
    void refreshUI() override {
        const auto& streak = CompeteStageData.winningStreakPlayer;
        label("lbl_streakName").setText(streak ? PlayerText::name(streak->player.name) : L(16020));
        // The record streak is tourWinningStreak; the champion's own figures further down use
        // tourStreakRecord instead.
        label("lbl_streak").setText(std::to_string(streak ? streak->tourWinningStreak : 0) + " " + L(110330));
        const auto& titles = CompeteStageData.championTimesPlayer;
        label("lbl_titlesName").setText(titles ? PlayerText::name(titles->player.name) : L(16020));
        label("lbl_titles").setText(std::to_string(titles ? titles->tourChampionTimes : 0) + L(1409));

        const auto& champion = CompeteStageData.championPlayer;
        // The empty mark and the head exclude each other, and the head is built only for a
        // champion who exists.
        widget("img_none").setVisible(!champion);
        widget("pnl_head").setVisible(bool(champion));
        if (champion) TaskCodeHelp::createRankPlayerCell(widget("pnl_head"), champion->player.toValue(), championPlace);
        label("lbl_name").setText(champion ? PlayerText::name(champion->player.name) : L(16020));
        // No champion and a champion without a guild end in the same text. The champion is tested
        // first, as the guild name is read through it.
        label("lbl_guild")
            .setText(champion && !champion->player.guildName.empty() ? PlayerText::name(champion->player.guildName)
                                                                     : L(13209));
        label("lbl_streakNow").setText(L(1235, {champion ? champion->tourStreakRecord : 0}));
        label("lbl_championTimes").setText(L(1235, {champion ? champion->tourChampionTimes : 0}));
        // A streak of 3 gives 3 * -6, shown as "-18%"; no champion gives "0%".
        label("lbl_percent")
            .setText(std::to_string((champion ? champion->tourStreakRecord : 0) * percentPerStreak) + "%");
    }
};

const ScreenEntry<CompeteStageRank> entry{"CompeteStageRank", {.layout = "CompeteStageRank", .popup = true}};

} // namespace
} // namespace sortie
