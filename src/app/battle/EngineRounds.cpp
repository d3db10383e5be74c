// How the records of one round reach the actors, the visuals and the skill buttons.
#include "app/battle/Algorithm.h"
#include "app/battle/BaseActor.h"
#include "app/battle/BaseTactic.h"
#include "app/battle/Engine.h"
#include "app/battle/SkillVisuals.h"
#include "app/db/SQL.h"
#include "app/lib/event/MsgDispatcher.h"
#include "engine/core/Log.h"

namespace sortie {
namespace {

using namespace Battle;

void skipRecord(std::string_view kind, Int camp, Int unicode) {
    Log::warning("battle: skipped a senseless {} record of unit {} in camp {}", kind, unicode, camp);
}

// Taunt buffs are left out of the actor's buff list; their mark is hidden separately in
// `handleBuff`. The display is refreshed once, after the last buff has been added.
void land(Row skill, const battle::ReportDefender& defender, BaseActor& actor) {
    SkillEffect::play(skill, defender, actor);
    if (defender.buffs.empty()) return;
    for (const battle::ReportBuff& buff : defender.buffs)
        if (buff.type != SKILL_BUFF_TAUNT) actor.addBuff(buff);
    actor.refreshBuffShow();
}

} // namespace

// Earlier attacks land before the round's new ones leave.
void Engine::play(const battle::ReportRound& round) {
    for (const auto& buff : round.listBuff) handleBuff(buff);
    for (const auto& effect : round.listEffect) handleEffect(round.round, effect);
    for (const auto& move : round.listMove) handleMove(move);
    for (const auto& attack : round.listAttack) handleAttack(round.round, attack);
    for (const auto& cast : round.listCast) handleCast(cast);
}

// A `round` of 0 means that the buff has run out: a taunt loses its mark, another buff leaves the
// list. The changes of hit points and energy are applied in either case, so the last record of a
// buff still counts.
void Engine::handleBuff(const battle::ReportBuff& buff) {
    BaseActor* actor = _context.actor(buff.camp, buff.unicode);
    const Row effect = SQL::getEffect(buff.code);
    if (!actor || !effect) return skipRecord("buff", buff.camp, buff.unicode);
    if (buff.round == 0 && effect["valueType"].toInt() == SKILL_BUFF_TAUNT) {
        actor->hideTauntMark();
    } else if (buff.round == 0) {
        actor->removeBuffByCode(buff.code);
        actor->refreshBuffShow();
    }
    actor->changeHP(HpChange::of(buff));
    actor->changeMP(buff.mpchange);
}

void Engine::handleEffect(Int round, const battle::ReportEffect& effect) {
    const Row skill = battleSkillRow(effect.skillCode);
    if (!skill) return skipRecord("effect", effect.camp, effect.unicode);
    // An effect arrives some rounds after its attack: in round 7, with an `efcDelay` of 2, it
    // belongs to the attack of round 5.
    const Int launchRound = round - skill["efcDelay"].toInt();
    for (const battle::ReportDefender& defender : effect.defenders) {
        BaseActor* actor = _context.actor(defender.camp, defender.unicode);
        if (!actor) continue;
        // The id is built from the launch round and the target, so that the message below finds
        // the projectile that is on its way to this defender.
        const std::string projectile = Algorithm::createSkillId(launchRound, effect, std::to_string(defender.unicode));
        const bool isHit = defender.isHit == 1;
        // A hit on an actor that is already down looks like a miss, though its figures are still
        // applied further down. That keeps the actor in step with the report.
        if (isHit && actor->isAlive()) {
            MsgDispatcher::dispatch(BattleMessage::hit, {}, projectile);
            land(skill, defender, *actor);
        } else {
            MsgDispatcher::dispatch(BattleMessage::dodged, {}, projectile);
            actor->runMissAnimation();
        }

        if (isHit) {
            actor->changeHP(HpChange::of(defender));
            actor->changeMP(defender.mpchange);
        } else if (defender.isAlive == 1) {
            actor->playDodgeWord();
        }
    }
}

void Engine::handleMove(const battle::ReportMove& move) {
    BaseActor* actor = _context.actor(move.camp, move.unicode);
    if (!actor || !Algorithm::isPlace(move.place)) return skipRecord("move", move.camp, move.unicode);
    // The duration counts rounds, so 2 takes two intervals. A negative one is treated as 0.
    actor->moveToPlace(std::max<Int>(move.duration, 0) * INTERVAL, move.place);
}

void Engine::handleAttack(Int round, const battle::ReportAttack& attack) {
    const Shot shot{round, attack, battleSkillRow(attack.skillCode)};
    // Player skills come first because they need no unit on the field. For other attacks the unit
    // must be there, as `SkillAttack::play` takes its position without a check.
    if (shot.skill["skillType"].toInt() == SKILL_TYPE_8)
        TacticAttack::play(_context, shot);
    else if (shot.skill && _context.actor(attack.camp, attack.unicode))
        SkillAttack::play(_context, shot);
    else
        skipRecord("attack", attack.camp, attack.unicode);
}

void Engine::handleCast(const battle::ReportCast& cast) {
    const auto slot = _context.listTactic.find(cast.idx);
    // `initStep` enters only the slots that have a button on the screen, so a record may name one
    // that is absent here.
    if (slot == _context.listTactic.end()) return Log::warning("battle: there is no skill slot {}", cast.idx);
    slot->second->updateInfo(cast);
}

} // namespace sortie
