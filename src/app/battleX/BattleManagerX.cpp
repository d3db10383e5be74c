/*
 * Turns plane records, monster rows and stage rows into a FightSetup, the input of the simulation.
 * The two enter functions share one path: withPlayer fills in the player's units, commander and
 * skill slots, then the caller adds the enemies and whatever depends on the mode. Planes and
 * monsters both pass through initAttrRun and initSkill, with setSoleAttack in between for units
 * that have a single attack. No state is kept between calls. A stage without a row is logged and
 * the set-up goes on.
 */
#include "app/battleX/BattleManagerX.h"

#include "app/battleX/FightCodeHelper.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace sortie::battle::BattleManagerX {

using namespace Battle;

namespace {

constexpr Int guidedSecondSlotDelay = 2 * ROUNDS_PER_SECOND;
constexpr double speedPerForce = 0.01;

constexpr std::pair<Attribute, std::string_view> recordedAttributes[] = {
    {ATTR_MP, "mp"},
    {ATTR_ARM, "physicalDefense"},
    {ATTR_MR, "magicDefense"},
    {ATTR_AD, "physicalAttack"},
    {ATTR_AP, "magicAttack"},
    {ATTR_HIT, "hit"},
    {ATTR_DODG, "dodge"},
    {ATTR_CRIT, "crit"},
    {ATTR_MCRIT, "critResis"},
    {ATTR_CRITH, "critHarm"},
    {ATTR_HARM_UP, "harmIncrease"},
    {ATTR_HARM_DOWN, "harmDecrease"},
};

/// Takes a plane record or a monster row.
void initAttrRun(UnitSetup& unit, const auto& record) {
    // The level must be set beforehand, because the level terms are looked up from it. Current and
    // maximum hit points are kept apart so that a damaged plane enters as it is: hp 1000 with
    // initHp 400 starts at 400 of 1000.
    for (const auto& [id, field] : recordedAttributes) unit.attributes[id] = record[field].toDouble();
    unit.maxHp = record["hp"].toDouble();
    unit.attributes[ATTR_HP] = record["initHp"].toDouble(unit.maxHp);
    unit.grade = record["grade"].toInt(unit.grade);
    unit.terms = Catalogue::levelTerms(unit.level);
}

/// UAVs and monsters have one attack, of their own kind.
void setSoleAttack(UnitSetup& unit, bool physical, double attack) {
    // Has to run after initAttrRun, which writes both attacks from the record. The zero for the
    // other kind matters, since BattleUnit::getRunAttr gives an attack bonus just to a stored
    // attack above 0.
    unit.atkType = physical ? ATTACK_TYPE_AD : ATTACK_TYPE_AP;
    unit.attributes[ATTR_AD] = physical ? attack : 0;
    unit.attributes[ATTR_AP] = physical ? 0 : attack;
}

void initSkill(UnitSetup& unit, const Row& row) {
    std::vector<Int> ids = Strings::splitInts(row["skillList"].toText());
    // The first code is the cannon and the second the missile. Resizing pads a short list with 0,
    // so both indexes below exist, and drops codes after the second.
    ids.resize(2);
    unit.cannonInfo = Catalogue::skill(ids[0]);
    unit.missileInfo = Catalogue::skill(ids[1]);
    if (!unit.missileInfo) diagnostic("this skill code is not exist : {} (unit {})", ids[1], unit.code);
}

bool isTypeAD(const Row& plane) {
    return plane["type"] == ATTACK_TYPE_AD_ID1 || plane["type"] == ATTACK_TYPE_AD_ID2;
}

bool isMainPlane(const Value& record) {
    return record["hangerPlace"].toInt() == 1;
}

UnitSetup planeUnit(const Value& record) {
    UnitSetup unit{.code = record["code"].toInt(),
                   .unicode = record["id"].toInt(),
                   .place = static_cast<int>(record["place"].toInt()),
                   .type = isMainPlane(record) ? TARGET_TYPE_1 : TARGET_TYPE_2,
                   .level = record["lv"].toInt()};
    initAttrRun(unit, record);
    // A force of 12000 gives a speed of 120.
    unit.attributes[ATTR_SPD] = record["force"].toDouble() * speedPerForce;
    // The code is looked up in both tables; the plane row is preferred for the skills and the UAV
    // row is the fallback.
    const Row plane = SQL::getPlane(unit.code);
    const Row uav = SQL::getUAV(unit.code);
    unit.atkType = isTypeAD(plane) ? ATTACK_TYPE_AD : ATTACK_TYPE_AP;
    if (record["type"].toInt() == TOOL_TYPE::UAV) {
        // Every UAV that has a row attacks physically, whatever the row says; the server reckons the same way.
        setSoleAttack(unit, static_cast<bool>(uav), record["attack"].toDouble());
        // BattleUnit::isUav goes by whether this map is set, so it also decides that the unit does
        // not move and that its death ends the side's bonuses.
        unit.uavBuffMap = Catalogue::uavBuffMap(unit.code, record["researchLv"].toInt(), unit.place);
    }
    initSkill(unit, plane ? plane : uav);
    return unit;
}

Row stageRow(Mode mode, Int code) {
    // A mode without a case gives an empty row, which enterPVE reports.
    switch (mode) {
    case BATTLE_MODE_INSTNCE: return SQL::getInstanceWave(code);
    case BATTLE_MODE_DUNGEON: return SQL::getDungeonWave(code);
    case BATTLE_MODE_OIL_FIELD: return SQL::getOilField(code);
    case BATTLE_MODE_RESOURCE: return SQL::getResourceWar(code);
    case BATTLE_MODE_SPYACTION: return SQL::getSpyAction(code);
    default: return {};
    }
}

Int roundCap(Mode mode, const Row& stage) {
    // Only the tower's cap depends on the stage row; campaign fights take the default.
    switch (mode) {
    case BATTLE_MODE_DUNGEON: return ROUND_DUNGEON;
    case BATTLE_MODE_OIL_FIELD: return FightCodeHelper::getOilFieldRound(stage);
    case BATTLE_MODE_RESOURCE: return ROUND_RESOURCE;
    case BATTLE_MODE_SPYACTION: return ROUND_SPYACTION;
    default: return ROUND_INSTANCE;
    }
}

} // namespace

