#include "app/view/common/BesiegeAlarm.h"

#include "app/lib/Music.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/MaskLayer.h"
#include "engine/ui/Widgets.h"

namespace sortie::BesiegeController {
namespace {

constexpr char alarmName[] = "uiDangerAni";
constexpr std::string_view alarmLayout = "VS_Danger";

// The warning sign lands in the timeline's first frames, and pulses in the rest.
constexpr int landedFrame = 5;
constexpr double pulsingSeconds = 2;

void startAlarm(Node& screenNode) {
    Layout& alarm = screenNode.addChild(Layout::load(alarmLayout), ZOrder::effects);
    alarm.setName(alarmName);
    Music::playEffect("warning1");

    const Timeline timeline = Timeline::load(alarmLayout);
    for (const char* stripes : {"Panel_1", "Panel_2"}) alarm.get<Widget>(stripes).run(timeline.play({.loop = true}));
    alarm.image("danger").run(
        sequence(timeline.play({.to = landedFrame}), timeline.play({.from = landedFrame, .loop = true})));

    // The mask is the alarm's own, so that it cannot stay behind when the screen closes first. It covers the bars too.
    MaskLayer::addon(alarm)->setGlobalOrder(ZOrder::globalTop);
    alarm.after(landedFrame / timeline.framesPerSecond() + pulsingSeconds, [&alarm] {
        alarm.removeFromParent();
        Dialogs::showDialog("BesiegeFind");
    });
}

} // namespace

void trigger(Node& screenNode) {
    if (!screenNode.child(alarmName)) startAlarm(screenNode);
    Global::UIPushNotice(Notice::BESIEGE_TRIGGER);
}

} // namespace sortie::BesiegeController
