/*
 * Stages the reveal of drawn planes: cards dealt from a pile, one plane in the hall, or a rare
 * plane among many. A reveal is a bundle of handles that is copied into the later stages, and
 * `step` tests them again before a stage runs. A single plane is reached by a flight through the
 * gate or a cut to a close-up; both lead to `showPlane`, which backs the camera off and finishes
 * at once or on a tap. The rare plane's sequence runs on `runner`, which is paused until the tap.
 */
#include "app/view/common/DrawEffects.h"

#include "app/lib/Music.h"
#include "app/lib/Notices.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/GuideTargets.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Hangar.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/PlaneLotteryCamera.h"
#include "engine/particles/ParticleSystem.h"

namespace sortie::PlaneLotteryController {
namespace {

constexpr std::string_view mainDrawScreen = "PlaneLotteryNew";
constexpr float eyeHeight = Camera3D::hallEyeHeight;

bool isIntact(const DrawReveal& reveal) {
    return reveal.hangar && reveal.model && reveal.camera && reveal.runner && reveal.confirm;
}

/// Wraps a later step of a reveal, which is skipped if the screen has taken the scene down meanwhile.
std::function<void()> step(const DrawReveal& reveal, std::function<void(const DrawReveal&)> function) {
    return [reveal, function = std::move(function)] {
        if (isIntact(reveal)) function(reveal);
    };
}

void showAll(const std::vector<Handle<Node>>& nodes) {
    for (const Handle<Node>& node : nodes)
        if (node) node->setVisible(true);
}

void clearBones(Hangar& hangar, std::initializer_list<std::string_view> bones) {
    for (const std::string_view bone : bones) hangar.part(bone).removeAllChildren();
}

void playOn(Hangar& hangar, std::string_view bone, std::string_view effect, const Hangar::EffectPlacement& placement) {
    hangar.runPuAnimation(hangar.part(bone), effect, placement);
}

/// The white flash out of which the plane appears.
void flash(Hangar& hangar) {
    // Drawn over the hall, or the floor would cut it in half.
    hangar.runPuAnimation(hangar.part("boneJuguangdeng"), "varnel_white", {.scale = 5}).setIn2DQueue(true);
    playOn(hangar, "boneChuxian", "varnel_chuxian", {.scale = 4, .x = 400, .y = -400});
}

/// Backs the camera away from a plane by that distance, calls `arrived`, and sets the camera circling.
void frameAndOrbit(const DrawReveal& reveal, float distance, double seconds, std::function<void()> arrived = {}) {
    Camera3D& camera = *reveal.camera;
    const Vec3 from = camera.getPosition(), target = reveal.model->position3D();
    const auto backOff = [&camera, from, target, distance](float share) {
        // A distance of 0 leaves the camera exactly where it was; any other also brings it to
        // `eyeHeight` at the first step.
        if (distance != 0) camera.place({from.x, eyeHeight, from.z + distance * share}, target);
    };
    // `arrived` runs before this and may end the reveal through `onEnd`, so the orbit tests the
    // scene for itself. It is measured from where the camera stands by then.
    const auto orbit = step(
        reveal, [target](const DrawReveal& shown) { shown.camera->restartOrbit(shown.camera->getPosition(), target); });
    // The orbit's own node carries this, since a drag stops every action of the camera in it.
    camera.run(sequence(tween(distance != 0 ? seconds : 0, backOff), call([arrived] {
                            if (arrived) arrived();
                        }),
                        call(orbit)));
}

void finish(const DrawReveal& reveal) {
    reveal.confirm->setVisible(false);
    if (reveal.onEnd) reveal.onEnd();
}

// ---- A single plane

void awaitConfirmation(const DrawReveal& reveal, bool isFirstDraw) {
    if (reveal.hidden.size() > 1) showAll({reveal.hidden[1]});
    reveal.confirm->setEnabled(true);
    Global::addClick(*reveal.confirm, [reveal, isFirstDraw] {
        GuideManager::count();
        finish(reveal);
        if (isFirstDraw) Dialogs::showDialog("ActRedPlane");
        // The dialog opens before this, so that the guide is checked against the dialog that is
        // current afterwards.
        GuideManager::checkShow(Dialogs::getCurDialogName());
    });
}

void showPlane(const DrawReveal& reveal, const std::string& screenName, bool isFirstDraw) {
    constexpr float usualScale = 100;
    constexpr double backingSeconds = .48;
    // A plane of exactly orange grade waits for a tap, and so does any plane in the tutorial; the
    // others finish as soon as the camera arrives. The button appears at once but stays disabled
    // until then.
    const bool waits = reveal.plane["grade"].toInt() == ITEM_QUALITY::ORANGE || GuideManager::isGuideStart();
    reveal.model->setVisible(true);
    if (waits) {
        reveal.confirm->setEnabled(false).setVisible(true);
        GuideTargets::addStepUI(screenName, "Btn_confirm", reveal.confirm.get());
    }
    const auto scale = static_cast<float>(reveal.plane["scale"].toDouble(usualScale));
    // Scale 150 backs the camera off by 150 along z, scale 80 gives -20 and moves it the other
    // way, and scale 100 leaves it in place.
    const float distance = scale > usualScale ? scale : scale - usualScale;
    frameAndOrbit(reveal, distance, backingSeconds, step(reveal, [=](const DrawReveal& shown) {
                      GuideManager::checkShow(screenName);
                      if (waits)
                          awaitConfirmation(shown, isFirstDraw);
                      else
                          finish(shown);
                  }));
}

void openGate(const DrawReveal& reveal) {
    constexpr Vec3 turntable{0, 2, 0}, gate{544, 38, 1897};
    reveal.hangar->camera_plane().setVisible(true);
    for (Model* model : {&reveal.hangar->camera_damen(), &reveal.hangar->camera_plane()})
        model->run(playFrames("0,119"));
    reveal.camera->place(turntable, gate);
}

void flyThroughHall(const DrawReveal& reveal, std::function<void()> arrived) {
    const auto depart = step(reveal, [](const DrawReveal& shown) {
        // The bones are cleared before the new effects go on, or those would be removed with the
        // old ones. The model stays hidden from here until `showPlane`.
        clearBones(*shown.hangar, {"boneChoufeijijuguangdeng", "boneBaodian", "boneTechnology"});
        shown.model->setVisible(false);
        playOn(*shown.hangar, "boneTechnology", "varnel_technology", {.scale = 25});
        playOn(*shown.hangar, "boneBaodian", "varnel_baodian", {.scale = 5});
    });
    const auto passGate = step(reveal, [](const DrawReveal& shown) {
        clearBones(*shown.hangar, {"boneChoufeijijuguangdeng", "boneBaodian", "boneGuangshu"});
        playOn(*shown.hangar, "boneGuangshu", "varnel_baodian", {.scale = 10, .x = -50, .y = 150, .z = -40});
    });
    const auto lightUp = step(reveal, [](const DrawReveal& shown) {
        clearBones(*shown.hangar, {"boneGuangshu", "boneJuguangdeng", "boneTechnology"});
        shown.hangar->camera_plane().setVisible(false);
        playOn(*shown.hangar, "boneJuguangdeng", "varnel_spotlight", {.scale = 10, .rotation = {0, 180, 0}, .y = -200});
        flash(*shown.hangar);
    });
    const KeyPath file = PlaneLotteryCamera::loadFile("feijikucamera");
    // The flash starts at 90 and the plane appears at 105, when `arrived` leads to `showPlane`.
    // `arrived` is not wrapped here, since the caller has already put it in a `step`.
    PlaneLotteryCamera::moveCameraAction(reveal.camera->camera(),
                                         {.path = PlaneLotteryCamera::getAnimations(file, "Camera001"),
                                          .target = PlaneLotteryCamera::getAnimations(file, "Camera001.Target"),
                                          .events = {{1, depart}, {40, passGate}, {90, lightUp}, {105, arrived}}});
}

// ---- A rare plane among many

void showRarePlane(const DrawReveal& reveal) {
    constexpr float largePlane = 250;
    constexpr double backingSeconds = .57;
    reveal.model->setVisible(true);
    // The button shows but takes no tap until the runner reaches its pause, or an early tap would
    // resume the runner before it is paused.
    reveal.confirm->setEnabled(false).setVisible(true);
    Music::playEffect("planeDraw2");
    const auto scale = static_cast<float>(reveal.plane["scale"].toDouble());
    // Scale 300 backs the camera off by 300; up to 250 it stays at the close-up and only circles.
    frameAndOrbit(reveal, scale > largePlane ? scale : 0, backingSeconds);

    const auto circleAgain =
        step(reveal, [](const DrawReveal& shown) { shown.camera->setAutoShow(true, Camera3D::showSpeed); });
    // A drag stops the circling, so it starts again when the drag ends. The tap cancels this, or
    // later drags would go on restarting it.
    Subscription afterTouch = reveal.runner->onNotice(Notice::PLANE3D_TOUCH_ENDED, circleAgain);
    Global::addClick(*reveal.confirm, [reveal, afterTouch]() mutable {
        if (reveal.runner) reveal.runner->resume();
        showAll(reveal.hidden);
        afterTouch.cancel();
        finish(reveal);
    });
}

} // namespace

PlaneCell& createDrawMultiAnimation(Node& parent, int index, Row plane, Vec2 pile, Vec2 place) {
    constexpr double dealSeconds = .25;
    constexpr float pileScale = .1f;
    const std::string name = "planeCell" + std::to_string(index);
    auto* card = dynamic_cast<PlaneCell*>(parent.child(name));
    if (!card) card = &parent.add<PlaneCell>(PlaneCell::TYPE_1);
    card->setFloating(true).setName(name);

    PlaneKind kind = plane;
    if (kind.planeType != 0) kind.type = kind.planeType;
    PlaneController::checkPlaneLinkVisible(card->refreshCell(kind));
    // Orange and better skip the dealing: the card is at its place in full size at once, with no
    // move and no sound.
    if (kind.grade >= ITEM_QUALITY::ORANGE) {
        card->setScale(1).setPosition(place);
        return *card;
    }
    card->setScale(pileScale).setPosition(pile).run(together(moveTo(dealSeconds, place), scaleTo(dealSeconds, 1)));
    Music::playEffect("equipColSlide");
    return *card;
}

void createDrawOneAnimation(const DrawReveal& reveal, const std::string& screenName, bool isFirstDraw) {
    constexpr Vec3 closeUp{-157, eyeHeight, 402}, closeUpTarget{40, 30, 0};
    if (!isIntact(reveal)) return;
    const bool inTutorial = GuideManager::isGuideStart(), onMainScreen = screenName == mainDrawScreen;
    const auto arrived = step(reveal, [=](const DrawReveal& shown) { showPlane(shown, screenName, isFirstDraw); });
    // A camera that still circled would be put back on its orbit every frame, against the places
    // set below.
    reveal.camera->setAutoShow(false);
    if (onMainScreen || inTutorial) openGate(reveal);
    // The tutorial always flies. Otherwise it takes both the main screen and a grade above purple:
    // a purple plane there opens the gate but cuts to the close-up, and on another screen even a
    // higher grade does.
    if (inTutorial || (onMainScreen && reveal.plane["grade"].toInt() > ITEM_QUALITY::PURPLE)) {
        Music::playEffect("planeDraw1");
        return flyThroughHall(reveal, arrived);
    }
    Music::playEffect("planeDraw2");
    // The camera is placed before `arrived`, which runs at once here and backs off from the
    // camera's present position.
    reveal.camera->place(closeUp, closeUpTarget);
    reveal.hangar->camera_plane().setVisible(false);
    flash(*reveal.hangar);
    arrived();
}

void createHighGradePlaneAnimation(const DrawReveal& reveal, const std::vector<Handle<Node>>& nameBoard) {
    constexpr Vec3 closeUp{-370, eyeHeight, 360};
    constexpr double flashSeconds = .45, admiringSeconds = 1.3;
    if (!isIntact(reveal)) return;
    reveal.camera->setAutoShow(false);
    reveal.camera->place(closeUp, reveal.model->position3D());
    clearBones(*reveal.hangar, {"boneJuguangdeng", "boneTechnology"});
    flash(*reveal.hangar);
    showAll(nameBoard);

    const auto awaitTap = step(reveal, [](const DrawReveal& shown) {
        shown.confirm->setEnabled(true);
        shown.runner->pause();
    });
    // The plane appears after .45 seconds, the camera has backed off by .45 + .57 = 1.02, and a
    // tap counts from .45 + 1.3 = 1.75.
    reveal.runner->run(
        sequence(delay(flashSeconds), call(step(reveal, showRarePlane)), delay(admiringSeconds), call(awaitTap)));
}

} // namespace sortie::PlaneLotteryController
