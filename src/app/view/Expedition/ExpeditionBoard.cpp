/*
 * Animates a pawn and a helicopter over widgets that the caller's layout supplies. The constructor
 * hangs the model, beam and gun effect on the helicopter's panel and leaves the gun hidden. Pawn
 * positions come from the spot widgets, converted into the sky panel's space, and both placing and
 * stepping hand their target to refreshGshu, which turns beam and gun alike. A step is only built
 * here, so nothing moves until the caller runs the returned action.
 */
#include "app/view/Expedition/ExpeditionBoard.h"

#include "app/battle/Algorithm.h"
#include "app/lib/Asset.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/core/Random.h"
#include "engine/model/Model.h"

namespace sortie {
namespace {

constexpr double stepSeconds = .5;
constexpr float beamLength = 400;
constexpr int missilePoints = 40;
constexpr double secondsPerMissilePoint = .025;

/// Clockwise from straight up.
float headingOf(Vec2 direction) {
    // With x as the first argument, (0, 1) gives 0 degrees, (1, 0) gives 90 and (0, -1) gives 180.
    return toDegrees(std::atan2(direction.x, direction.y));
}

} // namespace

// Members are initialised in the order of their declaration, and the gun, beam and pawn are added
// to the helicopter and sky panels, so those two must stay declared first.
ExpeditionBoard::ExpeditionBoard(Widget& layout)
    : _layout(layout), _sky(layout.widget("pnl_sky")), _helicopter(layout.widget("pnl_helicopter")),
      _gun(_helicopter.add<Node>()), _beam(_helicopter.add<Sprite>(Asset::getCommonImg("guangshu"))),
      _pawn(_sky.add<Sprite>(Asset::getCommonImg("guangquan"))) {
    createBeam();
    createWuZS();
    TaskCodeHelp::createPuEffect(_gun, "shuban_jiqiangsaoshe");
    TaskCodeHelp::createPuEffect(layout.widget("pnl_dust"), "shuban_shachen", {.scale = 8});
    setGunFiring(false);
}

void ExpeditionBoard::createWuZS() {
    Model& model = _helicopter.add<Model>("plane3D/wuzhi10_yuanzheng");
    model.setIn2DQueue(true).setMaterial("Particle3D/debug/lightforplane");
    model.setRotation3D({55, -25, 35}).setScale(2.8f).run(forever(playFrames(0, 100)));
}

void ExpeditionBoard::createBeam() {
    // The opacities are drawn while the action is built, so a beam repeats the same two values for
    // as long as it flickers.
    const auto opacity = [](Int low, Int high) { return static_cast<int>(Random::shared().between(low, high)); };
    _beam.setAnchor({.5, 1}).run(forever(sequence(fadeTo(.1, opacity(150, 200)), fadeTo(.2, opacity(200, 255)))));
}

Widget& ExpeditionBoard::spot(Int number) const {
    return _layout.widget("spot_" + std::to_string(number));
}

void ExpeditionBoard::setLit(Int number, bool isLit) const {
    spot(number).widget("img_lit").setOpacity(isLit ? 255 : 0);
}

Vec2 ExpeditionBoard::positionOf(Int number) const {
    const Widget& place = spot(number);
    return _sky.toLocal(place.toWorld(place.size().center()));
}

void ExpeditionBoard::placePawn(Int number) {
    _pawn.setPosition(positionOf(number));
    refreshGshu(0, _pawn.position());
}

Action ExpeditionBoard::step(Int from, Int to) {
    const auto passLight = [this, from, to] {
        setLit(from, false);
        setLit(to, true);
    };
    const Vec2 target = positionOf(to);
    // The pawn's move and the aim take the same .5 seconds, so the beam stays with the pawn, and
    // the light passes at .25 seconds, when the pawn is halfway.
    return together(onNode(_pawn, moveTo(stepSeconds, target)),
                    call([this, target] { refreshGshu(stepSeconds, target); }),
                    sequence(delay(stepSeconds / 2), call(passLight)));
}

void ExpeditionBoard::refreshGshu(double seconds, Vec2 target) {
    // Both hang downwards, so they point away from their heading.
    const Vec2 back = _helicopter.position() - target;
    // With the target 300 straight below, back is (0, 300), which gives heading 0 and a vertical
    // scale of 300 / 400 = .75. The subtraction needs the helicopter's position to be in the sky
    // panel's space.
    const Action aim = together(rotateTo(seconds, headingOf(back)), scaleTo(seconds, 1, back.length() / beamLength));
    _beam.run(aim);
    _gun.run(aim);
}

void ExpeditionBoard::setGunFiring(bool isFiring) {
    _gun.setVisible(isFiring);
}

void ExpeditionBoard::shot() {
    const Vec2 source = _helicopter.position(), target = _pawn.position();
    const Vec2 swerve{Random::shared().between(-399, 400), Random::shared().between(-49, 50)};
    // Only the middle control point swerves, so the curve still starts at the helicopter and ends
    // where the pawn stood when the missile was fired.
    const std::array curve{source, (source + target) * .5f + swerve, target};

    Node& missile = _sky.add<Sprite>(Asset::getSkillIcon("missile1")).setPosition(source);
    TaskCodeHelp::createPuEffect(missile, "varnel_daodantexiao");
    const auto fly = [&missile, curve](float share) {
        const Vec2 next = Algorithm::bezieerat(curve, share);
        // The heading comes from the step just made, so it is worked out before the position
        // changes. Equal points have no direction and are skipped.
        if (next != missile.position()) missile.setRotation(headingOf(next - missile.position())).setPosition(next);
    };
    // The flight lasts 40 * .025 = 1 second. The tween runs on the missile itself, which keeps the
    // captured reference valid until removeSelf.
    missile.run(sequence(tween(missilePoints * secondsPerMissilePoint, fly), removeSelf()));
}

} // namespace sortie
