#pragma once

#include "app/battle/SkillVisuals.h"

namespace sortie {

class ParticleSystem;

/// One bullet, missile, beam or bomb on its way. Its impact finds it by its key and ends it; one with a placeholder
/// for a target ends by itself.
class BaseAttack final : public Node {
public:
    /// The target keys of projectiles that aim at no single unit.
    static constexpr std::string_view carrierKey = "xxxx", bombKey = "yyyy", fanKey = "zzzz";

    /// `isLaunched`: it leaves a plane, rather than a carrier or the edge of the screen.
    BaseAttack(const Shot& shot, std::string_view targetKey, bool isLaunched);

    /// A carrier's missiles have only the last third of the flight time.
    BaseAttack& releasedByCarrier();
    /// Sets off from where it stands. It does not follow a target that moves.
    void runSkillAction(Vec2 target);
    /// Flies as a carrier towards the middle of the field, and then tells where its missiles start.
    void runParentAction(Int camp, std::function<void(Vec2 splitPoint)> onArrival);
    void dispose();

private:
    void initPicture(bool isLaunched);
    void initExhaust(bool isLaunched);
    void registerListeners(const std::string& key);
    void setPaused(bool isPaused);
    ParticleSystem& attachEffect(std::string_view name, float scale, Vec2 position);
    void releaseTrail();
    bool isBeam() const;
    bool isAreaBomb() const;

    void fireBeam(Vec2 target);
    void flyStraight(Vec2 target);
    void flyCurved(Vec2 target);
    void explode();

    const Row _skillInfo;
    const Int _kind, _subtype;
    double _duration;
    Handle<Sprite> _sprite;
    /// The beam or the carrier's burst, and the smoke that it leaves behind.
    Handle<ParticleSystem> _pu, _trail;
};

} // namespace sortie
