/*
 * Draws a list of goals with their rewards and lets the player claim the ones reached. refreshData
 * joins the activity's detail rows with the player's checkData into _goals, and refreshUI passes
 * them one by one to drawGoal, which picks the controls from the goal's state. A claim does not
 * redraw by itself: its reply raises GET_AWARDS_SUCCESS, and noticeRegister has the page refresh
 * on that notice.
 */
#include "app/data/TaskState.h"
#include "app/lib/Asset.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

// Panels pnl_item1 to pnl_item4 of a cell; rewards past the fourth are not drawn.
constexpr int rewardSlots = 4;

/// One goal of the list, as the page draws it.
struct Goal {
    Int serial = 0;
    Int condition = 0;
    Int state = 0; ///< Progress, or `TaskState::claimable` or `claimed`.
    std::string description;
    std::vector<Goods> rewards;
    Value skipId;
};

/// A fixed list of goals: each is claimed once reached, and one in progress may lead to where progress is made.
class ActFixed final : public ActivityPage {
    void noticeRegister() override {
        refreshOn({"GET_AWARDS_SUCCESS", "MYS_SHOP_REFRESH_SUCCESS"});
        on("UPDATE_ACT_DATA", [this](const Value& changed) {
            if (changed.has(showId())) refresh();
        });
    }

    void onEnter() override {
        refresh();
        if (const ActShow* tab = show()) image("img_title").setPicture(getTitlePicture(tab->titlePic));
        showCountdown("lbl_time", showId());
    }

    void refreshData() override {
        const Value& checkData = getActData(showId())["checkData"];
        _goals.clear();
        for (const auto& [key, row] : getActDetail(showId()).entries()) {
            // The serial, written as text, is the goal's key in checkData; a goal with no entry
            // there gets state 0 and so counts as in progress.
            const Int serial = row["serial"].toInt();
            _goals.push_back({.serial = serial,
                              .condition = row["condition"].toInt(),
                              .state = checkData[std::to_string(serial)].optInt().value_or(0),
                              .description = Codec::urlDecode(row["des2"].toText()),
                              .rewards = Goods::parseList(row["rewards"]),
                              .skipId = row["skipId"]});
        }
        // Claimed goals go last, and serials rise within both parts: if serial 1 is claimed and 2
        // and 3 are not, the order is 2, 3, 1.
        std::ranges::stable_sort(
            _goals, {}, [](const Goal& goal) { return std::pair(goal.state == TaskState::claimed, goal.serial); });
    }

    void refreshUI() override {
        fillList("lsv_goals", _goals, [this](Widget& cell, const Goal& goal) { drawGoal(cell, goal); });
    }

    void drawGoal(Widget& cell, const Goal& goal) {
        for (int slot = 1; slot <= rewardSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("pnl_item{}", slot));
            holder.setVisible(slot <= std::ssize(goal.rewards));
            if (holder.visible()) ItemCell::in(holder).show(goal.rewards[slot - 1]);
        }
        // A state below 0 is a code and not a count, so the goal is shown as full: with a
        // condition of 10, state 4 reads 4 of 10 and a negative state 10 of 10.
        const Int progress = goal.state >= 0 ? goal.state : goal.condition;
        const std::string text =
            L(progress < goal.condition ? 62001 : 62002, {Markup::literal(goal.description), progress, goal.condition});
        PrintOut::exchange(cell.label("lbl_des"), text, {.width = cell.label("lbl_des").width(), .fontSize = 22});

        const bool inProgress = goal.state >= 0, hasGoTo = !goal.skipId.toText().empty();
        cell.widget("img_got").setVisible(goal.state == TaskState::claimed);
        cell.widget("img_unfinished").setVisible(inProgress && !hasGoTo);
        cell.button("btn_get").setVisible(goal.state == TaskState::claimable);
        // The handler takes a copy of the serial, as goal refers into _goals, which the next
        // refresh clears.
        onTap(cell.button("btn_get"), "propGet", [this, serial = goal.serial] { claim(serial); });
        cell.button("btn_charge").setVisible(false);
        Button& go = cell.button("btn_go");
        go.setVisible(inProgress && hasGoTo);
        if (!go.visible()) return;
        // The target is resolved while drawing and goes into the handler by value; without a
        // target or a skipFunc the tap leads nowhere.
        const std::optional<GoTo> target = TaskCodeHelp::initSkipFunc(goal.skipId);
        go.setBright(target && target->skipState);
        onTap(go, Sound::windowOpen, [target] {
            if (target && target->skipFunc) target->skipFunc();
        });
    }

    void claim(Int serial) {
        send("Activity_SimpleGoalActGetReward", {{"actId", showId()}, {"serial", serial}}, [](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            Global::UIPushNotice("GET_AWARDS_SUCCESS");
        });
    }

    std::vector<Goal> _goals;
};

const ScreenEntry<ActFixed> entry{"ActFixed", {.layout = "Act_fixed"}};

} // namespace
} // namespace sortie
