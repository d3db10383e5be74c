// Plays the besiege alarm and the spy tower's typing effect.
#include "app/manager/core/Screen.h"
#include "app/view/common/BesiegeAlarm.h"
#include "app/view/common/SpyActionTyping.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

// Shows two effects on one panel and counts their outcomes in labels: the alarm by the notice it
// posts, the typing by the callback for a finished line.
class ArenaEffectsBench final : public Screen {
    void controlRegister() override {
        onTap("btn_alarm", [this] {
            // Triggered twice in one tap, so lbl_alarms tells how many notices come of it.
            BesiegeController::trigger(widget("pnl_host"));
            BesiegeController::trigger(widget("pnl_host"));
        });
        onTap("btn_talk",
              [this] { talk("I was in the hangar all night, commander. Ask the mechanic: he saw me there.", true); });
        // Not animated. Tapped while the long line is still being typed, it shows what becomes of
        // that line and its callback.
        onTap("btn_interrupt", [this] { talk("Enough.", false); });
    }

    void noticeRegister() override {
        // Counts notices, not taps.
        on(Notice::BESIEGE_TRIGGER, [this] { label("lbl_alarms").setText(++_alarms); });
    }

    void talk(const char* line, bool animated) {
        SpyActionController::typeOut(widget("pnl_host"), line, animated,
                                     [this] { label("lbl_lines").setText(++_lines); });
    }

    int _alarms = 0;
    int _lines = 0;
};

const ScreenEntry<ArenaEffectsBench> entry{"ArenaEffectsBench", {.layout = "test/ArenaEffectsBench"}};

const drive::JourneyScreens onlyInJourneys{"ArenaEffectsBench"};

} // namespace
} // namespace sortie
