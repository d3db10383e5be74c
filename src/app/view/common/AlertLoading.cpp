#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

/// Blocks input while a request is out. Its spinner shows only when the reply is slow.
class AlertLoading final : public Screen {
    static constexpr double quietSeconds = 1;
    static constexpr int firstLoopFrame = 10;

    void onEnter() override {
        setCameraMask(CameraFlag::Default | CameraFlag::User4);
        after(quietSeconds, [this] {
            widget("Panel_1").setVisible(true);
            playTimeline({.to = firstLoopFrame,
                          .onLastFrame = [this] { playTimeline({.from = firstLoopFrame, .loop = true}); }});
        });
    }
};

const ScreenEntry<AlertLoading> entry{"AlertLoading", {.layout = "AlertLoading_0", .popup = true}};

} // namespace
} // namespace sortie
