/*
 * Lists the gifts of the level thresholds, lets the player claim those reached, and during the
 * guide points at one item of one gift. refreshData builds and sorts _gifts from the detail rows,
 * the rewardGot record and the player's level; drawGift then shows one of three states for a gift.
 * onEnter has to refresh before pointTutorial, which searches _gifts and needs the drawn cell.
 */
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

// The guide's target is the item in slot 3 of the gift for level 15.
constexpr Int tutorialLevel = 15;
constexpr int tutorialSlot = 3;

/// A gift of a level threshold.
struct LevelGift {
    Int key = 0;
    Int level = 0;
    std::vector<std::optional<Goods>> slots; ///< Four, empty where the code is 0 or less.
    // Set when rewardGot has the row's key, whatever value is stored under it.
    bool isGot = false;

    // Compares with the level at the moment of the call; reaching the threshold exactly is enough,
    // so level 15 opens the gift of 15.
    bool isLocked() const { return PlayerData.lv < level; }
};

/// One gift for each level threshold, claimed once reached: claimable first, then those to come, claimed last.
class ActLvGift final : public ActivityPage {
    void onEnter() override {
        refresh();
        // With dragging off during the guide, the player cannot move the marked cell away.
        strip().setDragEnabled(!GuideManager::isGuideStart());
        if (GuideManager::isGuideStart()) pointTutorial();
    }

    void refreshData() override {
        const Value& got = getActData(showId())["rewardGot"];
        _gifts.clear();
        for (const auto& [key, row] : getActDetail(showId()).entries()) {
            LevelGift gift{.key = key.toInt(), .level = row["level"].toInt(), .isGot = got.has(key.toText())};
            for (int slot = 1; slot <= 4; ++slot) {
                // An empty slot keeps its place, so codes 101, 0, 205, 0 fill the first and third
                // panels and leave the second and fourth hidden.
                const Int code = row[fmt::format("code{}", slot)].toInt();
                gift.slots.push_back(code > 0 ? std::optional(Goods{code, row[fmt::format("type{}", slot)].toInt(),
                                                                    row[fmt::format("num{}", slot)].toInt()})
                                              : std::nullopt);
            }
            _gifts.push_back(std::move(gift));
        }
        std::ranges::stable_sort(_gifts, {}, [](const LevelGift& gift) {
            // At level 20, with gift 10 claimed and 15, 20 and 25 not, the order becomes 15, 20,
            // 25, 10.
            const int part = gift.isLocked() ? 1 : gift.isGot ? 2 : 0;
            return std::pair(part, gift.level);
        });
    }

    void refreshUI() override {
        fillList("lsv_goals", _gifts, [this](Widget& cell, const LevelGift& gift) { drawGift(cell, gift); });
    }

    void drawGift(Widget& cell, const LevelGift& gift) {
        // The list reuses its cells, so the state controls are hidden first; otherwise a cell
        // could keep the mark of the gift it showed before.
        for (const char* control : {"img_got", "btn_get", "btn_go", "btn_charge", "img_unfinished"})
            cell.widget(control).setVisible(false);
        for (int slot = 1; slot <= 4; ++slot) {
            Widget& holder = cell.widget(fmt::format("pnl_item{}", slot));
            holder.setVisible(gift.slots[slot - 1].has_value());
            if (!holder.visible()) continue;
            ItemCell::in(holder).show(*gift.slots[slot - 1]);
            onTap(holder, [] { GuideManager::count(true); });
        }
        cell.label("lbl_des").setText(std::to_string(gift.level) + L(3007));
        if (gift.isGot) return void(cell.widget("img_got").setVisible(true));
        if (gift.isLocked()) return void(cell.widget("img_unfinished").setVisible(true));
        cell.button("btn_get").setVisible(true);
        // The handler holds its own copy of the gift, since a refresh rebuilds _gifts.
        onTap(cell.button("btn_get"), "propGet", [this, gift] { claim(gift); });
        strip().setDragEnabled(!GuideManager::isGuideStart());
    }

    void pointTutorial() {
        const auto target = std::ranges::find(_gifts, tutorialLevel, &LevelGift::level);
        if (target == _gifts.end()) return;
        const int index = static_cast<int>(target - _gifts.begin());
        // setOffset gets the position counted from 1, cellAt the index counted from 0. The list is
        // moved first because a recycling list need not hold a cell for a gift out of view; if
        // cellAt still gives null, no guide step is added.
        TaskCodeHelp::setOffset(strip(), index + 1, static_cast<int>(_gifts.size()));
        if (Widget* cell = strip().cellAt(index))
            addStepUI("Btn_gift", cell->widget(fmt::format("pnl_item{}", tutorialSlot)).widget("img_item"));
    }

    void claim(const LevelGift& gift) {
        // The items shown as gained are the gift's filled slots, gathered before the request, and
        // not something read from a reply.
        std::vector<Goods> rewards;
        for (const auto& slot : gift.slots)
            if (slot) rewards.push_back(*slot);
        send("RewardCenter_LevelGot", {{"level", gift.level}, {"actId", showId()}}, [this, rewards] {
            SpecialEffects::showItemGot(rewards);
            refresh();
        });
    }

    RecyclingView& strip() { return get<RecyclingView>("lsv_goals"); }

    std::vector<LevelGift> _gifts;
};

const ScreenEntry<ActLvGift> entry{"ActLvGift", {.layout = "Act_LVgift"}};

} // namespace
} // namespace sortie
