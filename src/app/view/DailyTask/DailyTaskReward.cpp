/*
 * Shows the goods of one daily score box in a popup and lets the player claim them. The screen's
 * parameter picks the box, refreshData keeps its score and rewards, and refreshUI chooses between
 * a button that claims and one that just closes.
 */
#include "app/controller/DailyTaskController.h"
#include "app/data/DailyTaskData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// What one of the day's score boxes holds, and the button that claims it. `_param` is the box, from 1.
class DailyTaskReward final : public Screen {
    void refreshData() override {
        const Int index = _param.toInt() - 1;
        // An index outside the list leaves _score at 0 and _rewards empty.
        if (index < 0 || index >= std::ssize(DailyTaskData.dailyGiftData)) return;
        const Row box = DailyTaskData.dailyGiftData[index];
        _score = box["score"].toInt();
        _rewards = DailyTaskController::getBoxRewards(box);
    }

    void refreshUI() override {
        label("lbl_title").setText(L(1412, {_score}));
        showRewards(widget("lsv_items"), _rewards);

        const bool isClaimed = DailyTaskController::isBoxClaimed(_score);
        Button& action = button("btn_get");
        action.setBright(!isClaimed);
        // A claimed box and one the score has not reached both get a button that closes; a score
        // equal to the box's may claim, so 60 points open a 60-point box.
        if (isClaimed || DailyTaskData.dailyTaskScore < _score)
            onTap(action.setText(L(isClaimed ? 1408 : 1209)), [this] { btnClose(); });
        else
            onTap(action.setText(L(1401)).applyStyle("primary"), "propGet", [this] { claim(); });
    }

    void claim() {
        send("DailyTask_GetGift", {{"score", _score}}, [this] {
            close();
            SpecialEffects::showItemGot(_rewards);
            Global::UIPushNotice(Notice::DAILYTASK_REWARD_SUCCESS);
        });
    }

    Int _score = 0;
    std::vector<Goods> _rewards;
};

const ScreenEntry<DailyTaskReward> entry{"DailyTaskReward", {.layout = "DailyTaskReward", .popup = true}};

} // namespace
} // namespace sortie
