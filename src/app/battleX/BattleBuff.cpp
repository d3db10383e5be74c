// Buffs, and how a unit holds and ticks them.

#include "app/battleX/BattleEngine.h"

#include <algorithm>
#include <cmath>

namespace sortie::battle {

using namespace Battle;

namespace {

// Strength of the kinds that need a value of their own; the others get 0. With valueFix 500, lvUp
// 50 and level 3 the base is 600. The first shield then loses valueRe percent of the hit points
// its caster lacks: 1000 missing at 20 percent leaves 400. The second adds a share of the caster's
// maximum instead.
double calcValueSpec(const EffectInfo& effect, const BattleUnit& caster, Int skillLevel) {
    const double levelBonus = effect.lvUp * (skillLevel - 1);
    const double maxHp = caster.getMaxAttr(ATTR_HP);
    switch (effect.valueType) {
    case SKILL_BUFF_KUANGBAO:
    case SKILL_BUFF_FENSHANG:
    case SKILL_BUFF_MIANSI:
    case SKILL_BUFF_FANSHANG: return effect.valueFix + levelBonus;
    case SKILL_BUFF_HUDUN1:
        return effect.valueFix + levelBonus - (maxHp - caster.getRunAttr(ATTR_HP)) * effect.valueRe / 100;
    case SKILL_BUFF_HUDUN2: return maxHp * effect.valueRe / 100 + effect.valueFix + levelBonus;
    default: return 0;
    }
}

} // namespace

// The value is fixed at creation, from the caster's state at that moment, and varied by 95 to 105
// percent. The roll is drawn even when the value is 0, so it is part of the random sequence.
BattleBuff::BattleBuff(const EffectInfo& effect, const BattleUnit& caster, Int skillLevel, Int skillGrade,
                       Random& random)
    : EffectInfo(effect), grade(skillGrade), round(effect.valueRound),
      valueSpec(calcValueSpec(effect, caster, skillLevel) * (random.between(1, 11) + 94) / 100) {}

// The pointer leads into _buffList, so it must not be kept across addon or onUpdateBuff, which add
// and erase entries.
BattleBuff* BattleUnit::getBuffByType(Int valueType) {
    const auto found = std::ranges::find(_buffList, valueType, &BattleBuff::valueType);
    return found == _buffList.end() ? nullptr : &*found;
}

bool BattleUnit::hasBuffType(Int valueType) const {
    return std::ranges::count(_buffList, valueType, &BattleBuff::valueType) > 0;
}

// The unicode and camp are those of the unit holding the buff, not of its caster.
ReportBuff BattleUnit::recordOf(const BattleBuff& buff) const {
    return {.code = buff.code,
            .type = buff.valueType,
            .round = buff.round,
            .unicode = unicode(),
            .camp = camp(),
            .grade = buff.grade};
}

std::optional<ReportBuff> BattleUnit::addon(const BattleBuff& buff) {
    // Strictly less, as on the server: a rate of 100 fails once in a hundred.
    if (!(_engine.random().between(1, 100) < buff.valueRate)) return std::nullopt;
    // A new buff replaces a held one of the same type, even one with more rounds left. With 0
    // rounds nothing is held, and the effect is merely reported.
    if (buff.round > 0) {
        std::erase_if(_buffList, [&](const BattleBuff& held) { return held.valueType == buff.valueType; });
        _buffList.push_back(buff);
    }
    if (buff.valueType == SKILL_ATK_CLEAN_BUFF || buff.valueType == SKILL_ATK_CLEAN_DEBUFF) {
        // Cleaning goes by the sign in valueEffect, the same one that makes a tick in tick() heal
        // or hurt.
        const Int cleaned = buff.valueType == SKILL_ATK_CLEAN_BUFF ? 1 : -1;
        std::erase_if(_buffList, [&](const BattleBuff& held) { return held.valueEffect == cleaned; });
    }
    return recordOf(buff);
}

ReportBuff BattleUnit::tick(BattleBuff& buff) {
    if (buff.round > 0) --buff.round;
    ReportBuff record = recordOf(buff);
    // The countdown comes first, so a buff of 10 rounds with a delay of 5 acts when 5 and 0 are
    // left. A delay of 0 acts at each tick and must be tested before the modulo.
    if (buff.valueDelay != 0 && buff.round % buff.valueDelay != 0) return record;
    if (buff.valueAttr == ATTR_HP) {
        // A baseHarm of 1000, valueRe 5 and valueFix 20 give 70, taken off when valueEffect is -1.
        // Flooring comes after the sign, so a fractional loss grows and a fractional gain shrinks.
        addHp(std::floor((buff.baseHarm / 100 * buff.valueRe + buff.valueFix) * buff.valueEffect)).writeTo(record);
    } else if (buff.valueAttr == ATTR_MP) {
        record.mpchange = buff.valueRe / 100 - 1;
        reduceCDtime(record.mpchange);
    }
    return record;
}

bool BattleUnit::onUpdateBuff(ReportRound& round) {
    // Goes backwards so that erasing an expired buff skips none. The last tick still takes effect
    // before the buff goes, and death stops the remaining ones; true tells updateUnits to remove
    // the unit.
    for (std::size_t index = _buffList.size(); index-- > 0;) {
        round.listBuff.push_back(tick(_buffList[index]));
        if (_buffList[index].round == 0) _buffList.erase(_buffList.begin() + index);
        if (!_alive) return true;
    }
    return false;
}

} // namespace sortie::battle
