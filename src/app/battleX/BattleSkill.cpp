/*
 * Carries one fired skill from launch to landing and works out what it does to each target. The
 * constructor fixes the targets and copies the caster's figures, onUpdate counts the delay down,
 * and effectTargets then picks harm, split harm, healing or buffs by skill type. Each path changes
 * units through addHp and addon and writes what happened into defender records for the round's
 * report. Skill info, caster, engine and grid are held by pointer and must outlive the object.
 * Random draws come from the engine's one generator, so their order affects the outcome.
 */
#include "app/battleX/BattleSkill.h"

#include "app/battleX/BattleAlgorithm.h"
#include "app/battleX/BattleEngine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace sortie::battle {

using namespace Battle;

namespace {

constexpr double criticalFactor = 1.5;

ReportDefender hitRecord(const BattleUnit& unit, bool isMain, Int mark = 0, bool critical = false) {
    return {.unicode = unit.unicode(),
            .camp = unit.camp(),
            .isHit = 1,
            .isCrit = critical,
            .isAlive = unit.alive(),
            .isMain = isMain,
            .tacEfc = mark};
}

// A miss is still reported as a main target, with the unit's present state, so a target that died
// during the flight appears here as not alive.
ReportDefender missRecord(const BattleUnit& unit) {
    ReportDefender record = hitRecord(unit, true);
    record.isHit = 0;
    return record;
}

/// An attack or a defence under the unit's buffs. The rate of a lowering buff is added too: its rows have it negative.
double withBuffs(double base, const BattleUnit& unit, Attribute buffedAttribute) {
    // Rates go by the base and not by the running value, so buffs add up instead of compounding.
    // From a base of 1000, two raising buffs of 10 percent give 1200, and a lowering one with rate
    // -20 and fixed part 30 gives 770. Berserk adds its bonus to the attack as a flat amount.
    double value = base;
    for (const BattleBuff& buff : unit.buffList()) {
        if (buff.valueType == SKILL_BUFF_KUANGBAO && buffedAttribute == ATTR_AD) value += buff.valueSpec;
        if (buff.valueAttr != buffedAttribute) continue;
        if (buff.valueType == SKILL_BUFF_ATTR_ADD) value = value + buff.valueFix + buff.valueRe * base / 100;
        if (buff.valueType == SKILL_BUFF_ATTR_SUB) value = value - buff.valueFix + buff.valueRe * base / 100;
    }
    return std::max(value, 0.0);
}

/// Takes damage out of a share's or a reflect's capacity, and gives what the capacity covered.
double drain(BattleBuff& buff, double harm) {
    // With 100 left, a harm of 30 gives 30 and leaves 70, while a harm of 150 gives 100 and sets
    // the rounds left to 0.
    if (buff.valueSpec - harm <= 0) {
        buff.round = 0;
        return buff.valueSpec;
    }
    buff.valueSpec -= harm;
    return harm;
}

} // namespace

// The initialisers rely on the order in which the members are declared: the target search needs
// _engine and _posList, and _attack needs _physical. A target camp of CAMP_PLAYER means the
// caster's own side, so an enemy healer searches among its own allies.
BattleSkill::BattleSkill(const SkillInfo& info, BattleUnit& caster, Int level, BattleEngine& engine)
    : _info(&info), _caster(&caster), _engine(&engine),
      _posList(info.targetCamp == CAMP_PLAYER ? &caster.side().grid : &engine.opposing(caster.side()).grid),
      _level(level), _round(info.efcDelay),
      _mainTargets(findMainTarget(caster, info, *_posList, engine.opposing(caster.side()), random())),
      _isKuangBao(caster.hasBuffType(SKILL_BUFF_KUANGBAO)), _physical(caster.setup().atkType == ATTACK_TYPE_AD),
      _attack(caster.getRunAttr(_physical ? ATTR_AD : ATTR_AP)), _hit(caster.getDynamicPercentAttr(ATTR_HIT)),
      _crit(caster.getDynamicPercentAttr(ATTR_CRIT)), _harmUp(caster.getRunAttr(ATTR_HARM_UP)) {
    for (const EffectInfo& effect : info.preEffect) {
        // Effect rows hold percent and the attributes ten-thousandths, so a rate of 5 becomes 500.
        if (effect.valueAttr == ATTR_HIT) _preHit += effect.valueRe * 100;
        if (effect.valueAttr == ATTR_CRIT) _preCrit += effect.valueRe * 100;
    }
}

