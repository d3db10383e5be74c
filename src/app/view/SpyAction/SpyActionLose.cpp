#include "app/controller/SpyActionController.h"
#include "app/data/SpyActionData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/SpyActionTyping.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr double stampSeconds = 0.2;
constexpr float stampFrom = 3, stampTo = 0.9f;

/// How much a box may grow about its centre and still lie within the room.
float largestScaleWithin(const Rect& box, const Rect& room) {
    const Vec2 centre = box.center();
    const float across = std::min(centre.x - room.x, room.right() - centre.x) / (box.width / 2);
    const float up = std::min(centre.y - room.y, room.top() - centre.y) / (box.height / 2);
    return std::min(across, up);
}

/// The end of a run: a failed stage, a lost fight or quiz, or the news that the last stage has been passed.
class SpyActionLose final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", Sound::windowClose, [this] { btnClose(); });
    }

    bool isAllPassed() const { return _param["type"].toInt() == SpyActionState::TYPE_ALLPASS; }

    void onEnter() override {
        if (isAllPassed()) SpyActionController::endAllPass();
        label("lbl_lost").setText(isAllPassed() ? L(110181) : L(10002, {_param["stage"].toInt()}));
        image("img_stamp").setVisible(false);
        SpyActionController::typeOut(
            widget("pnl_dialogue"), L(isAllPassed() ? 110182 : 110158), true, whileAlive([this] {
                // The stamp comes down once the contact has had their say.
                // It comes down from as large as the popup's frame holds, never spilling past it.
                Widget& stamp = image("img_stamp");
                stamp.setVisible(true);
                stamp.setScale(
                    std::min(stampFrom, largestScaleWithin(stamp.screenBox(), widget("pnl_window").screenBox())));
                stamp.run(sequence(scaleTo(stampSeconds, stampTo), call([] { Music::playEffect("starGot"); })));
            }));
        image("img_stamp").setPicture(isAllPassed() ? "ui/fonts/spy_clear.png" : "ui/fonts/spy_lost.png");
    }

    void btnClose() override {
        if (_param["type"].toInt() == SpyActionState::TYPE_GUESS) Dialogs::closeDialog("SpyActionGuess");
        close();
        if (!isAllPassed()) Global::UIPushNotice(Notice::SPYACTION_RETURN);
    }
};

const ScreenEntry<SpyActionLose> entry{"SpyActionLose", {.layout = "Tower_lose", .popup = true}};

} // namespace
} // namespace sortie
