/*
 * Shows how an idle sweep stands, as a countdown or as finished, in a popup that redraws itself.
 * Entering draws once and starts a one-second tick. Each tick rewrites only the remaining time
 * while the sweep runs; the first tick after its end stops the ticking and redraws the finished
 * state.
 */
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/view/Athletics/Athletics.h"
#include "engine/core/Time.h"

namespace sortie {
namespace {

constexpr double tipFade = 1.25;

/// The idle sweep seen from the main city: the time it still needs, or that it is done, and the way to the tower.
class OilfieldGuajiInfo final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_go", Sound::windowOpen, [this] {
            Athletics::btnOilField();
            close();
        });
    }

    void onEnter() override {
        refreshUI();
        everySecond([this] { tick(); });
    }

    // Inclusive: at the very moment of the end the sweep still counts as running with zero left,
    // so showTimeLeft is never reached with a negative difference.
    bool isRunning() const { return OilfieldData.towerGuajiEndedTime >= PlayerData.KAV_SERVER_TIME; }

    void refreshUI() override {
        // Both the screen's and the tip's actions are cleared first, so a redraw does not stack a
        // second blink or timeline on the old one.
        stopAllActions();
        label("lbl_tip").stopAllActions();
        widget("img_finish").setVisible(!isRunning());
        widget("lbl_tip").setVisible(isRunning());
        if (!isRunning()) {
            playTimeline({.from = 0, .to = 0});
            label("lbl_time").setText(L(111208));
            return;
        }
        playTimeline({.to = 20, .onLastFrame = whileAlive([this] { playTimeline({.from = 21, .loop = true}); })});
        label("lbl_tip").setOpacity(255).run(forever(sequence(fadeOut(tipFade), fadeIn(tipFade))));
        showTimeLeft();
    }

    void showTimeLeft() {
        // Both times are in milliseconds; a difference of 90000 is handed to the formatter as 90
        // seconds.
        const double seconds = static_cast<double>(OilfieldData.towerGuajiEndedTime - PlayerData.KAV_SERVER_TIME);
        label("lbl_time").setText(L(111207, {Clock::formatTime1(seconds / Time::msPerSecond)}));
    }

    void tick() {
        if (isRunning()) return showTimeLeft();
        stopEverySecond();
        refreshUI();
    }
};

const ScreenEntry<OilfieldGuajiInfo> entry{"OilfieldGuajiInfo", {.layout = "oilfield_sweeplist2", .popup = true}};

} // namespace
} // namespace sortie
