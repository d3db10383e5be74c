/*
 * Names the negative reply codes that get special handling, so that other code can compare against
 * them instead of bare numbers. CompeteStageState repeats the three tournament codes as its own
 * members.
 */
#pragma once

#include "engine/core/Int.h"

/// The refusals that the client does more about than showing their text.
namespace sortie::ErrorCode {
inline constexpr Int SESSION_REPLACED = -1111;
inline constexpr Int LACK_DIAMOND = -2060;
inline constexpr Int LACK_GOLD = -2061;
inline constexpr Int TOOL_EXPIRED = -2084;
inline constexpr Int WAR_LACK_OIL = -3063;
inline constexpr Int ROB_LACK_ENERGY = -3122;
inline constexpr Int LACK_EQUIP_FRAGMENT = -3126;
inline constexpr Int ACTIVITY_NOT_REACH_TIME = -3128;
inline constexpr Int GUILD_ASK_FOR_SAME_CD_TIME = -3183;
inline constexpr Int GUILD_ASK_FOR_DIFF_CD_TIME = -3183999;
inline constexpr Int NOT_IN_GUILD = -3193;
inline constexpr Int GUILD_CREATE_CD_TIME = -3195;
inline constexpr Int RUNE_LACK_GOLD = -3257;
inline constexpr Int COMPETESTAGE_HAS_OCCUPIED = -3271;
inline constexpr Int COMPETESTAGE_HAS_CHANGED = -3272;
inline constexpr Int COMPETESTAGE_OVER_FIGHT_TIME = -3273;
inline constexpr Int NO_ROLE = -3400;
inline constexpr Int ROLE_EXISTS = -3402;
inline constexpr Int WRONG_SERVER = -3406;
// First and last bound a range that runs downwards, from -3447 to -3450. A test for it needs code
// <= first and code >= last; the other way round matches nothing.
inline constexpr Int MILITARY_BASE_STALE_FIRST = -3447;
inline constexpr Int MILITARY_BASE_STALE_LAST = -3450;
inline constexpr Int GUIDE_OUT_OF_ORDER = -4100;
inline constexpr Int NEW_WEEK_BEGAN = -4311;
} // namespace sortie::ErrorCode
