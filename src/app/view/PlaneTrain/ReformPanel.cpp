/*
 * Wires the one button of a reform tab, playing its sounds before calling the subclass's
 * `btnReform`, so that `reformDue` is asked before the step can change the answer.
 */
#include "app/view/PlaneTrain/ReformPanel.h"

#include "app/lib/Music.h"

namespace sortie {
namespace {

constexpr double rewardSoundDelay = 2;

} // namespace

void ReformPanel::initText() {
    label("lbl_name2").setText(attackTypeName() + "：");
}

void ReformPanel::controlRegister() {
    // The button's own sound is off because `playSounds` picks one.
    onTap("btn_reform", Sound::none, [this] {
        playSounds();
        btnReform();
    });
}

void ReformPanel::noticeRegister() {
    refreshOn({Notice::DROPGUIDE_REFRESH});
}

void ReformPanel::onEnter() {
    refresh();
    addStepUI("Btn_reform", "btn_reform");
}

void ReformPanel::playSounds() {
    if (!reformDue()) return Music::playEffect(Sound::baseButton);
    Music::playEffect("planeAccelerate");
    after(rewardSoundDelay, [] { Music::playEffect("propGet"); });
}

} // namespace sortie
