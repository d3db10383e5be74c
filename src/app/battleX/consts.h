#pragma once

/// The codes of the battle scene.
namespace sortie::consts {

enum class UNIT_GROUP { NONE, PLAYER, ENEMY, BOTH, NEUTRAL };

/// Which data describes an actor.
enum class ACTOR_TYPE { PVE_PLAYER = 1, PVE_ENEMY, PVE_BOSS, PVP_PLAYER, PVP_ENEMY, PVE_BESIEGE, PVE_GUILDBOSS };

/// The win condition of a tower floor.
enum class TOWER_WIN_TYPE { LEFT_HP = 1, LIMIT_ROUND, LOST_PLANE };

/// On a `SINGLE` floor only the main plane fights.
enum class TOWER_WAR_TYPE { NORMAL, BOSS, SINGLE };

/// The scene's modes.
enum class BATTLE_TYPE {
    INSTANCE = 1,
    DUNGEON = 2,
    WORLDBOSS = 3,
    OILFIELD = 4,
    ACTIVITY = 5,
    ARENA = 6,
    RAIDER = 7,
    MILITARYBASENPC = 10,
    LOGINSHOW = 12,
    MILITARYBASEIS = 13,
    COMPETESTAGE = 14,
    ROBREVENGE = 15,
    MININGFIGHT = 16,
    SPYACTION = 17,
    BESIEGE = 18,
    UNIONBOSS = 19,
    MUNITIONFIGHT = 20,
    RESOURCEPOINT = 21,
    COMPETESTAGEFIGHT = 22,
    BATTLEFIELDFIGHT = 23,
    MININGWAR = 24,
    ARENAWORLDWAR = 25,
    TACTICSHOW = 99,
};

} // namespace sortie::consts
