/*
 * Shows one projectile from its launch to its removal. The constructor builds the picture, flame
 * and smoke from the skill's type and subtype and listens under a key made of round, attack and
 * target; the flight starts only with runSkillAction or, for a carrier, runParentAction. Beams and
 * fans stay and turn to the target, while missiles and bullets move and then fly past it or
 * explode. Both the end of a flight and a hit message lead to dispose. The picture and the effects
 * sit in handles, because they can be gone before the projectile is.
 */
#include "app/battle/BaseAttack.h"

#include "app/battle/Algorithm.h"
#include "app/lib/Asset.h"
#include "app/lib/Music.h"
#include "app/lib/event/MsgDispatcher.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace Battle;

/// How long a projectile that nothing has stopped flies on past its target.
constexpr double flyPastSeconds = 1.5;

/// Later pictures lie over earlier ones, which also keeps like ones in one batch.
float orderOf(const std::string& icon) {
    // missile1 gets 0.01 and bullet1 0.04; an icon that isn't listed is taken as the end and gets
    // 0.10, above all of them.
    constexpr std::string_view icons[] = {"missile1", "missile2", "skill_oil", "bullet1", "bullet2",
                                          "bullet3",  "bullet4",  "bullet5",   "bullet6"};
    return GZ_ZIDAN + (std::ranges::find(icons, icon) - std::begin(icons) + 1) * 0.01f;
}

bool isOneOf(Int code, std::initializer_list<Int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

bool isOil(Int kind) {
    return isOneOf(kind, {SKILL_TYPE_4, SKILL_TYPE_5, SKILL_TYPE_6});
}

} // namespace

BaseAttack::BaseAttack(const Shot& shot, std::string_view targetKey, bool isLaunched)
    : _skillInfo(shot.skill), _kind(shot.skill["skillType"].toInt()), _subtype(shot.skill["skillSubtype"].toInt()),
      _duration(shot.skill["efcDelay"].toDouble() * INTERVAL) {
    setName("projectile");
    if (_kind != SKILL_TYPE_3 && _kind != SKILL_TYPE_7) initPicture(isLaunched);
    registerListeners(Algorithm::createSkillId(shot.round, shot.attack, targetKey));
}

bool BaseAttack::isBeam() const {
    return isOneOf(_subtype, {SKILL_SUBTYPE_1, SKILL_SUBTYPE_3, SKILL_SUBTYPE_4, SKILL_SUBTYPE_9});
}

bool BaseAttack::isAreaBomb() const {
    return _subtype == SKILL_SUBTYPE_7 || _subtype == SKILL_SUBTYPE_8;
}

void BaseAttack::initPicture(bool isLaunched) {
    const std::string icon = _skillInfo["skillIcon"].toText();
    _sprite = add<Sprite>(Asset::getSkillIcon(icon));
    _sprite->setGlobalOrder(orderOf(icon));
    if (isOil(_kind)) return void(_sprite->setScale(_skillInfo["healRange"].toDouble() * 2 / 5));

    // The pictures point up, and the node's x axis points the way.
    _sprite->setRotation(90);
    if (_kind == SKILL_TYPE_0) return;
    // Beams and fans show only the effect that fireBeam attaches. The picture is an invisible
    // strip of 60 by 1 to hold it, and with cascading opacity off the effect stays visible.
    if (isBeam())
        _sprite->setSize({60, 1}).setCascadeOpacity(false).setOpacity(0).setGlobalOrder(orderOf(icon) + 0.5f);
    else if (isFan(_subtype))
        _sprite->setSize({60, 1}).setCascadeOpacity(false).setOpacity(0);
    else
        initExhaust(isLaunched);
}