Random& BattleSkill::random() const {
    return _engine->random();
}

ReportAttack BattleSkill::attackRecord() const {
    ReportAttack attack{_caster->unicode(), _caster->camp(), _info->id, _info->efcDelay};
    // Lists the targets as they stand now, so a replacement through setMainTargets has to come
    // before this.
    for (const BattleUnit* target : _mainTargets) attack.targets.push_back({target->unicode(), target->camp()});
    return attack;
}

bool BattleSkill::onUpdate(ReportRound& round) {
    // A delay of 3 lands on the third call, and 0 or 1 on the first. Once this has returned true
    // the skill must be dropped, because a further call would land it again.
    if (--_round > 0) return false;
    round.listEffect.push_back({_caster->unicode(), _caster->camp(), _info->id, effectTargets()});
    return true;
}

BattleSkill::Defenders BattleSkill::effectTargets() {
    Defenders defenders;
    switch (_info->skillType) {
    case SKILL_TYPE_0:
    case SKILL_TYPE_1:
    case SKILL_TYPE_2: effectHarm(defenders); break;
    case SKILL_TYPE_3: effectBuff(defenders); break;
    case SKILL_TYPE_4:
    case SKILL_TYPE_5:
    case SKILL_TYPE_6: effectHeal(defenders); break;
    case SKILL_TYPE_7: break;
    // Player skills share one type and are told apart by their icon: 1 to 3 strike, 4 and 5 split
    // a fixed total, and the others lay buffs.
    case SKILL_TYPE_8:
        if (_info->iconType >= ICON_TYPE_1 && _info->iconType <= ICON_TYPE_3)
            effectHarm(defenders);
        else if (_info->iconType == ICON_TYPE_4 || _info->iconType == ICON_TYPE_5)
            effectAvgHarm(defenders);
        else
            effectBuff(defenders);
        break;
    default: Log::warning("技能类型错误 ：{}\n{}", _info->skillType, callTrace());
    }
    return defenders;
}

void BattleSkill::effectHarm(Defenders& defenders) {
    for (BattleUnit* main : _mainTargets) {
        // A main target that is dead or dodges also spares the units around it. For a dead one no
        // hit roll is drawn.
        if (!main->alive() || !isHit(_hit, _preHit, main->getDynamicPercentAttr(ATTR_DODG), random())) {
            defenders.push_back(missRecord(*main));
            continue;
        }
        // The range is taken around each main target in turn, so a unit within two ranges is
        // struck twice. It may have died from an earlier strike of this same skill, hence the
        // check.
        for (BattleUnit* unit : getHarmTargetsInRange(*_posList, *main, _info->harmRange))
            if (unit->alive()) strike(*unit, unit == main, defenders);
    }
}

