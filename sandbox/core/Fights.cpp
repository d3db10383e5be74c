/*
 * Turns player records and monster texts into a setup for the battle simulation, and runs that
 * setup to a report. Both setup builders begin with the same arena half for the player and then
 * fill in the enemy side. The finished setup is handed to the engine together with a seed from the
 * call, so the fight follows the call's random state.
 */
#include "sandbox/core/Fights.h"

#include "engine/core/Codec.h"

namespace sortie::sandbox::Fights {
namespace {

battle::ReportInfo infoOf(const Value& player) {
    return {.head = player["image"].toText(),
            .lv = player["lv"].toInt(),
            .milRank = player["milRank"].toInt(),
            .name = player["name"].toText(),
            .vipLv = player["vipLv"].toInt()};
}

// Leaves the enemy side empty; each caller must fill it before the setup is resolved.
battle::FightSetup withPlayer(const Value& player) {
    return {.battleMode = Battle::BATTLE_MODE_ARENA,
            .players = battle::BattleManagerX::initPlayerList(formation(player)),
            .maxRound = Battle::ROUND_ARENA,
            .myInfo = infoOf(player)};
}

} // namespace

Value formation(const Value& player) {
    Value placed = Value::list();
    for (const Value& plane : player["planes"]) {
        if (plane["place"].toInt() <= 0) continue;
        // A unit's record holds these in per cent; the simulation reads hundredths of a per cent.
        Value fighter = plane;
        // A rate of 15 in the record becomes 1500 here. Only the copy changes, so the record keeps
        // its per cent.
        for (const char* rate : {"harmIncrease", "harmDecrease"}) fighter.set(rate, plane[rate].toInt() * 100);
        placed.push(fighter);
    }
    return placed;
}

// Unlike formation, this leaves the rates in per cent, so its result is not for the simulation.
Value lineup(const Value& player) {
    Value planes = Value::list();
    for (const Value& plane : player["planes"])
        if (plane["place"].toInt() > 0) planes.push(plane);
    return planes;
}

battle::FightSetup between(const Value& player, const Value& opponent) {
    battle::FightSetup fight = withPlayer(player);
    fight.enemies = battle::BattleManagerX::initPlayerList(formation(opponent));
    fight.enemyInfo = infoOf(opponent);
    return fight;
}

battle::FightSetup againstMonsters(const Value& player, std::string_view monsters, std::string_view name) {
    battle::FightSetup fight = withPlayer(player);
    fight.enemies = battle::BattleManagerX::initMonsterList(monsters);
    // The name is plain text here and gets encoded, while infoOf passes on a record's name as it
    // stands.
    fight.enemyInfo.name = Codec::urlEncode(name);
    return fight;
}

battle::Report resolve(Call& call, battle::FightSetup fight) {
    battle::BattleEngine engine(std::move(fight), call.random.next());
    engine.startForward();
    engine.clickSkip();

    battle::Report report = std::move(*engine.getReport());
    // won() is worked out before the assignment replaces the result that it may read.
    report.result = report.won();
    report.playerTacticList.clear();
    for (battle::ReportRound& round : report.roundList) round.listCast.clear();
    return report;
}

} // namespace sortie::sandbox::Fights
