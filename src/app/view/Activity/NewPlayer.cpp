#include "app/db/SQL.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/protocol/RechargeProtocol.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr Int packRow = 301;

/// What the pack holds, read when the popup opens. It outlives the popup: the pack arrives after the payment, when
/// the popup has closed.
std::vector<Goods> rewardList;

/// After delivery: the plane of the pack revealed, then all that arrived. Nothing when the pack was bought in an
/// earlier run, since what it held was never read in this one.
void showRewardTip(const Value& /*delivery*/) {
    if (rewardList.empty()) return;
    const Value gifts = Goods::toList(rewardList);
    Dialogs::showDialog("GetPlane",
                        {.param = {{"giftList", gifts}}, .callback = [gifts] { SpecialEffects::showItemGot(gifts); }});
}

/// The new commander's pack, sold once for a single yuan.
class NewPlayer final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_buy", Sound::windowOpen, [this] { btnRechage(); });
        onTap("btn_review", Sound::windowOpen, [this] { btnReview(); });
    }

    void onEnter() override {
        _pack = SQL::getRecharge(packRow);
        rewardList = Goods::parseList(_pack["rewards"]);
        fillList("lsv_gift", rewardList,
                 [](Widget& cell, const Goods& goods) { ItemCell::in(cell.widget("pnl_cell")).show(goods); });
    }

    void btnRechage() {
        const Row pack = _pack;
        Alerts::showAlert(
            {.alertType = AlertType::TWO, .alertTitle = L(101330), .alertContent = L(101331), .yesCallback = [pack] {
                 TaskCodeHelp::recharge(pack);
             }});
    }

    void btnReview() {
        if (rewardList.empty()) return;
        open("GiftSelectedUI", {.param = {{"_type", 2}, {"_from", 1}}, .extparam = rewardList.front().toValue()});
    }

    Row _pack;
};

const ScreenEntry<NewPlayer> entry{"NewPlayer", {.layout = "NewPlayer", .popup = true}};
const DeliveryHook delivered{DeliveryStep::newPlayerPack, showRewardTip};

} // namespace
} // namespace sortie
