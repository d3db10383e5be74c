#pragma once

#include "app/data/Goods.h"
#include "engine/core/Int.h"

#include <optional>

#include <string>
#include <string_view>

// The codes that the client shares with the server and the game-data tables.
namespace sortie {

inline constexpr Int MAX_INT = 2147483647;
inline constexpr std::string_view DEFAULT_FONT = "ui/bmfont/simhei.ttf";

/// The small and the large part-experience item. Both are of item type EQUIP.
inline constexpr Int EQ_CODE_FITTING_EXP_S = 11118301;
inline constexpr Int EQ_CODE_FITTING_EXP_L = 11118401;

/// The four nations.
namespace NATION_CAMP {
inline constexpr Int CHN = 1;
inline constexpr Int USA = 2;
inline constexpr Int RUS = 3;
inline constexpr Int EUR = 4;
} // namespace NATION_CAMP

/// Plane classes. Where an item type is expected, each of them stands for a plane.
namespace PLANE_TYPE {
inline constexpr Int ZDJ = 101; // fighter
inline constexpr Int HZJ = 102; // bomber
inline constexpr Int YJJ = 103; // early-warning plane
inline constexpr Int JYJ = 104; // tanker
inline constexpr Int WRJ = 40;  // UAV
} // namespace PLANE_TYPE

/// Item codes of the currencies.
namespace ATTR_CODE {
inline constexpr Int DIAMOND = 100001;
inline constexpr Int GOLD = 100002;
inline constexpr Int BOSSCOIN = 100003;
inline constexpr Int EXPLOIT = 100004;
inline constexpr Int SKILL_POINT = 100005; // tech points
inline constexpr Int OIL = 100006;
inline constexpr Int SPY = 100007; // energy
inline constexpr Int GUILD_COIN = 100008;
inline constexpr Int ARENA_COIN = 100009;
inline constexpr Int GUILD_WAR_COIN = 100010;
inline constexpr Int VIP_SCORE = 100011;
inline constexpr Int SCORESHOP_SCORE = 100012; // recharge score
inline constexpr Int BLACKTECH_COIN = 100013;
inline constexpr Int HONOR_COIN = 100014;
inline constexpr Int SPYACTION_COIN = 100015;
inline constexpr Int USCIENCE_POINT = 100016; // guild science points
inline constexpr Int BESIEGE_COIN = 100017;   // besiege challenge times
inline constexpr Int MUNITION_COIN = 100018;
inline constexpr Int FESTIVAL_COIN = 100019;
inline constexpr Int UNION_RESEARCH = 100020; // guild research points
inline constexpr Int BATTLEFIELD_COIN = 100023;
inline constexpr Int TRON_COIN = 100025; // cross-server arena coins
} // namespace ATTR_CODE

/// Item codes of the consumables and materials that the client names.
namespace CNSM_CODE {
inline constexpr Int DRAW_LOW = 120001;  // junior draw ticket
inline constexpr Int DRAW_HIGH = 120002; // senior draw ticket
inline constexpr Int EXP_S = 120003;     // plane experience
inline constexpr Int EXP_M = 120004;
inline constexpr Int EXP_L = 120005;
inline constexpr Int REFORM = 120007;
inline constexpr Int PF_COIN = 120011; // mystery-shop currency
inline constexpr Int SCIENCE = 120012;
inline constexpr Int FLUSH = 120013; // attribute reroll
inline constexpr Int RESEARCH = 120014;
inline constexpr Int UPSTAR = 120015;
inline constexpr Int MYSREFRESH = 120020; // mystery-shop refresh card
inline constexpr Int EQREFORM = 120033;
inline constexpr Int PFUNKNOWN = 120034;    // a part not yet revealed
inline constexpr Int G_MATERIAL_1 = 120035; // guild research
inline constexpr Int G_MATERIAL_2 = 120036;
inline constexpr Int G_MATERIAL_3 = 120037;
inline constexpr Int EXPD_MOVE = 120038; // expedition dice
inline constexpr Int EXPD_STAY = 120039;
inline constexpr Int EXPD_CTRL = 120040; // expedition wish card
inline constexpr Int UAV_EXP_S = 120047;
inline constexpr Int UAV_EXP_M = 120048;
inline constexpr Int UAV_EXP_L = 120049;
inline constexpr Int UAV_REFORM = 120050;
inline constexpr Int UAV_RESEARCH_S = 120051;
inline constexpr Int UAV_RESEARCH_M = 120052;
inline constexpr Int UAV_RESEARCH_L = 120053;
inline constexpr Int UAV_UP_GRADE = 120054;
inline constexpr Int UAV_BLACK_CASE = 120055;
inline constexpr Int TACTICS_FRAGMENT = 120060;
inline constexpr Int RAND_TACTICS = 171102; // random tactic pack
inline constexpr Int FTREFORM = 12000001;   // part reform
} // namespace CNSM_CODE

/// Gift packs that the client treats specially.
namespace BAG_CODE {
inline constexpr Int SEA = 170014;
inline constexpr Int SPY = 170015; // energy
inline constexpr Int OIL = 170016;
inline constexpr Int PARTS_FRAGS = 170106;
} // namespace BAG_CODE

/// Item types.
namespace TOOL_TYPE {
inline constexpr Int ATTR = 1; // currency
inline constexpr Int PLANE = 10;
inline constexpr Int EQUIP = 11; // equipment and parts
inline constexpr Int COST = 12;  // consumable
inline constexpr Int CL = 13;    // star-up material
inline constexpr Int ZJSP = 14;  // plane fragment
inline constexpr Int ZBSP = 15;  // equipment fragment
inline constexpr Int RUNE = 16;
inline constexpr Int GIFT = 17;
inline constexpr Int EQCL = 19; // equipment material
inline constexpr Int TACTIC = 20;
inline constexpr Int LTDJ = 28;  // draw item
inline constexpr Int FRAME = 29; // head frame
inline constexpr Int UAV = 40;
inline constexpr Int UAVSP = 41; // UAV fragment
} // namespace TOOL_TYPE

/// How a shop row is paid: in diamonds, in real money, or in another currency, which `currencyOfBuyWay` names.
inline constexpr Int BUY_WAY_DIAMOND = 1;
inline constexpr Int BUY_WAY_REALMONEY = 14;
/// The currency of a buy way, as goods without a count; nothing for real money.
std::optional<Goods> currencyOfBuyWay(Int buyWay);

/// Equipment slot types: up to HP equipment, above it parts. Where an item type is expected, each stands for equipment.
namespace EQUIP_TYPE {
inline constexpr Int ATTACK1 = 111;  // weapon of the physical classes
inline constexpr Int ATTACK2 = 112;  // weapon of the magic classes
inline constexpr Int FLY_CTL = 113;  // flight control
inline constexpr Int HANDDIAN = 114; // avionics
inline constexpr Int HP = 115;
inline constexpr Int HK = 116;       // part slot 1
inline constexpr Int XK = 117;       // part slot 2
inline constexpr Int HK_XK_PJ = 118; // part material
} // namespace EQUIP_TYPE

/// Grades of items and planes.
namespace ITEM_QUALITY {
inline constexpr Int NONE = 0;
inline constexpr Int WHITE = 1;
inline constexpr Int GREEN = 2;
inline constexpr Int BLUE = 3;
inline constexpr Int PURPLE = 4;
inline constexpr Int ORANGE = 5;
inline constexpr Int RED = 6;
} // namespace ITEM_QUALITY

/// Plane attribute ids.
namespace PLANE_ATTR {
inline constexpr Int HP = 1;
inline constexpr Int PHYSICAL_ATTACK = 2;
inline constexpr Int MAGIC_ATTACK = 3;
inline constexpr Int PHYSICAL_DEFENSE = 4;
inline constexpr Int MAGIC_DEFENSE = 5;
inline constexpr Int CRIT = 6;
inline constexpr Int CRIT_RESIS = 7;
inline constexpr Int CRIT_HARM = 8;
inline constexpr Int HIT = 9;
inline constexpr Int DODGE = 10;
inline constexpr Int ATTACK_SPEED = 11;
inline constexpr Int SKILL_CHANCE = 12;
inline constexpr Int DAMAGE_RAISE = 14;
inline constexpr Int DAMAGE_REDUCE = 15;
inline constexpr Int ATTACK = 230;  // both attacks
inline constexpr Int DEFNESE = 450; // both defences
} // namespace PLANE_ATTR

/// Store kinds: a store row's `storeType`.
namespace STORE_TYPE {
inline constexpr Int PTSD = 10; // normal store
inline constexpr Int SMSD = 11; // mystery shop
inline constexpr Int JTSD = 12; // guild
inline constexpr Int JJSD = 13; // arena
inline constexpr Int BSSD = 14; // world boss
inline constexpr Int ZBSD = 15; // equipment
inline constexpr Int TZSD = 16; // guild war
inline constexpr Int JFSC = 17; // recharge score
inline constexpr Int YXSD = 18; // military exercise
inline constexpr Int DZSD = 19; // spy action
inline constexpr Int GOLD = 20;
inline constexpr Int SPYS = 21; // energy
inline constexpr Int OILS = 22; // oil
inline constexpr Int WGZL = 23; // besiege times
inline constexpr Int YZSD = 24; // expedition
inline constexpr Int JXSD = 25; // munition
inline constexpr Int JRDH = 26; // festival exchange
inline constexpr Int BVDH = 27; // battlefield
inline constexpr Int CSSD = 28; // mining war
inline constexpr Int SJZB = 29; // cross-server arena
} // namespace STORE_TYPE

/// The hour at which a timed mode opens, on the server clock read in the device's time zone.
namespace START_TIME {
inline constexpr Int MUNITION = 8;
inline constexpr Int SPYACTION = 8;
inline constexpr Int WORLD_BOSS = 9;
} // namespace START_TIME

/// The hour at which a timed mode closes.
namespace ENDED_TIME {
inline constexpr Int MUNITION = 22;
inline constexpr Int SPYACTION = 22;
inline constexpr Int WORLD_BOSS = 22;
} // namespace ENDED_TIME

/// Kinds of battle report.
namespace BATTLE_REPORT_TYEP {
inline constexpr Int ARENA = 1;
} // namespace BATTLE_REPORT_TYEP

/// Keys of the device's key-value store.
namespace LOCAL_DATA {
inline constexpr std::string_view VIEW_AGREEMENT = "is_view_agreement";
} // namespace LOCAL_DATA

/// True for the item type PLANE and for the four plane classes, but not for UAVs.
constexpr bool isPlaneType(Int type) {
    return type == TOOL_TYPE::PLANE || (type >= PLANE_TYPE::ZDJ && type <= PLANE_TYPE::JYJ);
}

/// True for the item type EQUIP and for every equipment slot type.
constexpr bool isEquipType(Int type) {
    return type == TOOL_TYPE::EQUIP || (type >= EQUIP_TYPE::ATTACK1 && type <= EQUIP_TYPE::HK_XK_PJ);
}

/// The visible width and height, as multiples of the design size.
double RATIO_X();
double RATIO_Y();

/// The name of a plane class; every other code is named as a UAV.
std::string PLANE_TYPE_NAME(Int planeType);
/// The name of a grade; empty outside 1 to 6.
std::string QUALITY_CN(Int grade);

} // namespace sortie
