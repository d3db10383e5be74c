#pragma once

#include "app/data/RuneData.h"
#include "app/manager/core/Screen.h"

#include <array>

namespace sortie {
class RuneCell;
}

namespace sortie {

/// Draws runes onto a board of twenty in four tiers of price, merges the lesser ones of the board into its best, and
/// puts the board into the bag; its second tab lists every rune by grade. Closing it puts the board into the bag.
class RuneResearch final : public Screen {
    // ---- The screen and its tabs
    void initWidget() override;
    void initText() override;
    void controlRegister() override;
    void noticeRegister() override;
    void onEnter() override;
    void onExit() override;
    void addGuide() override;
    void changeRuneState(int tab);
    void btnRuneOverview();
    void showOverview();
    void btnPlaneMain();

    // ---- The board
    void refreshDrawRuneUI();
    RuneCell& makeIcon(const RuneEntry& rune, bool takesTouches);
    Widget& slotPanel(Int slot) { return widget(fmt::format("pnl_rune{}", slot)); }
    /// Puts the board into the bag, and goes on by `type` once it is there.
    void placeBag(bool toasts, std::optional<std::string> type = {});
    void onPlacedInBag(const Value& payload);
    static Int boardCount();

    // ---- Draws
    void btnResearchType();
    void btn10Research();
    void btnTopResearch();
    void revealStep(const std::shared_ptr<const Value>& reply, std::size_t index);
    void endReveal(Int tier);
    Int storedTier() const;
    void storeTier(Int tier);

    // ---- Merging
    void btnRuneCompose();
    void playMerge(const RuneEntry& target, RuneEntries feed, RuneEntries kept);
    void setMergeButtonsEnabled(bool enabled);

    // ---- The tiers
    void setRuneResearchUI(Int tier);
    void showSpheres(Int tier);
    void showMarker(Int tier);
    void moveGlow(Int from, std::optional<Int> to);
    void pulse(Int tier);
    void playLink(Int link, double speed);
    void playAnimation(Int oldTier, Int newTier, const Value& records, bool isTop);
    void runeAnimation(const Value& records, std::size_t index);
    /// Holds off touches and the back key while a reveal runs, which ends by storing the tier that it reached.
    void setMask(bool on);

    // ---- The overview tab
    void refreshRuneData();
    std::array<bool, 5> getStars();
    void refreshRuneUIByStar(const std::array<bool, 5>& stars);
    std::vector<RuneEntry> getDataByStar(const std::array<bool, 5>& stars) const;
    void btnTypeSearch(Int grade);
    void showRuneInfo(Widget& cell, const RuneEntry& rune);

    /// The tier that the display shows; it runs ahead through the tiers of a reveal.
    Int currentBookDrawType = 1;
    std::array<Handle<Node>, 5> _glows;
    /// The runes of each grade 1 to 5, best first; `runeData` empties those that the player hides.
    std::array<RuneEntries, 6> m_data, runeData;
    std::array<bool, 5> stars{};
};

} // namespace sortie
