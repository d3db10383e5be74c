/*
 * Gives a combatant its attributes, hit points and turn. onUpdate takes at most one action a
 * round, trying missile, then move, then cannon, and hands shots to the engine as BattleSkill
 * objects. Damage and healing go through addHp, which consults the shields and death immunity
 * before die() updates the side's shared state. Place and grid must change together, since target
 * searches read the grid.
 */
#include "app/battleX/BattleUnit.h"

#include "app/battleX/BattleAlgorithm.h"
#include "app/battleX/BattleEngine.h"

#include <algorithm>
#include <cmath>

namespace sortie::battle {

using namespace Battle;

BattleUnit::BattleUnit(UnitSetup setup, Side& side, BattleEngine& engine)
    : _setup(std::move(setup)), _side(side), _engine(engine), _place(_setup.place), _attrRun(_setup.attributes),
      _attrMax(_setup.attributes) {
    // The HP attribute in the set-up is the starting value, so the maximum comes from maxHp.
    _attrMax[ATTR_HP] = _setup.maxHp;
    if (!_setup.missileInfo) return;
    _attrMax[ATTR_MP] = _setup.missileInfo->atkDelay;
    // MP serves as the missile's wait in rounds: with an atkDelay of 40, a starting value of 15
    // waits 15 rounds and 0 waits the full 40.
    _missileDelay = _attrRun[ATTR_MP] != 0 ? _attrRun[ATTR_MP] : _attrMax[ATTR_MP];
}

int BattleUnit::camp() const {
    return _side.camp;
}

double BattleUnit::getRunAttr(Attribute id) const {
    const double stored = getRealRunAttr(id);
    // Looked up by the present place, so a unit that moves gets the bonus of its new place.
    const auto entry = _side.uavBuffs.find(_place);
    if (entry == _side.uavBuffs.end()) return stored;

    const EffectInfo& bonus = entry->second;
    bool applies = bonus.valueAttr == id;
    // A general attack bonus covers both kinds, but a kind the unit lacks stays at 0 and does not
    // gain the fixed part. A stored 200 with rate 10 and fixed part 5 becomes 225.
    if (id == ATTR_AD || id == ATTR_AP) applies = stored > 0 && (applies || bonus.valueAttr == ATTR_ATK);
    if (id == ATTR_ARM || id == ATTR_MR) applies = applies || bonus.valueAttr == ATTR_DFD;
    return applies ? std::floor(stored * (1 + bonus.valueRe / 100) + bonus.valueFix) : stored;
}

double BattleUnit::getDynamicPercentAttr(Attribute id) const {
    double value = getRealRunAttr(id);
    for (const BattleBuff& buff : _buffList)
        if (buff.valueAttr == id) value += buff.valueRe * buff.valueEffect * 100;
    return value;
}

HpChange BattleUnit::addHp(double amount) {
    HpChange change;
    const double before = getRunAttr(ATTR_HP);
    if (amount < 0 && (hasBuffType(SKILL_BUFF_HUDUN1) || hasBuffType(SKILL_BUFF_HUDUN2))) {
        // The second shield meets what the first lets through. Harm of 100 against shields of 60
        // and 100 leaves 60 on the second, passes 0 and reports 100 absorbed.
        const double passed = checkHuDun(SKILL_BUFF_HUDUN2, checkHuDun(SKILL_BUFF_HUDUN1, amount));
        change.tacEfc = SKILL_BUFF_HUDUN1;
        change.hdchange = floorToInt(passed - amount);
        amount = passed;
    }

    double& hp = _attrRun[ATTR_HP];
    hp = std::min(std::max(hp + amount, 0.0), _attrMax[ATTR_HP]);
    if (hp <= 0 && hasBuffType(SKILL_BUFF_MIANSI)) {
        hp = 1;
        change.tacEfc = SKILL_BUFF_MIANSI;
        change.hdchange = floorToInt(-amount);
    } else if (hp <= 0) {
        die();
    }
    // Reports the real change after clamping: a hit of 500 on a unit with 120 left gives -120.
    change.amount = floorToInt(getRunAttr(ATTR_HP) - before);
    change.alive = _alive;
    return change;
}

// A shield that is overrun keeps its value, and so goes on absorbing until its next tick removes it.
double BattleUnit::checkHuDun(Int shieldType, double amount) {
    BattleBuff* shield = getBuffByType(shieldType);
    if (!shield) return amount;
    // The amount is negative here. A shield of 60 against -100 passes -40 on; against -60 it ends
    // at exactly 0 and passes nothing.
    const double rest = shield->valueSpec + amount;
    if (rest <= 0) shield->round = 0;
    if (rest < 0) return rest;
    shield->valueSpec = rest;
    return 0;
}

// Leaves the side's list and grid alone, which lets callers kill units while looping over the
// list.
void BattleUnit::die() {
    _alive = false;
    if (isUav()) _side.uavBuffs.clear();
    if (_setup.type == TARGET_TYPE_1) _side.mainPlaneAlive = false;
}

bool BattleUnit::onUpdate(ReportRound& round) {
    if (!_alive) return true;
    // Both waits run down before the stun check, so a stunned unit loses its action but not its
    // progress.
    if (_missileDelay > 0) --_missileDelay;
    if (_moveDelay > 0) --_moveDelay;
    if (hasBuffType(SKILL_BUFF_STUN)) return false;

    // Strikes taken can push the wait below 0, hence the comparison; the surplus is lost when the
    // wait is set anew.
    if (_setup.missileInfo && _missileDelay <= 0) {
        _engine.launch(BattleSkill(*_setup.missileInfo, *this, 0, _engine), round);
        _missileDelay = _setup.missileInfo->atkDelay;
    } else if (isNeedMove()) {
        beginToMove();
        round.listMove.push_back({unicode(), camp(), _place, _moveDelay});
    } else if (canAttackCannon(round.round)) {
        _engine.launch(BattleSkill(*_setup.cannonInfo, *this, 0, _engine), round);
    }
    return false;
}

BattleUnit* BattleUnit::getCannonTarget() const {
    return findCannonTarget(*this, _engine.opposing(_side).grid, col());
}

bool BattleUnit::isHealer() const {
    return _setup.cannonInfo && _setup.cannonInfo->skillType == SKILL_TYPE_4;
}

bool BattleUnit::isNeedMove() const {
    return _moveDelay == 0 && !isHealer() && !isUav() && !getCannonTarget();
}

void BattleUnit::beginToMove() {
    _moveDelay = MOVE_DELAY;
    // A boss fills several cells, so it sits out the delay without changing place.
    if (isBoss()) return;
    _place = findMovePos(_side.grid, _engine.opposing(_side).grid, row(), col());
    // Removal must come first, because it clears each cell that holds the unit, the new one
    // included.
    _side.grid.remove(*this);
    _side.grid.put(_place, this);
}

Int BattleUnit::getCDTime() {
    const BattleBuff* berserk = getBuffByType(SKILL_BUFF_KUANGBAO);
    // Berserk divides the cannon's period by its rate in whole hundreds: 250 gives 2, and anything
    // under 200 gives 1.
    return berserk ? std::max<Int>(floorToInt(berserk->valueRe / 100), 1) : 1;
}

bool BattleUnit::canAttackCannon(Int round) {
    if (!_setup.cannonInfo) return false;
    // An atkDelay of 10 halved by berserk fires in rounds 1, 6 and 11. The minimum of 1 keeps the
    // modulo valid.
    const Int period = std::max<Int>(_setup.cannonInfo->atkDelay / getCDTime(), 1);
    if ((round - 1) % period != 0) return false;
    // Healers and bosses fire without a cannon target; the others also hold fire while their
    // target is moving.
    if (isHealer() || isBoss()) return true;
    const BattleUnit* target = getCannonTarget();
    return target && target->_moveDelay == 0;
}

BattleUnit* Grid::at(int row, int col) const {
    const bool inside = row >= 1 && row <= PLACE_ROW && col >= 1 && col <= PLACE_COL;
    return inside ? _cells[placeOf(row, col) - 1] : nullptr;
}

void Grid::remove(const BattleUnit& unit) {
    // Clears all cells of the unit, which matters for a boss.
    std::ranges::replace(_cells, &unit, nullptr);
}

} // namespace sortie::battle