void BattleSkill::strike(BattleUnit& unit, bool isMain, Defenders& defenders) {
    // Its record comes before those of the units that share or reflect, but is complete only after them.
    const std::size_t position = defenders.size();
    // Comes before the immunity check, so the critical roll is drawn, and may show in the record,
    // even when the unit takes no damage.
    Harm harm = harmAgainst(unit);
    const Int mark = _isKuangBao ? Int{SKILL_BUFF_KUANGBAO} : isPlayerSkill() ? _info->iconType : 0;
    ReportDefender record = hitRecord(unit, isMain, mark, harm.critical);

    if (!isImmune(unit)) {
        if (harm.critical) harm.amount *= criticalFactor;
        // The draw shifts the damage around its value: a critical 1500 with a draw of 3 becomes
        // 1500 * 98 / 100 = 1470. A strike that gets through does at least 1.
        harm.amount = std::floor(std::max(harm.amount * (random().between(0, 10) + 95) / 100, 1.0));
        // When allies take over the harm, the holder loses no hit points, reflects nothing and
        // gets no after-effects from this strike.
        if (!shareHarm(unit, harm, defenders)) {
            unit.addHp(-harm.amount).writeTo(record);
            reflectHarm(unit, harm, defenders);
            layAfterEffects(unit, harm.base, record);
        }
    }
    // Being struck brings the unit's own missile nearer, by 1 round for SKILL_TYPE_0 and 2 for the
    // other unit skills, also when it was immune or its allies took the harm.
    record.mpchange = isPlayerSkill() ? 0 : _info->skillType == SKILL_TYPE_0 ? 1 : 2;
    unit.reduceCDtime(record.mpchange);
    // An index is kept because the vector may have grown and moved its elements since; an iterator
    // or reference taken at the start would no longer hold.
    defenders.insert(defenders.begin() + position, std::move(record));
}

BattleSkill::Harm BattleSkill::harmAgainst(const BattleUnit& unit) {
    const bool critical = isCirt(_crit, _preCrit, unit.getDynamicPercentAttr(ATTR_MCRIT), random());
    // Attack buffs name the physical attack and armour buffs the physical defence, yet both count for either kind.
    const double attack = withBuffs(_attack, *_caster, ATTR_AD) + _caster->setup().terms.battleA;
    const double defence =
        withBuffs(unit.getRunAttr(_physical ? ATTR_ARM : ATTR_MR), unit, ATTR_ARM) + unit.setup().terms.battleB;
    // Ten-thousandths again: 1500 up against 500 down gives 1.1. Reduction can cancel the increase
    // but does not push the rate below 1.
    const double rate = 1 + std::max(0.0, (_harmUp - unit.getRunAttr(ATTR_HARM_DOWN)) / 10000);
    // The test on the attack also keeps 0 / 0 out when attack and defence are both 0.
    const double base = attack > 0 ? attack * attack * BATTLE_D / (attack + defence * BATTLE_C) : 0;
    // The skill's own rate and fixed part enter the amount but not the base. With base 400, rate
    // 150, fixed part 20 and a harm rate of 1.1, the amount is (600 + 20) * 1.1 = 682 and the base
    // for after-effects 440.
    return {.amount = (base * _info->midEffect.valueRe / 100 + _info->midEffect.valueFix) * rate,
            .base = std::floor(std::max(base * rate, 1.0)),
            .critical = critical};
}

bool BattleSkill::shareHarm(BattleUnit& holder, const Harm& harm, Defenders& defenders) {
    BattleBuff* share = holder.getBuffByType(SKILL_BUFF_FENSHANG);
    const Units& allies = holder.side().list;
    if (!share || isPlayerSkill() || allies.size() <= 1) return false;

    drain(*share, harm.amount);
    // The shared part is split evenly among the other units: a harm of 900 at 50 percent with
    // three others costs each 150, and never less than 1.
    const auto portion = [rate = share->valueRe / 100, others = allies.size() - 1](double whole) {
        return std::max(std::floor(whole * rate / others), 1.0);
    };
    for (BattleUnit* ally : allies) {
        if (ally == &holder) continue;
        ReportDefender& record = defenders.emplace_back(hitRecord(*ally, false, SKILL_BUFF_FENSHANG, harm.critical));
        // This may kill the ally, but die() leaves the side's list as it is, so the loop can go
        // on.
        ally->addHp(-portion(harm.amount)).writeTo(record);
        layAfterEffects(*ally, portion(harm.base), record);
    }
    return true;
}

