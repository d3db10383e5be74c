/*
 * Lists rewards for reaching a number of wins or fights and lets the player claim them. The two
 * counts come with the opening parameters and stay fixed, while the rows are fetched from
 * MunitionController on each draw. A claim therefore needs only refreshUI() to show its new state.
 */
#include "app/controller/MunitionController.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// The supply war's rewards for a number of wins or of fights, each claimed once it is reached.
class MunitionReward final : public Screen {
    void initText() override {
        label("lbl_title").setText(L(110670));
        label("lbl_reward_1").setText(L(110671));
        label("lbl_friends_des_3").setText("").setVisible(false);
        label("lbl_reward_1_0").setText(L(110672));
        label("lbl_reward_1_0_0").setText("").setVisible(false);
        label("lbl_warTimes").setVisible(false);
    }

    void onEnter() override {
        _wins = _param["winTimes"].toInt();
        _fights = _param["warTimes"].toInt();
        label("lbl_winTimes").setText(_wins);
        label("lbl_warTimes").setText(_fights);
        refreshUI();
    }

    void refreshUI() override {
        fillList("lsv_reward", MunitionController::formatRewardList().rows,
                 [this](Widget& cell, const CountReward& row) { showCell(cell, row); });
    }

    void showCell(Widget& cell, const CountReward& row) {
        const bool forWins = row.type == CountReward::FOR_WINS;
        // The row's type decides which count it is measured by.
        const Int progress = forWins ? _wins : _fights;
        cell.label("lbl_text").setText(L(forWins ? 110323 : 110331, {row.num}));
        // Progress is capped at the goal: 7 wins towards 5 read "5/5", while 3 read "3/5".
        cell.label("lbl_progress").setText(fmt::format("{}/{}", std::min(progress, row.num), row.num));
        cell.image("img_notReach").setVisible(progress < row.num);
        cell.widget("img_received").setVisible(row.isReceive);
        BagController::createItemCellByCode(cell.widget("pnl_item"), row.reward);
        Button& claim = cell.button("btn_get");
        // For a goal of 5, a count of 4 shows the not-reached mark and 5 shows the button, until
        // the reward is received. The mark and the button never show together.
        claim.setVisible(!row.isReceive && row.num <= progress);
        // Only the id is copied, so the tap does not rely on a row that belongs to an earlier
        // draw.
        onTap(claim, Sound::baseButton, [this, id = row.id] { btnGet(id); });
    }

    void btnGet(Int id) {
        send("Munition_GetReward", {{"id", id}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refreshUI();
        });
    }

    Int _wins = 0, _fights = 0;
};

const ScreenEntry<MunitionReward> entry{"MunitionReward", {.layout = "Materiel_reward", .popup = true}};

} // namespace
} // namespace sortie
