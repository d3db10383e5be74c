/*
 * Shows one limited offer, counts down to its deadline and hands a purchase to the recharge flow.
 * The gift's row leads to its product, the product's first reward is the bag on sale, and the
 * bag's fixed drops fill the cells. Buying does not close the popup by itself: the success notice
 * does, after showing the goods. The countdown closes it too, once the deadline has come, after
 * telling the server.
 */
#include "app/controller/OneTimeGiftController.h"
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/db/SQL.h"
#include "app/lib/extend/Clock.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Pay/PriceTag.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Time.h"

#include <cmath>

namespace sortie {
namespace {

constexpr std::string_view timerKey = "OneTimeGiftTimer";
constexpr double speechPause = 3, slideTime = 0.2;
constexpr int speechRounds = 2;
/// The contents of a bag fill the middle cell first, then the left and the right.
constexpr const char* dropCells[] = {"pnl_item2", "pnl_item1", "pnl_item3"};

/// A merchant's offer that the player can buy once, until its deadline. `_param` is the gift's id.
class OneTimeGift final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_buy", Sound::windowOpen, [this] { btnRechage(); });
    }

    void noticeRegister() override {
        on(Notice::ONE_TIME_GIFT_BUY_SUCCESS, [this] {
            SpecialEffects::showItemGot(std::vector{_reward});
            btnClose();
        });
    }

    void onEnter() override {
        _gift = SQL::getOneTime(_param);
        _product = SQL::getRecharge(_gift["rechargeId"]);
        const std::vector<Goods> rewards = Goods::parseList(_product["rewards"]);
        _reward = rewards.empty() ? Goods{} : rewards.front();
        // An offer no longer listed as active gets deadline 0, which the countdown treats as
        // already past.
        const auto offer = ActivityData.oneTimeGiftActivate.find(_param.toInt());
        _deadline = offer == ActivityData.oneTimeGiftActivate.end() ? 0 : offer->second.deadline;
        showOffer();
        speak(speechRounds);
        Widget& panel = widget("pnl_main");
        const float rise = layout().height() / 2;
        // Set off by half the layout's height and moved back by the same amount, the panel ends
        // where the layout placed it.
        panel.setPosition(panel.position() - Vec2{0, rise});
        panel.run(moveBy(slideTime, {0, rise}));
        deadlineTimer();
        everySecond(timerKey, [this] { deadlineTimer(); });
    }

    void showOffer() {
        label("lbl_title").setText(_gift["name"].toText());
        image("img_icon").setPicture(itemIcon(_reward));
        // With two drops the middle and left cells are filled and the right one is hidden; drops
        // beyond the third are not shown.
        const std::vector<Goods> drops = Goods::parseList(SQL::getGiftBag(_reward.code)["fixedDrops"]);
        for (int slot = 0; slot < std::ssize(dropCells); ++slot) {
            Widget& holder = widget(dropCells[slot]);
            holder.setVisible(slot < std::ssize(drops));
            if (slot < std::ssize(drops)) ItemCell::in(holder).show(drops[slot]);
        }
        label("lbl_price")
            .setText(PriceTag::vouchers(_product).value_or(L(111116, {RechargeState::getCoinNum(_product["cost"])})));
    }

    /// Types the merchant's words out, and again after a pause, for the rounds left.
    void speak(int rounds) {
        // Called with 2, it types at once, again 3 seconds later with 1, and stops at 0: two
        // rounds in all.
        if (rounds <= 0) return;
        Label& speech = label("lbl_speech");
        speech.setText("");
        TaskCodeHelp::typeOut(speech, _gift["des"].toText());
        speech.run(sequence(delay(speechPause), call([this, rounds] { speak(rounds - 1); })));
    }

    void deadlineTimer() {
        // Both times are in milliseconds. Rounding up keeps the last second on show: 1 ms left
        // gives 1, and 0 comes only at the deadline.
        const double left =
            std::max(std::ceil(static_cast<double>(_deadline - PlayerData.KAV_SERVER_TIME) / Time::msPerSecond), 0.0);
        label("lbl_time").setText(ExWord::timeConvert2(left));
        if (left > 0) return;
        Requests::send("Activity_oneTimeGiftMiss", Value::map());
        Clock::removeTimeFun(timerKey);
        btnClose();
    }

    void btnRechage() {
        // The offer may have left the active list while the popup stood open, so it is looked up
        // again at the tap.
        if (!ActivityData.oneTimeGiftActivate.contains(_param.toInt())) {
            Message::show(L(111318));
            return btnClose();
        }
        TaskCodeHelp::recharge(_product);
    }

    Row _gift, _product;
    Goods _reward;
    Int _deadline = 0;
};

const ScreenEntry<OneTimeGift> entry{"OneTimeGift", {.layout = "Act_OneTime", .popup = true}};

} // namespace
} // namespace sortie
