/*
 * Draws the hub where the four draw pools are offered, and holds the functions that open a pool's
 * own draw screen. Those functions need no hub instance, so the hub's cards simply pass them as
 * tap handlers. Entering the hub and coming back to it share one path, a full refresh that sets
 * prices and offer pictures and starts the one-second timers. The free-draw timer and the hint
 * check call each other, and the remembered pair of free-draw figures keeps that from looping.
 * showFreeDraws() serves the draw screen as well, and its result tells the caller whether to keep
 * ticking.
 */
#include "app/view/PlaneLottery/PlaneLottery.h"

#include "app/controller/ActivityController.h"
#include "app/controller/DrawTerms.h"
#include "app/controller/PlaneLotteryController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using Pools = PlaneLotteryState;

constexpr Int helpRow = 14;
constexpr Int goldBuyWay = 2;

// The pool number itself is the screen's whole parameter, not a field in it. The guide is moved on
// for every pool but the tactic one, and before the draw screen opens.
void openPool(Int pool) {
    Global::UIPushNotice(Notice::MAINCITY_LIGHT_ENABLED, false);
    if (pool != Pools::TACTIC_POOL) GuideManager::countOn("PlaneLottery");
    Dialogs::showDialog("PlaneLotteryNew", {.param = pool});
}

Goods costOf(Int pool) {
    return Goods::from(SQL::getPlaneDraw(pool)["cost"]);
}

/// The draw hub: a card for each pool with its price and its running offers.
class PlaneLotteryHub final : public Screen {
    void controlRegister() override {
        onTap("Panel_1", Sound::baseButton, PlaneLottery::btnNormalManufac);
        onTap("Panel_2", Sound::baseButton, PlaneLottery::btnUpstageManufac);
        onTap("Panel_tactic", Sound::baseButton, PlaneLottery::btnTacticManufac);
        onTap("Panel_uav", Sound::baseButton, PlaneLottery::btnUAVManufac);
        bindHelp("Button_help3", Sound::baseButton, L(50002), helpRow);
    }

    void noticeRegister() override { refreshOn({Notice::PLANE_LOTTERY_DRAW_SUCCESS}); }

    void onEnter() override { reEnter(); }

    void reEnter() override {
        refresh();
        auto& list = get<ScrollView>("lsv_lottery");
        list.setTouchEnabled(!GuideManager::isGuideStart());
        // The Btn_uavsp step points at Panel_uav, so the list is brought to its end before the
        // guide looks for its target below.
        if (GuideManager::getUIName() == "Btn_uavsp") list.scrollToEnd();
        if (GuideManager::isGuideStart()) GuideManager::checkShowWithDelay(*this, 0);
    }

    void addGuide() override {
        addStepUI("Btn_common", "Panel_1");
        addStepUI("Btn_middle", "Panel_2");
        addStepUI("Btn_uavsp", "Panel_uav");
        if (Widget* home = Footer::tab("btn_maincity")) addStepUI("Btn_close", *home);
    }

    void checkUIHint() override {
        // The day's refresh may bring new free draws while the hub is covered: it catches up once it is back on top.
        if (freeDraws() != _shownFreeDraws) startFreeTimer();
        constexpr RedPoint::Placement inside{.dx = -16, .dy = -16};
        RedPoint::hint(widget("Panel_1"), PlaneLotteryController::checkNormalHint(), inside);
        RedPoint::hint(widget("Panel_2"), PlaneLotteryController::checkUpStagetHint(), inside);
    }

    void refreshUI() override {
        const Goods blueprint = costOf(Pools::JUNIOR_POOL);
        image("Image_7_0_1").setPicture(itemIcon(blueprint));
        label("lbl_junior_cost_one").setText(blueprint.num);
        label("Panel_2/lbl_mid_cost_one").setText(Pools::MID_DIAMOND_ONE);
        label("lbl_mid_cost_one_1").setText(Pools::TACTIC_DIAMOND_ONE);
        widget("Panel_uav").setVisible(Unlock::isUAV(false));
        image("Image_71").setPicture(Asset::getMoneyIconByType(goldBuyWay));
        label("Panel_uav/lbl_mid_cost_one").setText(costOf(Pools::UAV_POOL).num);

        const bool onSale = DrawTerms::runningAct("DrawDiscount").has_value();
        image("img_discount").setVisible(onSale);
        image("img_plane3").setVisible(!onSale);
        refreshRedPlane();
        startFreeTimer();
    }

