#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// Shows the `gifts` of an activity's box under a `title`. Its `state` is -1 when they can be claimed, absent or above
/// 0 until they are earned, and anything else once they are claimed. Claiming closes it and runs its callback.
class PlaneLotteryGiftPreview final : public Screen {
    static constexpr Int claimable = -1;

    void controlRegister() override {
        onTap("btn_get", "propGet", [this] {
            if (!_callback) return;
            close();
            _callback();
        });
    }

    void refreshUI() override {
        label("lbl_title").setText(_param["title"].toText());
        showRewards(widget("lsv_gift"), _param["gifts"]);
        const Int state = _param["state"].toInt(1);
        widget("img_notDone").setVisible(state > 0);
        widget("btn_get").setVisible(state == claimable);
        widget("img_alreadyGet").setVisible(state <= 0 && state != claimable);
    }
};

const ScreenEntry<PlaneLotteryGiftPreview> entry{"PlaneLotteryGiftPreview",
                                                 {.layout = "ChapterBoxPass", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
