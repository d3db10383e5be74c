/*
 * Plays short effects for aircraft growth on nodes owned by the caller. Each function starts its
 * animations and returns at once; the pieces it adds through local helpers remove themselves when
 * their sequences end, so callers keep no handle to them. The reform effect is the one with a
 * timetable: a shake on the camera and a chain of delays on the orbit run side by side, and the
 * last link of that chain stops the shake, puts the camera back and reports to the caller.
 */
#include "app/view/common/PlaneEffects.h"

#include "app/lib/Asset.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Plane3DNew.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Stage.h"

namespace sortie::PlaneController {
namespace {

constexpr std::string_view progressLayout = "Plane_animation";

/// Adds a part of the progress burst to a holder, in place of the one before, and plays it.
void playProgressPart(Widget& holder, Widget& burst, const std::string& part) {
    // Taking out the part of the same name first makes a quick second burst restart instead of
    // lying over one that is still playing.
    holder.removeChild(part);
    Widget& shown = holder.addChild(burst.instantiate(part)).setFloating(true);
    shown.setName(part).run(sequence(Timeline::load(progressLayout).play(), removeSelf()));
}

/// Slides a picture in from the left edge to the middle, and out at the right.
Sprite& flyAcross(Node& layer, std::string_view picture, double rest, double leaving) {
    constexpr double entering = 2 / 13.0;
    // Low in the layer: the power figure of the same step stands at 68% of the screen's height, which on a short
    // screen is the middle of the layer.
    constexpr float heightShare = .15f;
    constexpr Vec2 halfway{designSize.width / 2, 0};
    Sprite& sprite = layer.add<Sprite>(picture);
    sprite.setPosition(0, layer.height() * heightShare).setOpacity(0);
    // Two moves of half the design width take the sprite from x 0 to the middle and on to the far
    // edge. It removes itself at the end, so the returned reference is good for setup right after
    // the call, not for keeping.
    sprite.run(sequence(together(fadeIn(entering), moveBy(entering, halfway)), delay(rest),
                        together(fadeOut(leaving), moveBy(leaving, halfway)), removeSelf()));
    return sprite;
}

Action cameraShake() {
    constexpr int shakes = 32, steadyShakes = 17;
    constexpr float decay = .8f;
    constexpr double quarter = .025;
    const auto sign = [] { return Random::shared().chance(.5) ? 1.f : -1.f; };
    float amplitude = .5f;
    std::vector<Action> steps;
    for (int shake = 0; shake < shakes; ++shake) {
        // The first 17 shakes keep the amplitude of .5; the other 15 shrink by a fifth each, down
        // to about .018.
        if (shake >= steadyShakes) amplitude *= decay;
        const Vec3 jolt{-amplitude * sign(), amplitude * sign(), 0};
        // The moves add up to zero (jolt, minus two jolts, jolt), so a completed shake ends where
        // it began. One takes .025 + .05 + .025 = .1 seconds, and all 32 take 3.2.
        steps.push_back(sequence(moveBy3D(quarter, jolt), moveBy3D(2 * quarter, jolt * -2.f), moveBy3D(quarter, jolt)));
    }
    return sequence(steps);
}

} // namespace

void PlaneProgressAni(Widget& root, ProgressKind kind, bool showNumbers) {
    const Owned<Layout> burst = Layout::load(progressLayout);
    Widget& bar = root.widget("img_exp_bg");
    TaskCodeHelp::createPuEffect(bar, "varnel_jingyanup");
    if (kind == ProgressKind::Research) playProgressPart(bar, *burst, "loadingBar");

    Widget& area = root.widget("pnl_ani");
    for (const char* part : {"pnl_arrow", "pnl_number"}) {
        if (showNumbers)
            playProgressPart(area, *burst, part);
        else
            area.removeChild(part);
    }
}

void playPlaneUpgradeAnimation(Plane3DNew& plane, Node& layer, CameraMask cameraMask) {
    constexpr float starsAboveCentre = 200;
    plane.startShicheAni();
    // A model without this bone goes without the burst, while the banner and stars still play.
    if (Node* bone = plane.plane().attachNode("Bone001"))
        TaskCodeHelp::createPuEffect(*bone, "varnel_planelevelup",
                                     {.cameraMask = cameraMask, .rotation = Vec3{0, 0, 90}});
    flyAcross(layer, "effect/planelevelup/line.png", 0, 2 / 13.0);
    flyAcross(layer, Asset::getFontImg("LvUp"), 5 / 13.0, 3 / 13.0).setName("img_levelUp");
    TaskCodeHelp::runPlistAni(layer, "star", 13, 12,
                              {.loops = 1, .yOffset = starsAboveCentre, .folder = "effect/planelevelup/"});
}

void playPlaneReformAnimation(Node& screen, Camera3D& orbit, CameraMask cameraMask, float orbitStep,
                              std::function<void()> onDone) {
    constexpr double calm = .3, gathering = 1.8, afterglow = .9;
    constexpr float distance = 180, flashScale = 8;
    constexpr int shakeTag = 7106;
    orbit.setAutoShow(false);
    Camera& camera = orbit.camera();
    ParticleSystem& energy = camera.add<ParticleSystem>("varnel_gaizao").setIn2DQueue(true);
    // As a child of the camera, 180 units down its negative z axis, the effect stays in view while
    // the camera shakes.
    energy.setCameraMask(cameraMask).setPosition3D({0, 0, -distance});
    energy.run(sequence(delay(calm + gathering), removeSelf()));

    // The flash fires 2.1 seconds later, when the screen may be gone, so it is held by a handle
    // that is tested first.
    const auto flash = [shown = Handle<Node>(screen)] {
        if (shown) TaskCodeHelp::createPuEffect(*shown, "varnel_chuxian", {.scale = flashScale});
    };
    // The home position is captured here, before the shake begins. Settling comes at .3 + 1.8 + .9
    // = 3 seconds, but the shake would last until 3.5, so it is cut off in mid-jolt and the camera
    // has to be put back explicitly.
    const auto settle = [&orbit, orbitStep, onDone, home = camera.position3D()] {
        orbit.camera().stopAction(shakeTag);
        orbit.camera().setPosition3D(home);
        orbit.setAutoShow(true, orbitStep);
        if (onDone) onDone();
    };
    camera.run(sequence(delay(calm), cameraShake()), shakeTag);
    orbit.run(sequence(delay(calm + gathering), call(flash), delay(afterglow), call(settle)));
}

void playPlaneUpAnimation(Node& bar, float fraction) {
    constexpr float halfSubStar = .05f;
    // The fraction marks the far end of the sub-star, so half its width is taken off to reach its
    // middle: on a bar 200 wide, .3 puts the burst at x 50.
    TaskCodeHelp::runPlistAni(bar, "UpStar", 16, 24, {.loops = 1}).setX(bar.width() * (fraction - halfSubStar));
}

} // namespace sortie::PlaneController