std::vector<UnitSetup> initPlayerList(const Value& records, bool mainPlaneOnly) {
    std::vector<UnitSetup> units;
    for (const Value& record : records) {
        // With mainPlaneOnly the loop ends at the first main plane, even if its place is outside
        // the formation, and the list is then empty.
        if (mainPlaneOnly && !isMainPlane(record)) continue;
        if (const Int place = record["place"].toInt(); place >= 1 && place <= FORMATION_NUM)
            units.push_back(planeUnit(record));
        if (mainPlaneOnly) break;
    }
    return units;
}

UnitSetup monsterUnit(Int code, int place) {
    const Row row = SQL::getMonster(code);
    // The place doubles as the unicode, which keeps monsters of the same code apart within their
    // side.
    UnitSetup unit{.code = code,
                   .unicode = place,
                   .place = place,
                   .type = row["is_boss"] == 1 ? TARGET_TYPE_3 : TARGET_TYPE_2,
                   .level = row["level"].toInt()};
    initAttrRun(unit, row);
    setSoleAttack(unit, row["atkType"] == ATTACK_TYPE_AD, row["attack"].toDouble());
    initSkill(unit, row);
    return unit;
}

std::vector<UnitSetup> initMonsterList(std::string_view codes) {
    std::vector<UnitSetup> units;
    int place = 0;
    // The place advances for each entry, including a 0 or text that is no number, so "101,0,102"
    // fills places 1 and 3. The increment must stay ahead of the code test, or gaps would close
    // up. Entries past the formation are dropped.
    for (const std::string& text : Strings::split(codes, ","))
        if (const Int code = Strings::toInt(text).value_or(0); ++place <= FORMATION_NUM && code != 0)
            units.push_back(monsterUnit(code, place));
    return units;
}

FightSetup withPlayer(Mode mode, const Player& player, Int maxRound) {
    FightSetup fight{.battleMode = mode,
                     .players = initPlayerList(player.planes),
                     .maxRound = maxRound,
                     .uid = player.uid,
                     .commanderTerms = Catalogue::levelTerms(player.level),
                     // A report carries names as the server sends them, URL-encoded, and every reader decodes them.
                     .myInfo = {.name = Codec::urlEncode(player.name)}};
    for (const Value& entry : player.battleTactics) {
        const Int place = entry["place"].toInt();
        const auto skill = Catalogue::playerSkill(entry["id"].toInt());
        // Unknown skills and places outside the slots are skipped. Two records for one place leave
        // the later one in the slot.
        if (!skill || place < 1 || place > TACTIC_NUM) continue;
        TacticSetup& slot = fight.tactics[place - 1] = {*skill, entry["lv"].toInt(), entry["initDelay"].optInt()};
        // The record's own delay counts before the skill's. A slot that would be ready at once
        // stays so; any other wait in the second slot becomes two seconds' worth of rounds.
        if (player.isGuideStart && mode == BATTLE_MODE_INSTNCE && place == 2 &&
            slot.initDelay.value_or(skill->initDelay) != 0)
            slot.initDelay = guidedSecondSlotDelay;
    }
    return fight;
}

FightSetup enterPVE(Mode mode, const Player& player, Int code) {
    const Row stage = stageRow(mode, code);
    if (!stage) diagnostic("no stage {} in battle mode {}", code, static_cast<int>(mode));
    FightSetup fight = withPlayer(mode, player, roundCap(mode, stage));
    fight.enemies = initMonsterList(stage["monster"].toText());

    const bool isCampaign = mode == BATTLE_MODE_INSTNCE || mode == BATTLE_MODE_DUNGEON;
    fight.enemyInfo.name = Codec::urlEncode(isCampaign ? SQL::F(stage["teamName"]) : stage["name"].toText());
    if (isCampaign) fight.mapCode = code;
    if (mode == BATTLE_MODE_OIL_FIELD) {
        fight.isSkill = stage["isSkill"] == 1;
        // Replaces the full formation from withPlayer with the main plane alone.
        if (stage["battleType"] == consts::TOWER_WAR_TYPE::SINGLE) fight.players = initPlayerList(player.planes, true);
    }
    return fight;
}

FightSetup enterTacticShow(const Player& player, const Value& enemies) {
    FightSetup fight = withPlayer(BATTLE_MODE_TACTICSHOW, player, ROUND_TACTICSHOW);
    fight.enemies = initPlayerList(enemies);
    // Plane records can yield a main plane, TARGET_TYPE_1, whose death clears mainPlaneAlive for
    // its side. Enemies are made ordinary units so that this does not happen to theirs.
    for (UnitSetup& enemy : fight.enemies) enemy.type = TARGET_TYPE_2;
    fight.enemyInfo.name = Codec::urlEncode(SQL::getUI(110637));
    return fight;
}

} // namespace sortie::battle::BattleManagerX
