/*
 * Shows the goods to choose from on a given day and a countdown until that day, after which the
 * claim button takes the countdown's place. The day leads to a gift, and the gift's bag to the
 * choices, which are read once on entering. Both buttons open the same viewer and pass it the
 * choices with the seconds last counted. Closing is immediate, except during the tutorial, when
 * the panel first flies to the city's icon under a mask.
 */
#include "app/controller/ActivityController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/extend/Clock.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/view/MainCity/IconController.h"
#include "app/view/common/IconCell.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr std::string_view timerKey = "SecondDayTimer";
constexpr Int eighthDay = 8;
constexpr int shownChoices = 4;
// The tutorial's farewell: the panel flies into the city's icon.
constexpr double flyTime = 0.4, fadeDelay = 0.2, fadeTime = 0.2, unmaskDelay = 0.3;
constexpr float flyScale = 0.1F;

/// The plane gift of the second or the eighth day, counting down until that day begins. `_param` is the day. The
/// choice itself is made in the gift viewer, which this opens.
class SecondDayReward final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_get", Sound::windowOpen, [this] { btnGet(); });
        onTap("btn_review", Sound::windowOpen, [this] { btnReview(); });
    }

    void addGuide() override { addStepUI("Btn_close", "btn_close"); }

    void onEnter() override {
        _day = _param.toInt(2);
        const Goods gift = Goods::from(SQL::getNthDayReward(_day)["reward"]);
        _choices = Goods::parseList(SQL::getGiftBag(gift.code)["selectedDrops"]);
        const bool isEighth = _day == eighthDay;
        label("lbl_title").setText(L(isEighth ? 111068 : 110446));
        label("lbl_plane").setText(L(isEighth ? 111067 : 110445));
        // The file name is given with its ending, since one picture is a PNG and the other a JPG.
        image("img_bg").setPicture(Asset::getFontImgWithoutExtension(isEighth ? "Act_Adv8Day.png" : "Act_Adv2Day.jpg"));
        // At most four choices are drawn here, while the viewer receives them all.
        for (int slot = 0; slot < shownChoices; ++slot) {
            Widget& holder = widget(fmt::format("pnl_choice{}", slot + 1));
            holder.setVisible(slot < std::ssize(_choices));
            if (slot < std::ssize(_choices)) ItemCell::in(holder).show(_choices[slot], {.tappable = false});
        }
        widget("pnl_time").setVisible(true);
        button("btn_get").setVisible(false);
        // Run once before the clock is set: it reckons `_restTime`, and if the day has begun it
        // swaps in the claim button and no clock is needed.
        SecondDayRewardTimer();
        if (_restTime > 0) everySecond(timerKey, [this] { SecondDayRewardTimer(); });
    }

    void onExit() override { Global::UIPushNotice(Notice::MAIN_CITY_VISIBLE, true); }

    void SecondDayRewardTimer() {
        _restTime = ActivityController::getWholeSecondsToXthDay(_day);
        label("lbl_time").setText(ExWord::timeConvert2(double(_restTime)));
        if (_restTime > 0) return;
        widget("pnl_time").setVisible(false);
        button("btn_get").setVisible(true);
        Clock::removeTimeFun(timerKey);
    }

    void btnGet() { openViewer(); }
    void btnReview() { openViewer(); }

    void openViewer() {
        open("GiftSelectedUI", {.param = {{"_type", 5}, {"_from", 3}, {"_restTime", _restTime}, {"_day", _day}},
                                .extparam = Goods::toList(_choices)});
    }

    void btnClose() override {
        if (!GuideManager::isGuideStart()) return close();
        GuideManager::count();
        // The mask stays on for the whole flight and comes off just before the close.
        MaskLayer::addon(layout());
        Widget& panel = widget("pnl_main");
        // Without the icon the target is the panel's own place, so it shrinks where it stands. The
        // icon's world position is turned into the space of the panel's parent, in which the panel
        // is moved.
        Vec2 target = panel.position();
        if (IconCell* icon = IconController::getIconCellByName("secondDayBtn"))
            target = panel.parent()->toLocal(icon->getBtn().worldPosition());
        // Scaling and moving take 0.4 s. Alongside, the notice goes out at 0.2 s, the panel is
        // faded by 0.4 s, and the close follows at 0.7 s.
        panel.run(
            together(scaleTo(flyTime, flyScale), moveTo(flyTime, target),
                     sequence(delay(fadeDelay), call([] { Global::UIPushNotice(Notice::SECOND_DAY_REWARD_SHOW); }),
                              fadeOut(fadeTime), delay(unmaskDelay), call([this] {
                                  MaskLayer::remove(layout());
                                  close();
                              }))));
    }

    Int _day = 2;
    Int _restTime = 0;
    std::vector<Goods> _choices;
};

const ScreenEntry<SecondDayReward> entry{"SecondDayReward", {.layout = "Otherday", .popup = true}};

} // namespace
} // namespace sortie
