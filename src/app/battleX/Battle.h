#pragma once

#include "engine/core/Int.h"

/// The constants that the simulation, the battle report and the battle scene share. The codes are also those of the
/// tables and of the server's reports.
namespace sortie::Battle {

// Each camp has 3 rows of 5 places; row 1 faces the other camp.
constexpr int PLACE_ROW = 3;
constexpr int PLACE_COL = 5;
constexpr int FORMATION_NUM = 15;
constexpr int PLACE_BOSS = 8;
constexpr int TACTIC_NUM = 3;

/// Place 0, the commander's, is row 0 and column 5.
constexpr int rowOf(int place) {
    return (place + PLACE_COL - 1) / PLACE_COL;
}
constexpr int colOf(int place) {
    return (place + PLACE_COL - 1) % PLACE_COL + 1;
}
constexpr int placeOf(int row, int col) {
    return (row - 1) * PLACE_COL + col;
}

constexpr int CAMP_PLAYER = 1;
constexpr int CAMP_ENEMY = 2;
/// The other camp of `camp` is `CAMP_BOTH - camp`.
constexpr int CAMP_BOTH = 3;

/// Seconds of one round.
constexpr double INTERVAL = 0.2;
constexpr int ROUNDS_PER_SECOND = 5;
/// Seconds that the longest fly-in takes.
constexpr int ENTER_TIME = 2;
/// Rounds that a move lasts.
constexpr int MOVE_DELAY = 4;
/// Seconds before each player-skill slot is first ready.
constexpr int initDelay[TACTIC_NUM] = {4, 6, 8};

/// The defence weight and the overall factor of the damage rule.
constexpr double BATTLE_C = 1.667;
constexpr double BATTLE_D = 0.85;

/// The fourth user camera flag: only the battle camera draws the battle scene.
constexpr unsigned CAMERA_FLAG = 16;

// The scene's global drawing order.
constexpr float GZ_MAOYAN = 1; ///< damage smoke
constexpr float GZ_PLAYER = 1; ///< player-skill buttons and effects
constexpr float GZ_PLANE = 2;  ///< exhaust flames
constexpr float GZ_BUFF = 3;
constexpr float GZ_BLOOD = 4;  ///< name boards and bars
constexpr float GZ_ZIDAN = 5;  ///< projectiles
constexpr float GZ_BAOZHA = 7; ///< explosions
constexpr float GZ_PIAOZI = 8; ///< floating numbers
constexpr float GZ_UI = 10;

enum Attribute {
    ATTR_NULL = 0,
    ATTR_HP = 1,
    ATTR_MP = 2,  ///< rounds until the missile fires
    ATTR_ARM = 3, ///< physical defence
    ATTR_MR = 4,  ///< magic defence
    ATTR_MP_ROUND = 5,
    ATTR_AD = 7, ///< physical attack
    ATTR_AP = 8, ///< magic attack
    ATTR_SPD = 11,
    ATTR_HIT = 12,
    ATTR_DODG = 13,
    ATTR_CRIT = 14,
    ATTR_MCRIT = 15, ///< resistance to critical hits
    ATTR_CRITH = 16,
    ATTR_ATK = 17, ///< in a bonus: both attacks
    ATTR_DFD = 18, ///< in a bonus: both defences
    ATTR_HARM_UP = 28,
    ATTR_HARM_DOWN = 29,
    ATTR_HARM_LOSS = 30,
    ATTR_MAX = 31,
};

enum AttackType { ATTACK_TYPE_AD = 1, ATTACK_TYPE_AP = 2 };

/// The plane classes whose attacks are physical, and those whose attacks are magic.
constexpr int ATTACK_TYPE_AD_ID1 = 101, ATTACK_TYPE_AD_ID2 = 103;
constexpr int ATTACK_TYPE_AP_ID1 = 102, ATTACK_TYPE_AP_ID2 = 104;

/// The simulation's own numbering of the modes; the scene's is `consts::BATTLE_TYPE`.
enum Mode {
    BATTLE_MODE_INSTNCE = 1,
    BATTLE_MODE_DUNGEON = 2,
    BATTLE_MODE_WORLD_BOSS = 3,
    BATTLE_MODE_OIL_FIELD = 4,
    BATTLE_MODE_ACTIVITY = 5,
    BATTLE_MODE_ARENA = 6,
    BATTLE_MODE_RAIDER = 7,
    BATTLE_MODE_MILITARY_BASE = 10,
    BATTLE_MODE_MILITARY_BASE_IS = 11,
    BATTLE_MODE_TOURNAMENT = 12,
    BATTLE_MODE_RESOURCE = 13,
    BATTLE_MODE_ROBREVENGE = 14,
    BATTLE_MODE_MININGFIGHT = 15,
    BATTLE_MODE_SPYACTION = 16,
    BATTLE_MODE_BESIEGE_ENEMY = 17,
    BATTLE_MODE_GUILD_BOSS = 18,
    BATTLE_MODE_MUNITION = 19,
    BATTLE_MODE_TACTICSHOW = 20,
};

// The round caps.
constexpr int ROUND_NONE = -1;
constexpr int ROUND_INSTANCE = 600;
constexpr int ROUND_DUNGEON = 450;
constexpr int ROUND_WORLD_BOSS = 200;
constexpr int ROUND_OILFIELD = 600;
constexpr int ROUND_ACTIVITY = 600;
constexpr int ROUND_ARENA = 600;
constexpr int ROUND_EXERCISE = 280;
constexpr int ROUND_TACTICSHOW = 600;
constexpr int ROUND_RAIDER = 600;
constexpr int ROUND_MILITARY_BASE = 600;
constexpr int ROUND_TOURNAMENT = 600;
constexpr int ROUND_RESOURCE = 600;
constexpr int ROUND_SPYACTION = 600;
constexpr int ROUND_GUILD_BOSS = 200;
constexpr int ROUND_BESIEG = 200;
constexpr int ROUND_MUNITION = 600;

enum SkillType {
    SKILL_TYPE_0 = 0, ///< cannon
    SKILL_TYPE_1 = 1, ///< missile
    SKILL_TYPE_2 = 2, ///< missile that empties the energy bar
    SKILL_TYPE_3 = 3, ///< buff on the caster
    SKILL_TYPE_4 = 4, ///< healing in place of a cannon
    SKILL_TYPE_5 = 5, ///< healing
    SKILL_TYPE_6 = 6, ///< healing that empties the energy bar
    SKILL_TYPE_7 = 7, ///< no effect
    SKILL_TYPE_8 = 8, ///< player skill
};

/// The projectile that a skill shows.
enum SkillSubtype {
    SKILL_SUBTYPE_0 = 0, ///< missile
    SKILL_SUBTYPE_1 = 1, ///< beam to the target
    SKILL_SUBTYPE_2 = 2, ///< carrier strike
    SKILL_SUBTYPE_3 = 3, ///< beam of fixed length
    SKILL_SUBTYPE_4 = 4, ///< beam to the target
    SKILL_SUBTYPE_5 = 5, ///< blue fan
    SKILL_SUBTYPE_6 = 6, ///< red fan
    SKILL_SUBTYPE_7 = 7, ///< area bomb, round explosion
    SKILL_SUBTYPE_8 = 8, ///< area bomb, burst
    SKILL_SUBTYPE_9 = 9, ///< beam of fixed length
};

enum TargetChoice {
    TARGET_CHOICE_0 = 0,   ///< distinct opponents at random
    TARGET_CHOICE_1 = 1,   ///< every opponent
    TARGET_CHOICE_80 = 80, ///< player skill: at random, repeats allowed
    TARGET_CHOICE_81 = 81, ///< player skill: the unit that the player picks
    TARGET_CHOICE_82 = 82, ///< player skill: the whole camp
    TARGET_CHOICE_88 = 88, ///< the columns around the caster's
};

enum UnitType {
    TARGET_TYPE_0 = 0, ///< the commander
    TARGET_TYPE_1 = 1, ///< main plane
    TARGET_TYPE_2 = 2, ///< wing plane
    TARGET_TYPE_3 = 3, ///< boss
};

/// Who else a hit strikes.
enum HarmRange {
    HARM_RANGE_0 = 0, ///< nobody
    HARM_RANGE_1 = 1, ///< those behind
    HARM_RANGE_2 = 2, ///< left and right
    HARM_RANGE_3 = 3, ///< the four neighbours
    HARM_RANGE_4 = 4, ///< all eight around
};

/// The full-screen effect of a player skill. 1 to 3 strike; 4 and 5 split a fixed damage, evenly or by hit points.
enum IconType { ICON_TYPE_1 = 1, ICON_TYPE_2, ICON_TYPE_3, ICON_TYPE_4, ICON_TYPE_5 };

/// The `valueType` of an effect row, and the `type` of a buff record.
enum EffectKind {
    SKILL_ATK_MAGIC_ADD = 11,
    SKILL_ATK_MAGIC_SUB = 12,
    SKILL_ATK_CLEAN_BUFF = 13,
    SKILL_ATK_CLEAN_DEBUFF = 14,
    SKILL_BUFF_BOUND_MIN = 21,
    SKILL_BUFF_ATTR_ADD = 21,
    SKILL_BUFF_ATTR_SUB = 22,
    SKILL_BUFF_DEF_HURT_SUB = 23,
    SKILL_BUFF_DEF_HURT_ADD = 24,
    SKILL_BUFF_ATK_HURT_ADD = 25,
    SKILL_BUFF_ATK_HURT_SUB = 26,
    SKILL_BUFF_STUN = 27,
    SKILL_BUFF_TAUNT = 28,
    SKILL_BUFF_IMU = 29,  ///< immune to all damage
    SKILL_BUFF_MIMU = 30, ///< immune to magic damage
    SKILL_BUFF_PIMU = 31, ///< immune to physical damage
    SKILL_BUFF_FIRING = 32,
    SKILL_BUFF_FROZEN = 33,
    SKILL_BUFF_SILENCE = 34,
    SKILL_BUFF_DISARM = 35,
    SKILL_BUFF_HEAL = 36,
    SKILL_BUFF_BOUND_MAX = 36,
    SKILL_BUFF_KUANGBAO = 37, ///< berserk
    SKILL_BUFF_FENSHANG = 38, ///< shares damage with the allies
    SKILL_BUFF_MIANSI = 39,   ///< cannot die
    SKILL_BUFF_FANSHANG = 40, ///< reflects damage
    SKILL_BUFF_HUDUN1 = 41,   ///< shield
    SKILL_BUFF_HUDUN2 = 42,   ///< second shield
    SKILL_BUFF_SUODING = 101, ///< the lock-on mark, in the scene only
};

/// The outcome as a simulated fight reports it; a server's report has 1 and 0.
constexpr Int FIGHT_RESULT_WIN = 888;
constexpr Int FIGHT_RESULT_LOSE = 444;

} // namespace sortie::Battle
