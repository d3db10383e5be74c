#pragma once

#include "app/battleX/Battle.h"
#include "app/battleX/Catalogue.h"
#include "app/battleX/Report.h"

#include <array>

namespace sortie {
class Random;
}

namespace sortie::battle {

class BattleEngine;
class BattleUnit;
struct Side;

using Attributes = std::array<double, Battle::ATTR_MAX + 1>;
using Units = std::vector<BattleUnit*>;

/// Everything that a unit is made from.
struct UnitSetup {
    /// The plane, UAV or monster.
    Int code = 0;
    Int unicode = 0;
    int place = 0;
    Battle::UnitType type = Battle::TARGET_TYPE_2;
    Battle::AttackType atkType = Battle::ATTACK_TYPE_AD;
    Int level = 1;
    Int grade = 4;
    Catalogue::LevelTerms terms;
    Attributes attributes{};
    double maxHp = 0;
    /// A unit that lacks one of its skills just never uses it.
    std::optional<SkillInfo> cannonInfo;
    std::optional<SkillInfo> missileInfo;
    /// Only a UAV has one.
    std::optional<Catalogue::UavBuffMap> uavBuffMap;
};

/// An effect row that lies on a unit for some rounds.
struct BattleBuff : EffectInfo {
    BattleBuff(const EffectInfo& effect, const BattleUnit& caster, Int skillLevel, Int skillGrade, Random& random);

    Int grade;
    /// Rounds left.
    Int round;
    /// The base damage of the strike that laid it.
    double baseHarm = 0;
    /// What is left of a shield, share or reflect; the bonus of berserk and death immunity.
    double valueSpec;
};

/// What came of a change of hit points.
struct HpChange {
    Int amount = 0;
    /// Set when a shield or death immunity stepped in.
    std::optional<Int> tacEfc;
    Int hdchange = 0;
    bool alive = true;

    /// Writes it into a defender or buff record.
    void writeTo(auto& record) const {
        record.hpchange = amount;
        record.isAlive = alive;
        record.tacEfc = tacEfc.value_or(record.tacEfc);
        record.hdchange = hdchange;
    }
};

/// One combatant: a plane, a UAV, a monster, or the commander who casts the player skills.
class BattleUnit {
public:
    BattleUnit(UnitSetup setup, Side& side, BattleEngine& engine);

    const UnitSetup& setup() const { return _setup; }
    Int unicode() const { return _setup.unicode; }
    int camp() const;
    Side& side() const { return _side; }
    int place() const { return _place; }
    int row() const { return Battle::rowOf(_place); }
    int col() const { return Battle::colOf(_place); }
    bool isBoss() const { return _setup.type == Battle::TARGET_TYPE_3; }
    bool isUav() const { return _setup.uavBuffMap.has_value(); }
    bool alive() const { return _alive; }

    /// As stored, and with the bonus that the side's UAV gives to this place.
    double getRealRunAttr(Battle::Attribute id) const { return (_borrowedFrom ? *_borrowedFrom : *this)._attrRun[id]; }
    double getRunAttr(Battle::Attribute id) const;
    double getMaxAttr(Battle::Attribute id) const { return _attrMax[id]; }
    /// Hit, dodge and the two critical attributes with the buffs on them, in ten-thousandths.
    double getDynamicPercentAttr(Battle::Attribute id) const;
    /// The commander has the main plane's attributes, as they change.
    void borrowAttributes(const BattleUnit& mainPlane) { _borrowedFrom = &mainPlane; }

    /// Every change of hit points: through the shields, within the bounds, and on to death or death immunity.
    HpChange addHp(double amount);
    void reduceCDtime(double rounds) { _missileDelay -= rounds; }

    const std::vector<BattleBuff>& buffList() const { return _buffList; }
    /// A unit holds at most one buff of a kind. The pointer is good until a buff is laid or ticked.
    BattleBuff* getBuffByType(Int valueType);
    bool hasBuffType(Int valueType) const;
    /// Lays a buff with its chance; the record when it took.
    std::optional<ReportBuff> addon(const BattleBuff& buff);

    /// Ticks the buffs, and takes the turn. Both answer whether the unit is dead.
    bool onUpdateBuff(ReportRound& round);
    bool onUpdate(ReportRound& round);

private:
    double checkHuDun(Int shieldType, double amount);
    void die();
    ReportBuff recordOf(const BattleBuff& buff) const;
    ReportBuff tick(BattleBuff& buff);

    BattleUnit* getCannonTarget() const;
    bool isHealer() const;
    bool isNeedMove() const;
    void beginToMove();
    Int getCDTime();
    bool canAttackCannon(Int round);

    UnitSetup _setup;
    Side& _side;
    BattleEngine& _engine;
    int _place;
    bool _alive = true;
    Attributes _attrRun;
    Attributes _attrMax;
    const BattleUnit* _borrowedFrom = nullptr;
    double _missileDelay = 0;
    int _moveDelay = 0;
    std::vector<BattleBuff> _buffList;
};

/// A side's 3 by 5 places. A boss stands in five of them.
class Grid {
public:
    /// Null for an empty cell and outside the grid.
    BattleUnit* at(int row, int col) const;
    void put(int place, BattleUnit* unit) { _cells.at(place - 1) = unit; }
    void remove(const BattleUnit& unit);
    const auto& cells() const { return _cells; }

private:
    std::array<BattleUnit*, Battle::FORMATION_NUM> _cells{};
};

/// One camp of a fight.
struct Side {
    int camp = 0;
    /// Every unit that it began with, in set-up order.
    std::deque<BattleUnit> all;
    /// Those not yet found dead.
    Units list;
    Grid grid;
    bool mainPlaneAlive = true;
    /// By place. Empty before the fight starts and once the UAV is down.
    Catalogue::UavBuffMap uavBuffs;
};

} // namespace sortie::battle