    // The count and the time together identify a state: a change in either one makes checkUIHint()
    // start the timer again.
    static std::pair<Int, Int> freeDraws() {
        return {PlaneLotteryData.leftFreeJuniorDrawTimes, PlaneLotteryData.lastFreeJuniorDrawTime};
    }

    void startFreeTimer() {
        // This has to come before freeTimesTimer(), which calls checkUIHint(). With the old pair
        // still stored, that would find a difference and call back here without end.
        _shownFreeDraws = freeDraws();
        // Registered before the first direct call, so that freeTimesTimer() can remove it at once
        // when nothing is counting down.
        everySecond("PlaneLotteryFreeTimer", [this] { freeTimesTimer(); });
        freeTimesTimer();
    }

    void refreshRedPlane() {
        const std::optional<Int> act = DrawTerms::runningAct("DrawPlaneAct");
        showRedPlane(act.has_value());
        if (!act) return;
        // The end time is captured once, so a tick only compares it with the clock. When no time
        // is left, the timer removes itself and the orange look returns without a full refresh.
        everySecond("PlaneLotteryRedPlaneAct", [this, endTime = ActivityController::getActTimePair(act).endTime] {
            if (ActivityController::getRestTimeByEndTime(endTime) > 0) return;
            Clock::removeTimeFun("PlaneLotteryRedPlaneAct");
            showRedPlane(false);
        });
    }

    void showRedPlane(bool red) {
        image("img_Actplane").setVisible(red);
        image("img_plane2").setVisible(!red);
        image("Image_3").setPicture(Asset::getItemGrade(red ? ITEM_QUALITY::RED : ITEM_QUALITY::ORANGE));
    }

    void freeTimesTimer() {
        // A false result covers both no draws left and a draw that is ready now; neither needs
        // another tick. The tick on which the wait reaches 0 still runs the lines below, so the
        // price gives way to the free label.
        if (!PlaneLottery::showFreeDraws(widget("pnl_free"))) Clock::removeTimeFun("PlaneLotteryFreeTimer");
        const bool free = PlaneLotteryController::checkNormalHint();
        label("lbl_freecost").setVisible(free);
        widget("pnl_juniorPrice").setVisible(!free);
        checkUIHint();
    }

    /// The free draws that the junior card was last drawn from.
    std::pair<Int, Int> _shownFreeDraws;
};

const ScreenEntry<PlaneLotteryHub> entry{
    "PlaneLottery",
    {.layout = "Lottery", .keepAlive = true, .banner = true, .footer = true, .background = Background::common}};

} // namespace

namespace PlaneLottery {

void btnNormalManufac() {
    openPool(Pools::JUNIOR_POOL);
}

void btnUpstageManufac() {
    openPool(Pools::SENIOR_POOL);
}

void btnTacticManufac() {
    openPool(Pools::TACTIC_POOL);
}

void btnUAVManufac() {
    openPool(Pools::UAV_POOL);
}

// The two inner parts exclude each other by the wait. With 2 draws left and a wait of 90 the
// countdown shows and the result is true; with 2 left and no wait the count shows and the result
// is false; with 0 left the whole panel is hidden and the result is false whatever the wait.
bool showFreeDraws(Widget& panel) {
    const Int left = PlaneLotteryData.leftFreeJuniorDrawTimes, wait = PlaneLotteryController::getFreeJuniorWait();
    panel.setVisible(left > 0);
    panel.widget("pnl_freeTimes").setVisible(wait == 0);
    panel.widget("pnl_freeWait").setVisible(wait > 0);
    panel.label("lbl_freetimes").setText(left);
    panel.label("lbl_freetime").setText(ExWord::timeConvert2(double(wait), true));
    return left > 0 && wait > 0;
}

} // namespace PlaneLottery
} // namespace sortie
