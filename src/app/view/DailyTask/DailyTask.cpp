/*
 * Shows the daily tasks with their score boxes on one tab and the achievements on the other.
 * chooseTab stores the tab and fills only the one shown; both kinds of cell share showState for
 * the reward and the buttons. A claim is sent to the server, and its reply raises a notice that
 * this screen itself listens to, which is how the lists and the score get redrawn.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/DailyTaskController.h"
#include "app/data/DailyTaskData.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/network/Reports.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using namespace DailyTaskController;

// With pointsPerBox the boxes stand at 30, 60, 90 and 120 points.
constexpr int boxCount = 4;
constexpr Int pointsPerBox = 30, boxKind = 6, lastBoxReport = 7;
constexpr float boxEffectScale = 30;
constexpr double secondsPerPercent = 0.05;
constexpr std::size_t rewardSlots = 2;

// Shortens only. A plain resize would also pad a shorter list with blank goods, which would then
// be drawn as rewards.
std::vector<Goods> rewardsOf(const Entry& task) {
    std::vector<Goods> rewards = Goods::fromSlots(task.row.toValue());
    if (rewards.size() > rewardSlots) rewards.resize(rewardSlots);
    return rewards;
}

/// Today's tasks with their score boxes, and the achievements.
class DailyTask final : public Screen {
    // The order matches the button list given to markLitTab, which finds the lit one by this
    // number.
    enum Tab { daily, achievements };

    void controlRegister() override {
        onTap("btn_daily", Sound::tabSwitch, [this] { chooseTab(daily); });
        onTap("btn_achieve", Sound::tabSwitch, [this] { chooseTab(achievements); });
        for (int box = 1; box <= boxCount; ++box) onTap(boxButton(box), [this, box] { openBox(box); });
    }

    void noticeRegister() override {
        // Comes after a claimed task, the one case in which the score bar may grow by animation;
        // the notices below set it at once.
        on(Notice::DAILYTASK_GETGIFT_SUCCESS, [this] { showDaily(true); });
        for (const std::string_view notice : {Notice::UPDATE_DAILY_MISSIONS, Notice::DAILYTASK_REWARD_SUCCESS})
            on(notice, [this] { showDaily(); });
        for (const std::string_view notice : {Notice::UPDATE_MISSION_INFO, Notice::TASKACHIVE_GETGIFT_SUCCESS})
            on(notice, [this] { refreshTaskAchieveData(); });
    }

    void onEnter() override { chooseTab(daily); }
    // The screen is kept alive, so coming back would otherwise show the tab that was left open.
    void reEnter() override { chooseTab(daily); }
    void btnClose() override { Footer::btnMainCity(); }

    void checkUIHint() override {
        RedPoint::hint(button("btn_daily"), checkDailyTaskCompleteHint());
        RedPoint::hint(button("btn_achieve"), checkAchieveCompleteHint());
    }

    void chooseTab(Tab tab) {
        // Must precede the fill: refreshTaskAchieveData does nothing unless _tab already says
        // achievements.
        _tab = tab;
        markLitTab({"btn_daily", "btn_achieve"}, tab);
        widget("pnl_daily").setVisible(tab == daily);
        widget("lsv_success").setVisible(tab == achievements);
        tab == daily ? showDaily() : refreshTaskAchieveData();
    }

    // ---- Daily tasks

    void showDaily(bool justAwarded = false) {
        showScore(justAwarded);
        for (int box = 1; box <= boxCount; ++box) showBox(box);
        fillList("lsv_task", getDailyList(), [this](Widget& cell, const Entry& task) { showTask(cell, task); });
        checkUIHint();
    }

    void showScore(bool justAwarded) {
        label("fnt_score").setText(getScore());
        ProgressBar& score = bar("bar_score");
        const double percent = getScoreBarPercent();
        // Stops a growth still under way, which would go on moving the bar after the new value is
        // set. The bar's present position is then the start of the next growth.
        score.stopAllActions();
        // Only a gain of a full point or more is animated: from 40, a new 40.5 is set at once and
        // 50 grows. A fall, as when the score starts over, is also set at once.
        if (justAwarded && percent >= score.percent() + 1)
            TaskCodeHelp::playLoadingBarGrowAni(score.percent(), percent, score, secondsPerPercent);
        else
            score.setPercent(percent);
    }

    Button& boxButton(int box) { return button(fmt::format("btn_box{}", box)); }

    void showBox(int box) {
        Button& holder = boxButton(box);
        // Claims are looked up by points, not by box number: box 3 is asked for as 90.
        const Int threshold = box * pointsPerBox;
        // At 95 points an unclaimed box 3 waits and shines, while box 4 still needs 120.
        const bool isClaimed = isBoxClaimed(threshold), isWaiting = !isClaimed && getScore() >= threshold;
        holder.image("img_box").setPicture(Asset::getBoxImg(boxKind, isClaimed ? "S" : "N"));
        holder.label("lbl_points").setText(threshold);
        holder.widget("img_double")
            .setVisible(ActivityController::isDoubled(TYPE_DOUBLE_GAIN::DAILYMISSION_SCOREREWARD));
        Widget& shine = holder.widget("pnl_shine");
        shine.setVisible(isWaiting);
        if (isWaiting) TaskCodeHelp::createPuEffect(shine, "varnel_baoxiang", {.scale = boxEffectScale});
    }

    // Opens the reward window whatever the state of the box, and hands it the box number rather
    // than the points.
    void openBox(int box) {
        if (box == boxCount) G_PIVOTAL_REPORT(lastBoxReport, "120积分宝箱");
        open("DailyTaskReward", {.param = box});
    }

    void showTask(Widget& cell, const Entry& task) {
        // A negative curRate is a state, not a count, and is shown as complete. With a target of
        // 5, a curRate of 2 gives 2/5 and 40 per cent, a negative one 5/5 and 100.
        const Int target = task.row["complete"].toInt(), done = task.curRate < 0 ? target : task.curRate;
        cell.label("lbl_name").setText(fmt::format("{} {}/{}{}", task.row["taskName"].toText(), done, target, L(1409)));
        cell.label("lbl_score").setText(L(1411) + "+" + task.row["score"].toText());
        cell.bar("bar_progress").setPercent(100.0 * done / target);
        showState(cell, task, [this, task] { claimTask(task); });
    }

    void claimTask(const Entry& task) {
        const Int kind = task.row["type"].toInt();
        send("DailyTask_FinishOneTask", {{"taskCode", kind}}, [kind, rewards = rewardsOf(task)] {
            // Marked before the notice goes out, so that the redraw it causes finds the task
            // claimed.
            DailyTaskController::markClaimed(kind);
            const auto announce = [] { Global::UIPushNotice(Notice::DAILYTASK_GETGIFT_SUCCESS); };
            // With rewards to show, the notice is handed to the reward display as its callback;
            // with none it is raised directly, or the list would keep its claim button.
            rewards.empty() ? announce() : SpecialEffects::showItemGot(rewards, announce);
        });
    }

    // ---- Achievements

    void refreshTaskAchieveData() {
        // The notices also arrive while the daily tab is open. Nothing is lost by leaving, as
        // chooseTab fills the list on the switch.
        if (_tab != achievements) return;
        fillList("lsv_success", getAchieveList(),
                 [this](Widget& cell, const Entry& achievement) { showAchievement(cell, achievement); });
    }

    void showAchievement(Widget& cell, const Entry& achievement) {
        cell.label("lbl_name").setText(achievement.row["taskName"].toText());
        cell.label("lbl_des").setText(achievement.row["taskDes"].toText());
        const std::vector<Goods> rewards = rewardsOf(achievement);
        for (std::size_t slot = 0; slot < rewardSlots; ++slot) {
            Widget& amount = cell.widget(fmt::format("pnl_reward{}", slot + 1));
            amount.setVisible(slot < rewards.size());
            // Past the last reward there is nothing to read, and rewards[slot] would run over the
            // end.
            if (!amount.visible()) continue;
            amount.image("img_reward").setPicture(itemIcon(rewards[slot]));
            amount.label("lbl_reward").setText(rewards[slot].num);
        }
        const ProgressLine progress = getAchieveProgress(achievement);
        // An empty text means that there is no progress to show, and hides the bar too.
        cell.bar("bar_progress").setPercent(progress.percent).setVisible(!progress.text.empty());
        cell.label("lbl_progress").setText(progress.text);
        showState(cell, achievement, [this, achievement] { claimAchievement(achievement); });
    }

    void claimAchievement(const Entry& achievement) {
        // An achievement is claimed by its row's id, a daily task by its type.
        send("TaskMain_GetGift", {{"missionCode", achievement.row.id()}},
             [rewards = rewardsOf(achievement)](const Value& reply) {
                 // Raised before the rewards are shown, with the reply as payload for those who
                 // listen.
                 Global::UIPushNotice(Notice::TASKACHIVE_GETGIFT_SUCCESS, reply);
                 SpecialEffects::showItemGot(rewards);
             });
    }

    /// What both kinds of cell have: the first reward, and a claim button, a go button or the mark of being done.
    void showState(Widget& cell, const Entry& task, std::function<void()> claim) {
        const bool isClaimable = task.curRate == TaskState::claimable, isClaimed = task.curRate == TaskState::claimed;
        cell.applyStyle(isClaimable ? "list-row-on" : isClaimed ? "list-row-off" : "list-row");
        ItemCell& reward = ItemCell::in(cell.widget("pnl_item"));
        const std::vector<Goods> rewards = rewardsOf(task);
        // Clearing matters for a reused cell, which would keep the icon of an earlier task.
        rewards.empty() ? reward.clear() : reward.show(rewards.front());

        // A task without a target gets a default GoTo, so skipState can be read either way.
        const GoTo goTo = task.goTo.value_or(GoTo{});
        cell.widget("img_done").setVisible(isClaimed);
        cell.button("btn_get").setVisible(isClaimable);
        // Shown only while the task is neither claimable nor claimed, so the cell offers one of
        // claim, go or the done mark.
        cell.button("btn_go").setBright(goTo.skipState).setVisible(!isClaimable && !isClaimed);
        onTap(cell.button("btn_get"), std::move(claim));
        // The target may have opened since the list was drawn.
        onTap(cell.button("btn_go"), [row = task.row] {
            // The row is captured rather than the GoTo, so the target is worked out at the tap. If
            // there is none, or it has no function, the tap does nothing.
            const std::optional<GoTo> target = TaskCodeHelp::initSkipFunc(row["skipId"]);
            if (target && target->skipFunc) target->skipFunc();
        });
    }

    Tab _tab = daily;
};

const ScreenEntry<DailyTask> entry{
    "DailyTask",
    {.layout = "DailyTask", .keepAlive = true, .banner = true, .footer = true, .background = Background::common}};

} // namespace
} // namespace sortie