void BaseAttack::initExhaust(bool isLaunched) {
    const auto addFlame = [this](const std::string& name, float order) {
        TaskCodeHelp::runPlistAni(*_sprite, name, 16, 20, {.yOffset = -90, .scale = {0.5, 1}})
            .setGlobalOrder(GZ_ZIDAN + order);
    };
    const auto addTrail = [this](std::string_view name, float scale) {
        _trail = attachEffect(name, scale, {_sprite->width() / 2, _sprite->height() / 4});
        _trail->setGlobalOrder(GZ_ZIDAN);
    };
    if (_subtype == SKILL_SUBTYPE_0) {
        addFlame("fadongjifire1", 0.8f);
        if (_kind == SKILL_TYPE_2) addTrail("missile_trail", 1);
        Music::playEffect("missileFly");
    } else if (isLaunched) {
        addTrail("varnel_guanchuan", 1.2f);
        Music::playEffect("zimudanfashe");
    } else {
        addFlame("fadongjifire2", 0.85f);
    }
}

ParticleSystem& BaseAttack::attachEffect(std::string_view name, float scale, Vec2 position) {
    ParticleSystem& effect = _sprite->add<ParticleSystem>(name);
    effect.setIn2DQueue(true).setScale(scale).setPosition(position).setRotation3D({-90, 0, 0});
    return effect;
}

// The smoke thins out where it hangs, rather than vanishing with the missile.
void BaseAttack::releaseTrail() {
    // The smoke must leave the picture before that is removed. Once the handle is cleared no
    // resumed message is passed on to the smoke, hence the resume here, and a second call does
    // nothing.
    if (!_trail || !parent()) return;
    _trail->reparentInPlace(*parent());
    _trail->stop().removeWhenFinished().resume();
    _trail = {};
}

void BaseAttack::registerListeners(const std::string& key) {
    constexpr double missSeconds = 2.5;
    const auto listen = [&](std::string_view message, Callback listener) {
        MsgDispatcher::registerListener(message, std::move(listener), key, this);
    };
    listen(BattleMessage::paused, [this] { setPaused(true); });
    listen(BattleMessage::resumed, [this] { setPaused(false); });
    listen(BattleMessage::hit, [this] { dispose(); });
    listen(BattleMessage::dodged, [this] { after(missSeconds, [this] { dispose(); }); });
}

void BaseAttack::setPaused(bool isPaused) {
    for (Node* node : std::initializer_list<Node*>{this, _pu.get(), _trail.get()})
        if (node) isPaused ? node->pause() : node->resume();
    if (_pu) _pu->setVisible(!isPaused);
}

// Call it before runSkillAction, which reads the duration when it starts: 0.9 seconds become 0.3.
BaseAttack& BaseAttack::releasedByCarrier() {
    _duration /= 3;
    return *this;
}

// Beams and fans go first whatever their type. Types that no branch takes stay in place until a
// message ends them.
void BaseAttack::runSkillAction(Vec2 target) {
    if (_sprite && (isBeam() || isFan(_subtype))) return fireBeam(target);
    if (isOil(_kind)) return void(after(_duration + INTERVAL, [this] { dispose(); }));
    if (!isOneOf(_kind, {SKILL_TYPE_0, SKILL_TYPE_2, SKILL_TYPE_8})) return;
    // In the target's own column the curve's middle point would fall on its start, so such a
    // missile flies straight.
    if (_kind == SKILL_TYPE_2 && !isAreaBomb() && target.x != x())
        flyCurved(target);
    else
        flyStraight(target);
}

void BaseAttack::fireBeam(Vec2 target) {
    constexpr float beamLength = 1500, beamScale = 0.8f, fanScale = 1.6f;
    setRotation(Algorithm::headingOf(position(), target));
    _pu = attachEffect(Asset::getJiGuangPuName(_subtype), isFan(_subtype) ? fanScale : beamScale, {30, 0});
    if (_subtype == SKILL_SUBTYPE_1 || _subtype == SKILL_SUBTYPE_4) {
        // The length is scaled by 1500 units, so a target 750 away gives 0.5. The other subtypes
        // keep a fixed length.
        _pu->setScale3D({beamScale, beamScale, (target - position()).length() / beamLength});
        Music::playEffect("jiguang");
    }
    _sprite->after(2 * _duration, [this] { dispose(); });
}

