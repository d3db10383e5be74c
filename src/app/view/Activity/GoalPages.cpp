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

constexpr int rewardSlots = 4;

/// One goal of the list, as the page draws it.
struct Goal {
    Int serial = 0;
    Int type = 0;
    Int condition = 0;
    Int state = 0; ///< Progress, or `TaskState::claimable` or `claimed`.
    std::string description;
    std::vector<Goods> rewards;
    Value skipId;
};

/// Where the two pages of goals differ: the names of the row's fields, the order, and where a goal in progress leads.
struct GoalFields {
    std::string_view condition, description, rewards;
};

/// A list of goals of a "SimpleGoalAct": each is claimed once reached.
class GoalPage : public ActivityPage {
protected:
    explicit GoalPage(GoalFields fields) : _fields(fields) {}

    void noticeRegister() override { refreshOnShowData(); }

    void onEnter() override { enterWithCountdown(); }

    void refreshData() override {
        const Value& checkData = getActData(showId())["checkData"];
        _goals.clear();
        for (const auto& [key, row] : getActDetail(showId()).entries()) {
            const Int serial = row["serial"].optInt().value_or(key.toInt());
            _goals.push_back({.serial = serial,
                              .type = row["type"].toInt(),
                              .condition = row[_fields.condition].toInt(),
                              .state = checkData[std::to_string(serial)].optInt().value_or(0),
                              .description = Codec::urlDecode(row[_fields.description].toText()),
                              .rewards = Goods::parseList(row[_fields.rewards]),
                              .skipId = row["skipId"]});
        }
        order(_goals);
    }

    void refreshUI() override {
        fillList("lsv_goals", _goals, [this](Widget& cell, const Goal& goal) { drawGoal(cell, goal); });
    }

    virtual void order(std::vector<Goal>& goals) const = 0;
    /// Shows the button of a goal in progress, if it has one, and wires it.
    virtual bool showGoButton(Widget& cell, const Goal& goal) = 0;

private:
    void drawGoal(Widget& cell, const Goal& goal) {
        for (int slot = 1; slot <= rewardSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("pnl_item{}", slot));
            holder.setVisible(slot <= std::ssize(goal.rewards));
            if (holder.visible()) ItemCell::in(holder).show(goal.rewards[slot - 1]);
        }
        const Int progress = goal.state >= 0 ? goal.state : goal.condition;
        const std::string text =
            L(progress < goal.condition ? 62001 : 62002, {Markup::literal(goal.description), progress, goal.condition});
        PrintOut::exchange(cell.label("lbl_des"), text, {.width = cell.label("lbl_des").width(), .fontSize = 22});

        cell.widget("img_got").setVisible(goal.state == TaskState::claimed);
        cell.button("btn_get").setVisible(goal.state == TaskState::claimable);
        onTap(cell.button("btn_get"), "propGet", [this, serial = goal.serial] { claim(serial); });
        for (const char* button : {"btn_go", "btn_charge"}) cell.button(button).setVisible(false);
        const bool hasButton = goal.state >= 0 && showGoButton(cell, goal);
        cell.widget("img_unfinished").setVisible(goal.state >= 0 && !hasButton);
    }

    void claim(Int serial) {
        send("Activity_SimpleGoalActGetReward", {{"actId", showId()}, {"serial", serial}}, [](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            Global::UIPushNotice(Notice::GET_AWARDS_SUCCESS);
        });
    }

    GoalFields _fields;
    std::vector<Goal> _goals;
};

/// Goals of play: claimed ones last, and a goal in progress may lead to where progress is made.
class ActFixed final : public GoalPage {
public:
    ActFixed() : GoalPage({.condition = "condition", .description = "des2", .rewards = "rewards"}) {}

private:
    void noticeRegister() override {
        GoalPage::noticeRegister();
        refreshOn({Notice::GET_AWARDS_SUCCESS, Notice::MYS_SHOP_REFRESH_SUCCESS});
    }

    void order(std::vector<Goal>& goals) const override {
        std::ranges::stable_sort(
            goals, {}, [](const Goal& goal) { return std::pair(goal.state == TaskState::claimed, goal.serial); });
    }

    bool showGoButton(Widget& cell, const Goal& goal) override {
        if (goal.skipId.toText().empty()) return false;
        Button& go = cell.button("btn_go");
        const std::optional<GoTo> target = TaskCodeHelp::initSkipFunc(goal.skipId);
        go.setVisible(true);
        go.setBright(target && target->skipState);
        onTap(go, Sound::windowOpen, [target] {
            if (target && target->skipFunc) target->skipFunc();
        });
        return true;
    }
};

/// Goals of recharging: claimable first, then the furthest on, claimed last. A goal in progress leads to recharging.
class ActCharge final : public GoalPage {
public:
    ActCharge() : GoalPage({.condition = "cost", .description = "des", .rewards = "gifts"}) {}

private:
    void noticeRegister() override {
        GoalPage::noticeRegister();
        refreshOn({Notice::RECHARGE_SUCCESS, Notice::GET_AWARDS_SUCCESS});
    }

    // One kind of goal is shown: that of the first row.
    void order(std::vector<Goal>& goals) const override {
        if (goals.empty()) return;
        std::erase_if(goals, [type = goals.front().type](const Goal& goal) { return goal.type != type; });
        std::ranges::stable_sort(goals, {}, [](const Goal& goal) {
            const bool claimable = goal.state == TaskState::claimable;
            return std::tuple(!claimable, claimable ? 0 : -goal.state, goal.serial);
        });
    }

    bool showGoButton(Widget& cell, const Goal&) override {
        Button& charge = cell.button("btn_charge");
        charge.setVisible(true);
        onTap(charge, Sound::baseButton, [this] { open("Recharge"); });
        return true;
    }
};

const ScreenEntry<ActFixed> fixed{"ActFixed", {.layout = "Act_fixed"}};
const ScreenEntry<ActCharge> charge{"ActCharge", {.layout = "Act_charge"}};

} // namespace
} // namespace sortie