void BattleSkill::reflectHarm(BattleUnit& holder, const Harm& harm, Defenders& defenders) {
    BattleBuff* reflect = holder.getBuffByType(SKILL_BUFF_FANSHANG);
    if (!reflect || isPlayerSkill()) return;
    // Reflects a percentage of what the capacity covered: with 100 left, a harm of 150 at 50
    // percent sends back 50. The caster's own shields apply to it, and it is not reflected again.
    const double reflected = std::floor(drain(*reflect, harm.amount) * reflect->valueRe / 100);
    _caster->addHp(-reflected)
        .writeTo(defenders.emplace_back(hitRecord(*_caster, false, SKILL_BUFF_FANSHANG, harm.critical)));
}

void BattleSkill::effectAvgHarm(Defenders& defenders) {
    // A fixed part of 1000 with 200 per level makes 1400 at level 3.
    const double total = _info->midEffect.valueFix + _info->midEffect.lvUp * (_level - 1);
    double hpInAll = 0;
    int count = 0;
    // The shares need the number of living targets and their hit points before anyone is hurt,
    // hence two passes. Immune units are counted too, so their share is lost and does not pass to
    // the others.
    for (const BattleUnit* unit : _mainTargets) {
        if (!unit->alive()) continue;
        hpInAll += unit->getRunAttr(ATTR_HP);
        ++count;
    }
    for (BattleUnit* unit : _mainTargets) {
        if (!unit->alive()) continue;
        ReportDefender& record = defenders.emplace_back(hitRecord(*unit, true, _info->iconType));
        if (isImmune(*unit)) continue;
        const bool evenly = _info->iconType == ICON_TYPE_4 || hpInAll <= 0;
        // Weighted by current hit points, a total of 1400 over units with 300 and 100 costs them
        // 1050 and 350.
        const double amount = evenly ? total / count : unit->getRunAttr(ATTR_HP) / hpInAll * total;
        unit->addHp(-std::floor(std::max(amount, 1.0))).writeTo(record);
        layAfterEffects(*unit, 0, record);
    }
}

void BattleSkill::effectHeal(Defenders& defenders) {
    for (BattleUnit* unit : getHealTargetsInRange(*_posList, _mainTargets, _info->healRange)) {
        if (!unit->alive()) continue;
        // Healing goes by the attack copied at firing, without the buffs that withBuffs adds for
        // damage: attack 800, rate 50 and fixed part 100 heal 500. addHp caps the result at the
        // maximum.
        double amount = _attack * _info->midEffect.valueRe / 100 + _info->midEffect.valueFix;
        if (const BattleBuff* undying = unit->getBuffByType(SKILL_BUFF_MIANSI)) amount += undying->valueSpec;
        ReportDefender& record = defenders.emplace_back(hitRecord(*unit, true, _isKuangBao ? SKILL_BUFF_KUANGBAO : 0));
        unit->addHp(std::floor(amount)).writeTo(record);
    }
}

void BattleSkill::effectBuff(Defenders& defenders) {
    for (BattleUnit* unit : _mainTargets) {
        ReportDefender& record = defenders.emplace_back(hitRecord(*unit, true));
        record.isAlive = 1; // even for a target that has died meanwhile
        layAfterEffects(*unit, 0, record);
    }
}

void BattleSkill::layAfterEffects(BattleUnit& unit, double baseHarm, ReportDefender& record) {
    for (const EffectInfo& effect : _info->bacEffect) {
        // A fresh buff is made for each target and effect. Only those that addon accepts reach the
        // record.
        BattleBuff buff(effect, *_caster, _level, _info->grade, random());
        buff.baseHarm = baseHarm;
        if (const auto laid = unit.addon(buff)) record.buffs.push_back(*laid);
    }
}

bool BattleSkill::isImmune(const BattleUnit& unit) const {
    // General immunity stops both kinds of attack, the other two just the kind the caster had when
    // it fired.
    return unit.hasBuffType(SKILL_BUFF_IMU) || unit.hasBuffType(_physical ? SKILL_BUFF_PIMU : SKILL_BUFF_MIMU);
}

} // namespace sortie::battle
