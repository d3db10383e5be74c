/*
 * Turns attack and impact records into projectiles, explosions and sounds. An attack either
 * launches its projectiles from the unit at once or first sends out a carrier, which releases them
 * at the point it reaches. Both ways end in `launch`, which picks the targets by the skill's
 * subtype. Impacts are drawn separately, when the engine handles the effect record, and depend on
 * the subtype first and the skill type second.
 */
#include "app/battle/SkillVisuals.h"

#include "app/battle/Algorithm.h"
#include "app/battle/BaseActor.h"
#include "app/battle/BaseAttack.h"
#include "app/lib/Asset.h"
#include "app/lib/Music.h"
#include "app/lib/event/MsgDispatcher.h"

namespace sortie {
namespace {

using namespace Battle;

// The attacking unit must be on the field, as its actor is used without a check when the energy is
// reset. For a split attack, `from` is the point where the carrier opened.
void launch(BattleContext& context, const Shot& shot, Vec2 from, bool isSplit) {
    const Int camp = shot.attack.camp, kind = shot.skill["skillType"].toInt();
    const Int subtype = shot.skill["skillSubtype"].toInt();
    const auto fire = [&](std::string_view key, Vec2 target) {
        BaseAttack& projectile = context.layer->add<BaseAttack>(shot, key, !isSplit);
        if (isSplit) projectile.releasedByCarrier();
        projectile.setPosition(from);
        projectile.runSkillAction(target);
    };
    if (subtype == SKILL_SUBTYPE_7 || subtype == SKILL_SUBTYPE_8) {
        // One bomb stands for the whole attack and flies to the boss place of the opposite camp,
        // however many targets there are.
        fire(BaseAttack::bombKey, Algorithm::convert2Pos(PLACE_BOSS, CAMP_BOTH - camp));
    } else if (isFan(subtype)) {
        // The target only gives the direction, one step forward from the start.
        fire(BaseAttack::fanKey, from + Vec2{0, Algorithm::forwardOf(camp)});
    } else {
        // Each target gets its own projectile, keyed by its `unicode`; one that has left the field
        // gets none.
        for (const battle::ReportDefender& target : shot.attack.targets)
            if (const BaseActor* actor = context.actor(target.camp, target.unicode))
                fire(std::to_string(target.unicode), actor->pos());
    }
    if (kind == SKILL_TYPE_2 || kind == SKILL_TYPE_3 || kind == SKILL_TYPE_6)
        MsgDispatcher::dispatch(BattleMessage::energyNeedReset, {},
                                context.actor(camp, shot.attack.unicode)->ownerKey());
}

void playBoom(Row skill, BaseActor& actor, double framesPerSecond, float order, TaskCodeHelp::EffectOptions options) {
    const std::string name = skill["boomIcon"].toText();
    const auto frames = static_cast<int>(skill["boomFrame"].toInt());
    if (!name.empty())
        playSkillFrames(actor, name, frames, framesPerSecond, std::move(options)).setGlobalOrder(GZ_BAOZHA + order);
}

/// The explosion has the shape of the places that the hit strikes.
void playEffectNormal(Row skill, BaseActor& actor) {
    const Int range = skill["harmRange"].toInt();
    const auto explode = [&](Vec2 scale, float rotation = 0, float yOffset = 0) {
        // A larger range is drawn further in front: range 3 gives 0.1 + 0.03 = 0.13 above the base
        // order.
        playBoom(skill, actor, 10, 0.1f + range * 0.01f,
                 {.loops = 1, .yOffset = yOffset, .scale = scale, .rotation = rotation});
    };
    constexpr Vec2 stretched{1, 1.2};
    const bool isPlayer = actor.camp() == CAMP_PLAYER;
    switch (range) {
    case HARM_RANGE_1: explode(stretched, isPlayer ? 180 : 0, isPlayer ? -100 : 100); break;
    // Two explosions cross here: one turned by 90 degrees, then the upright one of the next case.
    case HARM_RANGE_3: explode(stretched, 90); [[fallthrough]];
    case HARM_RANGE_2: explode(stretched); break;
    case HARM_RANGE_4: explode({1.4, 1.4}); break;
    default: explode({1.5, 1.5});
    }
    Music::playEffect(skill["skillType"].toInt() == SKILL_TYPE_0 ? "machineGunBomb" : "missileBomb1");
}

} // namespace

Sprite& playSkillFrames(Node& parent, const std::string& name, int frames, double framesPerSecond,
                        TaskCodeHelp::EffectOptions options) {
    // Replaces whatever folder the caller has set.
    options.folder = Asset::skillPath;
    return TaskCodeHelp::runPlistAni(parent, name, frames, framesPerSecond, options);
}

void SkillAttack::play(BattleContext& context, const Shot& shot) {
    const Vec2 from = context.actor(shot.attack.camp, shot.attack.unicode)->pos();
    if (shot.skill["skillSubtype"].toInt() != SKILL_SUBTYPE_2) return launch(context, shot, from, false);

    BaseAttack& carrier = context.layer->add<BaseAttack>(shot, BaseAttack::carrierKey, true);
    carrier.setPosition(from);
    // The shot is copied into the callback, because the carrier's flight outlasts this call and
    // the caller's shot.
    carrier.runParentAction(shot.attack.camp, [&context, shot](Vec2 point) { launch(context, shot, point, true); });
}

void SkillEffect::play(Row skill, const battle::ReportDefender& defender, BaseActor& actor) {
    const Int kind = skill["skillType"].toInt();
    if (skill["skillSubtype"].toInt() == SKILL_SUBTYPE_1) {
        TaskCodeHelp::createPuEffect(actor, "varnel_ganraoshouji").setGlobalOrder(GZ_BAOZHA);
    } else if (kind < SKILL_TYPE_3) {
        // The explosion already covers all the places struck, so only the main target draws it;
        // one for each defender would pile up.
        if (defender.isMain == 1) playEffectNormal(skill, actor);
    } else if (skill["boomIcon"].toText() == "huohua") {
        playBoom(skill, actor, 24, 0.3f, {.loops = 1, .scale = {1.5, 1.5}});
    } else if (kind == SKILL_TYPE_3) {
        playBoom(skill, actor, 10, 0.2f, {});
    } else {
        playBoom(skill, actor, 24, 0.3f, {.loops = 1});
        Music::playEffect("skilloil");
    }
}

} // namespace sortie
