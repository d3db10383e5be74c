/*
 * Sets up a fight and plays it round by round into a Report. The constructor deploys both camps,
 * spreads a boss over its cells and builds the commander with its skill slots. After startForward,
 * step is called until it returns null: it counts the round, asks outcome whether the fight is
 * decided, and otherwise has checkState update buffs, flying skills, units and player skills in
 * that order. A fallen unit leaves its side's list and grid but stays in all, from which ended
 * draws the totals.
 */
#include "app/battleX/BattleEngine.h"

#include <algorithm>

namespace sortie::battle {

using namespace Battle;

namespace {

// The places around 8 in a cross: 3, 7, 9 and 13.
constexpr int bossCross[] = {PLACE_BOSS - PLACE_COL, PLACE_BOSS - 1, PLACE_BOSS + 1, PLACE_BOSS + PLACE_COL};

ReportUnit recordOf(const BattleUnit& unit) {
    // Taken at deployment, so the line-up shows the figures from before startForward hands out the
    // UAV bonuses.
    const auto now = [&](Attribute id) { return floorToInt(unit.getRealRunAttr(id)); };
    return {.unicode = unit.unicode(),
            .code = unit.setup().code,
            .camp = unit.camp(),
            .type = unit.setup().type,
            .lv = unit.setup().level,
            .place = unit.place(),
            .grade = unit.setup().grade,
            .hp = now(ATTR_HP),
            .maxHp = floorToInt(unit.getMaxAttr(ATTR_HP)),
            .mp = now(ATTR_MP),
            .maxMp = floorToInt(unit.getMaxAttr(ATTR_MP)),
            .physicalAttack = now(ATTR_AD),
            .magicAttack = now(ATTR_AP),
            .physicalDefense = now(ATTR_ARM),
            .magicDefense = now(ATTR_MR),
            .speed = now(ATTR_SPD),
            .crit = now(ATTR_CRIT),
            .critResis = now(ATTR_MCRIT),
            .critHarm = now(ATTR_CRITH),
            .hit = now(ATTR_HIT),
            .dodge = now(ATTR_DODG)};
}

/// Gives each unit its go, from the last to the first; one that turns out dead leaves the list and the grid.
void updateUnits(Side& side, bool (BattleUnit::*update)(ReportRound&), ReportRound& round) {
    // Running backwards keeps the indices still to visit valid after an erase. The grid is cleared
    // first, while the list still holds the pointer.
    for (std::size_t index = side.list.size(); index-- > 0;) {
        if (!(side.list[index]->*update)(round)) continue;
        side.grid.remove(*side.list[index]);
        side.list.erase(side.list.begin() + index);
    }
}

// Losing the main plane is enough, even with other units still flying.
bool isBeaten(const Side& side) {
    return side.list.empty() || !side.mainPlaneAlive;
}

void addUp(const Side& side, Int& deadNum, Int& harm, std::map<Int, ReportHarm>& harmList) {
    double lost = 0;
    // Walks all rather than list so that the fallen are included; absence from list is what marks
    // a unit as dead. UAVs add to the harm but not to the deaths. The loss is floored once at the
    // end: two units losing 10.6 each give 21, not 20.
    for (const BattleUnit& unit : side.all) {
        const double hp = unit.getRealRunAttr(ATTR_HP);
        lost += unit.setup().attributes[ATTR_HP] - hp;
        harmList[unit.unicode()] = {floorToInt(unit.getMaxAttr(ATTR_HP) - hp), floorToInt(hp)};
        deadNum += !unit.isUav() && std::ranges::count(side.list, &unit) == 0;
    }
    harm = floorToInt(lost);
}

} // namespace

BattleEngine::BattleEngine(FightSetup setup, std::uint64_t seed)
    : _battleMode(setup.battleMode), _isSkill(setup.isSkill), _random(seed) {
    _report->maxRound = setup.maxRound;
    _report->mapCode = setup.mapCode;
    _report->myInfo = setup.myInfo;
    _report->enemyInfo = setup.enemyInfo;
    deploy(_player, std::move(setup.players), _report->playerList);
    deploy(_enemy, std::move(setup.enemies), _report->enemyList);
    // Needs both camps deployed, as it looks the boss up on the grid. Sharing the cells lets
    // attacks down columns 2, 3 and 4 find it.
    if (BattleUnit* centre = _enemy.grid.at(rowOf(PLACE_BOSS), colOf(PLACE_BOSS)); centre && centre->isBoss())
        for (int place : bossCross) _enemy.grid.put(place, centre);
    createCommander(setup);
}

void BattleEngine::deploy(Side& side, std::vector<UnitSetup> units, std::map<Int, ReportUnit>& records) {
    for (UnitSetup& setup : units) {
        // Place 0 belongs to the commander, who never stands on the grid, so it is skipped along
        // with places above 15.
        if (setup.place < 1 || setup.place > FORMATION_NUM) continue;
        // The list and grid keep plain pointers into side.all, so its elements must stay at their
        // addresses for the whole fight. The setup has been moved from here on, hence the reads
        // through unit.
        BattleUnit& unit = side.all.emplace_back(std::move(setup), side, *this);
        side.list.push_back(&unit);
        side.grid.put(unit.place(), &unit);
        records[unit.place()] = recordOf(unit);
    }
}

void BattleEngine::createCommander(FightSetup& setup) {
    // The commander fights with the attack type and attributes of the main plane, so the players
    // must be deployed first. It joins neither the list nor all, and so is left out of targets and
    // totals.
    const auto mainPlane =
        std::ranges::find(_player.all, TARGET_TYPE_1, [](const BattleUnit& unit) { return unit.setup().type; });
    UnitSetup commander{.unicode = setup.uid, .type = TARGET_TYPE_0, .terms = setup.commanderTerms};
    if (mainPlane != _player.all.end()) commander.atkType = mainPlane->setup().atkType;
    _battlePlayer.emplace(std::move(commander), _player, *this);
    if (mainPlane != _player.all.end()) _battlePlayer->borrowAttributes(*mainPlane);

    // Slots are added in place order because tactic() finds them by place - 1.
    for (int place = 1; place <= TACTIC_NUM; ++place)
        _report->playerTacticList[place] = _tactics.emplace_back(place, std::move(setup.tactics[place - 1])).record();
}

BattleTactic* BattleEngine::tactic(Int place) {
    return place >= 1 && place <= TACTIC_NUM ? &_tactics[place - 1] : nullptr;
}

void BattleEngine::startForward() {
    _isAuto = false;
    // A camp's bonuses come from the first UAV in its list, whose uavBuffMap has to be set; a camp
    // without one keeps its uavBuffs unchanged.
    for (Side* side : {&_player, &_enemy})
        if (const auto uav = std::ranges::find_if(side->list, &BattleUnit::isUav); uav != side->list.end())
            side->uavBuffs = *(*uav)->setup().uavBuffMap;
}

const ReportRound* BattleEngine::step() {
    if (_over) return nullptr;
    // Counted before the outcome is tested. With maxRound 3, rounds 1 and 2 are played and the
    // third call ends the fight, which is why ended reports _round - 1.
    ++_round;
    if (const auto isWin = outcome()) {
        ended(*isWin);
        return nullptr;
    }
    ReportRound& round = _report->roundList.emplace_back(ReportRound{_round});
    checkState(round);
    return &round;
}

void BattleEngine::clickSkip() {
    _isAuto = true;
    // Sure to finish, since outcome decides the fight at maxRound at the latest.
    while (step()) {
    }
}

std::optional<bool> BattleEngine::outcome() const {
    // The player's camp is tested first, so if both are beaten in one round the player loses;
    // running out of rounds is a loss too.
    if (isBeaten(_player)) return false;
    if (isBeaten(_enemy)) return true;
    if (_round >= _report->maxRound) return false;
    return std::nullopt;
}

void BattleEngine::checkState(ReportRound& round) {
    updateUnits(_player, &BattleUnit::onUpdateBuff, round);
    updateUnits(_enemy, &BattleUnit::onUpdateBuff, round);
    // Flying skills move before the units act, so one launched by a unit in this round gets its
    // first update in the next.
    for (std::size_t index = _listSkill.size(); index-- > 0;)
        if (_listSkill[index].onUpdate(round)) _listSkill.erase(_listSkill.begin() + index);
    updateUnits(_player, &BattleUnit::onUpdate, round);
    updateUnits(_enemy, &BattleUnit::onUpdate, round);
    // With no enemy left the player skills are not updated; the next step then ends the fight.
    if (_enemy.list.empty()) return;
    for (BattleTactic& slot : _tactics) slot.onUpdate(round, *this);
}

void BattleEngine::launch(BattleSkill skill, ReportRound& round) {
    // The record must be taken before the skill is moved into the list.
    round.listAttack.push_back(skill.attackRecord());
    _listSkill.push_back(std::move(skill));
}

void BattleEngine::ended(bool isWin) {
    _over = true;
    _report->result = isWin ? FIGHT_RESULT_WIN : FIGHT_RESULT_LOSE;
    _report->totalRound = _round - 1;
    addUp(_player, _report->playerDeadNum, _report->playerHarm, _report->playerHarmList);
    addUp(_enemy, _report->enemyDeadNum, _report->enemyHarm, _report->enemyHarmList);
}

} // namespace sortie::battle
