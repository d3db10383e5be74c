#include "app/controller/ActivityController.h"
#include "app/db/SQL.h"
#include "app/lib/extend/Clock.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr std::string_view timerKey = "FourthDayTimer";
constexpr Int fourthDay = 4;

/// The piece of equipment of the fourth day, counting down until that day begins, then claimed here.
class FourthDayReward final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_get", Sound::baseButton, [this] { btnGet(); });
    }

    void onEnter() override {
        _reward = Goods::from(SQL::getNthDayReward(fourthDay)["reward"]);
        const Row record = BagController::getItemRecordFromAllTblByCodeType(_reward.code, _reward.type).row;
        label("lbl_title").setText(L(110994));
        label("lbl_name").setText(record["name"].toText()).setColor(Colors::ofGrade(record["grade"].toInt()));
        ItemCell::in(widget("pnl_icon")).show(_reward, {.bigIcon = true}).onTap([this] {
            open("RaiderEquipInfo", {.param = {{"code", _reward.code}}});
        });
        FourthDayRewardTimer();
        if (_restTime > 0) everySecond(timerKey, [this] { FourthDayRewardTimer(); });
    }

    void onExit() override { Global::UIPushNotice(Notice::MAIN_CITY_VISIBLE, true); }

    void FourthDayRewardTimer() {
        _restTime = ActivityController::getWholeSecondsToXthDay(fourthDay);
        // The button reads "Claim" throughout, dimmed until the day comes.
        Button& claim = button("btn_get").setText(L(3005));
        widget("pnl_time").setVisible(_restTime > 0);
        if (_restTime > 0) {
            label("lbl_time").setText(ExWord::timeConvert2(double(_restTime)));
            claim.setEnabled(false);
            return;
        }
        claim.setEnabled(!ActivityController::isGetNthDayReward(fourthDay));
        Clock::removeTimeFun(timerKey);
    }

    void btnGet() {
        if (ActivityController::isGetNthDayReward(fourthDay) || _restTime > 0) return;
        Requests::send(
            "Activity_NthDayReward", {{"day", fourthDay}, {"index", 0}},
            [](const Value& reply) {
                SpecialEffects::showItemGot(reply["addItems"],
                                            [] { Global::UIPushNotice(Notice::FOURTH_DAY_REWARD_CHANGE); });
                Dialogs::closeDialog("FourthDayReward");
            },
            whileAlive([this](const Value& refusal) { _claimLost = !refusal.isPresent(); }));
    }

    // Drawn again once the check after a lost claim has read the player anew: a claim that went through ends as one
    // answered, the check having shown what it brought.
    void refreshUI() override {
        if (!std::exchange(_claimLost, false) || !ActivityController::isGetNthDayReward(fourthDay))
            return FourthDayRewardTimer();
        Global::UIPushNotice(Notice::FOURTH_DAY_REWARD_CHANGE);
        close();
    }

    Goods _reward;
    Int _restTime = 0;
    bool _claimLost = false;
};

const ScreenEntry<FourthDayReward> entry{"FourthDayReward", {.layout = "ThirdDay", .popup = true}};

} // namespace
} // namespace sortie