void BaseAttack::flyStraight(Vec2 target) {
    setRotation(Algorithm::headingOf(position(), target));
    // After the target it covers the same way once more in 1.5 seconds, unless a message ends it
    // first: a path of 300 becomes 600.
    const Action arrival = isAreaBomb()
                               ? call([this] { explode(); })
                               : sequence(moveBy(flyPastSeconds, target - position()), call([this] { dispose(); }));
    run(sequence(moveTo(_duration, target), arrival));
}

// It heads sideways to the target's column and bends towards the target.
void BaseAttack::flyCurved(Vec2 target) {
    constexpr double stepSeconds = 0.025;
    const std::array<Vec2, 3> curve{position(), Vec2{target.x, y()}, target};
    // The share of the curve flown in 0.025 seconds: a flight of 0.5 seconds gives 0.05. The limit
    // of 1 covers flights shorter than one step.
    const double step = std::min(stepSeconds / _duration, 1.0);
    const auto follow = [this, curve, step](float share) {
        const Vec2 point = Algorithm::bezieerat(curve, share);
        setPosition(point).setRotation(Algorithm::headingOf(Algorithm::bezieerat(curve, share - step), point));
    };
    // Repeated 1.5 / 0.025 = 60 times, the last step keeps the missile's final speed and direction
    // as it flies on.
    const Vec2 lastStep = target - Algorithm::bezieerat(curve, 1 - step);
    follow(0);
    run(sequence(tween(_duration, follow), moveBy(flyPastSeconds, lastStep * float(flyPastSeconds / stepSeconds)),
                 call([this] { dispose(); })));
}

void BaseAttack::explode() {
    const float order = GZ_BAOZHA + _skillInfo["harmRange"].toInt() * 0.01f;
    // This comes before the picture goes, as the smoke is its child.
    releaseTrail();
    _sprite->removeFromParent();
    if (_subtype == SKILL_SUBTYPE_7) {
        for (const float scale : {6.5f, 3.0f})
            playSkillFrames(*this, "baozha_yuan", 7, 10, {.loops = 1, .scale = {scale, scale}})
                .setGlobalOrder(order + 0.1f);
    } else {
        playSkillFrames(*this, "cibao", 14, 10, {.loops = 1, .scale = {3, 3}}).setGlobalOrder(order + 0.2f);
    }
    // Both kinds end within this: 7 frames at 10 a second take 0.7 seconds, 14 take 1.4.
    after(2, [this] { dispose(); });
}

void BaseAttack::runParentAction(Int camp, std::function<void(Vec2)> onArrival) {
    constexpr float shortOfMiddle = 100, splitAhead = 50;
    const float forward = Algorithm::forwardOf(camp);
    // On a short screen the front row stands past that line already: the carrier holds there rather than turn back.
    const float line = consts::HEIGHT / 2 - shortOfMiddle * forward;
    // With a HEIGHT of 1000 the line is at 400 for a forward of 1 and at 600 for -1. A carrier at
    // 450 that heads up stays at 450.
    const Vec2 target{x(), forward > 0 ? std::max(y(), line) : std::min(y(), line)};
    const auto split = [this, onArrival = std::move(onArrival), splitPoint = target + Vec2{0, splitAhead * forward}] {
        releaseTrail();
        if (_sprite) {
            _pu = attachEffect("varnel_guanchuan2", 0.8f, {_sprite->width() / 2, _sprite->height()});
            // The burst is a child of the fading picture and would fade along if the opacity
            // cascaded.
            _sprite->setCascadeOpacity(false).run(fadeOut(0.2));
        }
        onArrival(splitPoint);
    };
    setRotation(Algorithm::headingOf(position(), position() + Vec2{0, forward}));
    // A duration of 1 second gives 0.6 of flight, then 0.6 more for the fade and the burst.
    run(sequence(moveTo(_duration * 3 / 5, target), call(split), delay(0.6), call([this] { dispose(); })));
}

void BaseAttack::dispose() {
    // The listeners go first, so no message reaches a removed projectile. The smoke is released
    // before the node is removed, because releaseTrail needs the parent.
    MsgDispatcher::unregisterByCore(*this);
    releaseTrail();
    removeFromParent();
}

} // namespace sortie
