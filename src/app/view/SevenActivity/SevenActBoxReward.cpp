/*
 * Fills a popup with the row of one box and lets the player claim it. A box already claimed shows
 * the "got" image, a reached one the button, and the rest the "not done" image, so one of the
 * three is visible. After the server has granted the gift, the popup shows the goods, renews the
 * screen beneath and closes.
 */
#include "app/controller/SevenActController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/SevenActivity/SevenAct.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// What one of the first week's boxes holds, and the button that opens it once enough tasks are done. `_param` is the
/// box, from 1.
class SevenActBoxReward final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
    }

    void refreshData() override {
        _box = _param.toInt();
        const Row row = SQL::getSevenActBoxReward(_box);
        _needed = row["num"].toInt();
        _rewards = Goods::parseList(row["rewards"]);
    }

    void refreshUI() override {
        label("lbl_title").setText(L(1415));
        showRewards(widget("lsv_items"), _rewards);
        const bool isClaimed = SevenActController::isBoxClaimed(_box);
        const bool isReached = SevenActController::getCompletedCount() >= _needed;
        widget("img_hasGot").setVisible(isClaimed);
        // With 3 tasks done of 5 needed only this image shows; at exactly 5 the button takes its
        // place.
        widget("img_notDone").setVisible(!isClaimed && !isReached);
        Button& claim = button("btn_get");
        claim.setVisible(!isClaimed && isReached);
        onTap(claim.setText(L(3005)).applyStyle("primary"), Sound::windowClose, [this] { btnGet(); });
    }

    void btnGet() {
        send("SevenAct_GetBoxGift", {{"index", _box}}, [this] {
            // These are the goods that refreshData read from the table, not goods taken from the
            // reply.
            SpecialEffects::showItemGot(_rewards);
            SevenAct::refreshProcessBar();
            close();
        });
    }

    Int _box = 1;
    Int _needed = 0;
    std::vector<Goods> _rewards;
};

const ScreenEntry<SevenActBoxReward> entry{"SevenActBoxReward", {.layout = "DailyTaskReward", .popup = true}};

} // namespace
} // namespace sortie
