/*
 * Names the game's tables and the ways to find rows in them. A getter is a constant that pairs a
 * table's name with the columns to be read as text; calling it goes through `init`, which loads
 * and translates the table once and then hands out the same object. The functions after the
 * getters serve lookups that one plain id cannot: by another column, by position, or by an id put
 * together from several numbers.
 */
#pragma once

#include "app/db/Table.h"

/// The one door to the game data. A table is loaded when it is first asked for and kept for the rest of the run; one
/// that is malformed or does not ship reads as empty. An id without a row gives a falsy `Row`, and every list of rows
/// is in ascending id order.
namespace sortie::SQL {

/// The table of that name. The first call for a table decides which columns (names joined by blanks) read as their
/// texts, so go through its getter wherever it has one.
const Table& init(std::string_view name, std::string_view textColumns = {});
// Calls `init` without text columns. If this is what loads a table, its text columns keep their
// language ids for the rest of the run, even when the table's getter is used later.
const Table& initWithNoLanguage(std::string_view name);

/// The text of a language id. A miss gives the id itself, and no id the empty text.
std::string F(const Value& id);
/// The text of a UI text id. A miss gives the id itself.
std::string getUI(Int id);

/// `getItem(id)` is a row, and `getItem()` the whole table.
struct Getter {
    // A view, not a copy, so the text must outlive the getter, as the literals below do. It also
    // names the file: `DB_Tempitem` is read from `tables/DB_Tempitem.tsv`.
    std::string_view table;
    // Split at each single blank, so two blanks in a row would name an empty column. It matters
    // only on the call that loads the table.
    std::string_view textColumns;

    // The reference holds for the rest of the run: the cache owns each table through a pointer and
    // drops none, so loading further tables moves nothing.
    const Table& operator()() const { return init(table, textColumns); }
    // Takes whatever `RowId` accepts, so a cell of one table can be passed straight on as the id
    // for another.
    Row operator()(RowId id) const { return (*this)().getDataById(id); }
};

// A getter is a variable, and a function in this namespace cannot share its name. That is why
// other searches of such a table have names of their own, like `getActRecommendByLevel`.
inline constexpr Getter getActRecommend{"DB_Tempactrecommend"};
inline constexpr Getter getArenaRankReward{"DB_Temparenarankreward"};
inline constexpr Getter getArenaWorldWarReward{"DB_Temparenaworldwarreward", "name"};
inline constexpr Getter getArenaWorldWar{"DB_Temparenaworldwar"};
// `nameCN` goes through the language table like any other text column, so what it reads as depends
// on `Config.LANGUAGE`.
inline constexpr Getter getAttrType{"DB_Tempattrtypes", "nameCN"};
inline constexpr Getter getAwake{"DB_Tempawake", "title content"};
inline constexpr Getter getBattlefieldBoxCost{"DB_Tempbattlefieldboxcost"};
inline constexpr Getter getBattlefieldBox{"DB_Tempbattlefieldbox"};
inline constexpr Getter getBattlefieldPoint{"DB_Tempbattlefieldpoint"};
inline constexpr Getter getBattlefieldShopRefreshCost{"DB_Tempbattlefieldshoprefreshcost"};
inline constexpr Getter getBesiegeEnemy{"DB_Tempbesiegeenemy", "name"};
inline constexpr Getter getBesiegeHonorReward{"DB_Tempbesiegehonorreward"};
inline constexpr Getter getBesiegeRankReward{"DB_Tempbesiegerankreward"};
inline constexpr Getter getBookDraw{"DB_Tempbookdraw"};
inline constexpr Getter getBook{"DB_Tempbook", "name des"};
inline constexpr Getter getBossBuyTime{"DB_Tempbossbuytimes"};
// The string decides which table is read, not the getter's name: here it is
// `DB_Tempwarcdtimeclear`. Search for the string when looking for the data.
inline constexpr Getter getCDTimeClear{"DB_Tempwarcdtimeclear"};
inline constexpr Getter getChapterDes{"DB_Tempchapterdes", "chapterDes"};
inline constexpr Getter getComponentExp{"DB_Tempcomponentexp"};
inline constexpr Getter getDailyMissionGift{"DB_Tempdailymissiongift"};
inline constexpr Getter getDailyMission{"DB_Tempdailymission", "taskName"};
inline constexpr Getter getDialogue{"DB_Tempdialogue", "name content"};
inline constexpr Getter getDropGroups{"DB_Tempdropgroup"};
inline constexpr Getter getDropGuid{"DB_Tempdropguid", "title des"};
// Elite stages. Their codes start at the same number as those of `getInstanceWave`, so the wrong
// getter can return a valid row of another stage instead of a miss; choose by `chapterType`.
inline constexpr Getter getDungeonWave{"DB_Tempdungeonwave"};
inline constexpr Getter getEffect{"DB_Tempeffect", "des"};
inline constexpr Getter getEquipFragment{"DB_Tempequipfragment", "name des"};
inline constexpr Getter getEquipMaterial{"DB_Tempequipmaterial", "name description"};
inline constexpr Getter getEquipResearch{"DB_Tempequipresearch"};
inline constexpr Getter getEquipTransformProcess{"DB_Tempequiptransformprocess"};
inline constexpr Getter getEquip{"DB_Tempequip", "name fullName des"};
inline constexpr Getter getExpeditionRefreshCost{"DB_Tempexpeditionrefreshcost"};
inline constexpr Getter getExpeditionReward{"DB_Tempexpeditionrankreward"};
inline constexpr Getter getExpedition{"DB_Tempexpedition"};
inline constexpr Getter getGiftBag{"DB_Tempgiftbag", "name"};
inline constexpr Getter getGoalDes{"DB_Tempgoaldes"};
inline constexpr Getter getGuildBoss{"DB_Tempguildboss", "name prop"};
// A plain getter in spite of its name: the number passed is compared with the row id, and no
// column is searched.
inline constexpr Getter getGuildInstructByStar{"DB_Tempguildinstruct"};
inline constexpr Getter getGuildResearch{"DB_Tempguildresearch"};
inline constexpr Getter getGuildScience{"DB_Tempguildscience", "name researchName"};
inline constexpr Getter getGuildSignRewards{"DB_Tempguildsignrewards"};
inline constexpr Getter getGuildUpgrade{"DB_Tempguildupgrade"};
inline constexpr Getter getGuildWorship{"DB_Tempguildworship"};
inline constexpr Getter getHelp{"DB_Temphelp", "name desc"};
inline constexpr Getter getIcon{"DB_Tempicon", "name"};
inline constexpr Getter getInstanceWave{"DB_Tempinstancewave"};
inline constexpr Getter getItem{"DB_Tempitem", "name description"};
// `pveExpK` and `pveGoldK` are divided by `WarState::INT_TEN_THOUSAND`, so a cell of 15000 means a
// factor of 1.5.
inline constexpr Getter getLevel{"DB_Templevel"};
inline constexpr Getter getMagShopRefreshCost{"DB_Tempmagshoprefreshcost"};
inline constexpr Getter getMail{"DB_Tempmail", "title subTitle desc"};
inline constexpr Getter getMarquee{"DB_Tempmarquee", "message"};
inline constexpr Getter getMaskWord{"DB_Tempmaskword", "maskWord"};
inline constexpr Getter getMilitaryBaseTarmac{"DB_Tempmilitarybasetarmac"};
inline constexpr Getter getMilitaryBase{"DB_Tempmilitarybase", "name describe"};
inline constexpr Getter getMilitary{"DB_Tempmilitary", "name"};
inline constexpr Getter getMilrank{"DB_Tempmilrank", "name"};
inline constexpr Getter getMiningWarBuff{"DB_Tempminingwarbuff", "name"};
inline constexpr Getter getMiningWarReward{"DB_Tempminingwarreward"};
inline constexpr Getter getMission{"DB_Tempmission", "taskName taskDes"};
inline constexpr Getter getMonster{"DB_Tempmonster", "name"};
inline constexpr Getter getMunitionRankReward{"DB_Tempmunitionrankreward"};
inline constexpr Getter getMunitionWinningReward{"DB_Tempmunitionwinningreward"};
inline constexpr Getter getMunitionWinningStreak{"DB_Tempmunitionwinningstreak"};
inline constexpr Getter getNewFunction{"DB_Tempnewfunction", "act abstract abstract_simple"};
inline constexpr Getter getNewPlayerPlanes{"DB_Tempnewplayerplanes"};
inline constexpr Getter getNotice{"DB_Tempnotice", "typeDes title simpleDes"};
inline constexpr Getter getNthDayReward{"DB_Tempnthdayreward"};
// Another name that differs from its table: the oil field's rows are in `DB_Temptower`.
inline constexpr Getter getOilField{"DB_Temptower", "name winDes battleDes"};
inline constexpr Getter getOneTime{"DB_Temponetimegift", "name des"};
inline constexpr Getter getOnlineReward{"DB_Temponlinegift"};
inline constexpr Getter getPlaneDrawBoxGift{"DB_Tempplanedrawboxgift"};
inline constexpr Getter getPlaneDrawTool{"DB_Tempplanedrawtool"};
inline constexpr Getter getPlaneDraw{"DB_Tempplanedrawnew", "des"};
inline constexpr Getter getPlaneFetters{"DB_Tempplanefetters", "name"};
inline constexpr Getter getPlaneFlushParams{"DB_Tempplaneflushparams"};
inline constexpr Getter getPlaneFlush{"DB_Tempplaneflush"};
inline constexpr Getter getPlaneFragment{"DB_Tempplanefragment", "name des"};
inline constexpr Getter getPlaneResearch{"DB_Tempplaneresearch"};
inline constexpr Getter getPlaneRisingStarComponent{"DB_Tempplaneitemfragment", "name description"};
inline constexpr Getter getPlane{"DB_Tempplane", "name description planeLocate"};
inline constexpr Getter getPlayerSkill{"DB_Tempplayerskill", "name des effectDes"};
inline constexpr Getter getPuppet{"DB_Temppuppet", "name"};
inline constexpr Getter getRechargeExchange{"DB_Temprechargeexchange"};
inline constexpr Getter getRechargeReward{"DB_Temprechargereward", "name des"};
inline constexpr Getter getRecharge{"DB_Temprecharge", "name description"};
inline constexpr Getter getResourcePointRewards{"DB_Tempresourcepointrewards"};
inline constexpr Getter getResourcePoint{"DB_Tempresourcepoint", "itemName"};
inline constexpr Getter getResourceRecord{"DB_Tempresourcerecord", "des"};
inline constexpr Getter getResourceWar{"DB_Tempresourcewar", "name des tips"};
inline constexpr Getter getScience{"DB_Tempscience", "name"};
inline constexpr Getter getServerName{"DB_Tempservername", "name"};
inline constexpr Getter getSevenActBoxReward{"DB_Tempsevenactboxreward"};
inline constexpr Getter getSevenActReward{"DB_Tempsevenactreward", "name description"};
inline constexpr Getter getSkill{"DB_Tempskill", "name des"};
// The answers are numbered columns, so `row.cell("answer", 2)` reads `answer2`. Each one has to be
// listed here, or it would read as its language id.
inline constexpr Getter getSpyActionQuestion{"DB_Tempspyactionquestion", "des answer1 answer2 answer3 answer4"};
inline constexpr Getter getSpyActionRankReward{"DB_Tempspyactionrankreward"};
// The underscore belongs to the stem: `row.cell("dialogue_", 1)` reads `dialogue_1`.
inline constexpr Getter getSpyActionRole{"DB_Tempspyactionrole", "name dialogue_1 dialogue_2"};
inline constexpr Getter getSpyAction{"DB_Tempspyaction", "name"};
inline constexpr Getter getSpyStinger{"DB_Tempspystinger"};
inline constexpr Getter getStarEquipAttr{"DB_Tempstarequipattr"};
inline constexpr Getter getStore{"DB_Tempstore", "goodName"};
inline constexpr Getter getStrengthMaster{"DB_Tempstrengthmaster"};
inline constexpr Getter getTips{"DB_Temptips", "content"};
inline constexpr Getter getTournamentReward{"DB_Temptournamentreward", "name"};
inline constexpr Getter getTransitionDes{"DB_Temptransitiondes", "des"};
inline constexpr Getter getTreasures{"DB_Temptreasure", "chestName"};
inline constexpr Getter getUAVFragment{"DB_Tempuavfragment", "name des"};
inline constexpr Getter getUAVResearch{"DB_Tempuavresearch"};
inline constexpr Getter getUAVUpgradeGrade{"DB_Tempuavrisingcolor"};
inline constexpr Getter getUAVUpgrade{"DB_Tempuavupgrade"};
inline constexpr Getter getUAV{"DB_Tempuav", "name des"};
inline constexpr Getter getUnlock{"DB_Tempunlock", "note des"};
inline constexpr Getter getVip{"DB_Tempvip", "name"};
inline constexpr Getter getWashGoldMachine{"DB_Tempwashgoldmachine"};
inline constexpr Getter getWashGoldStore{"DB_Tempwashgoldstore"};
inline constexpr Getter getWildRage{"DB_Tempwildrage", "typeName subtypeName indexName indexDes"};
inline constexpr Getter getWorldBossDead{"DB_Tempworldbossdead"};
inline constexpr Getter getWorldBossReward{"DB_Tempworldbossreward"};
// The boss's `lv` is the id here, so a boss of level 12 takes its name from row 12.
inline constexpr Getter getWorldBoss{"DB_Tempworldboss", "name"};

// Other ways into the tables above.

/// The line that leads to this one.
Row getDialogueBefore(Int code);
// The list belongs to the caller. Its rows are just a table pointer and an index, so it can be
// kept, filtered or sorted without touching the table.
Rows getRechargeBySubtype(Int subtype);
Rows getUnlockByLevel(Int level);
Rows getUnlockByVipLevel(Int vipLevel);
// One row, not a list like its neighbours. Test it before use, since a missing row reads as absent
// cells rather than failing.
Row getActRecommendByLevel(Int level);
Rows getSpyActionByMap(Int map);
Rows getSpyActionByOption(Int option);
Rows getGuildScienceByType(Int type);
Rows getExpeditionByType(Int type);
Rows getPlaneDrawToolByDrawType(Int drawType);
Rows getResourcePointByPage(Int page);
// `getMagShopRefreshCostAt` counts through these same rows from 1, so its position 3 is element 2
// of this list.
Rows getMagShopRefreshCostByShop(Int shopType);
/// The row at a position, counted from 1, among those of the shop.
Row getMagShopRefreshCostAt(Int position, Int shopType);
/// The empty text when there is no such item.
std::string getPlayerHeadFrameName(RowId code);

// Tables whose ids are made of several numbers.

const Table& getScienceCost();
// The arguments choose the form: none gives the whole table, the code alone gives its rows, and
// the code with a level gives one row.
Rows getScienceCost(Int code);
Row getScienceCost(RowId code, RowId level);
const Table& getPlayerSkillUpgrade();
Row getPlayerSkillUpgrade(RowId grade, RowId level);
const Table& getEquipTransform();
// All three parts are `RowId`, so the compiler accepts them in any order, but a swapped pair asks
// for a different row.
Row getEquipTransform(RowId type, RowId grade, RowId level);
/// The gold that strengthening from this level costs.
Int getEquipeStrengthConsume(RowId type, RowId level);
const Table& getPlaneRisingStar();
Row getPlaneRisingStar(RowId planeCode, RowId star, RowId subStar);
const Table& getPlaneUpgrade();
// The level comes before the grade here, the reverse of `getPlayerSkillUpgrade` and
// `getBookUpgrade`. Swapped arguments compile and look for the wrong row.
Row getPlaneUpgrade(RowId level, RowId grade);
const Table& getBookUpgrade();
Rows getBookUpgrade(Int grade);
Row getBookUpgrade(RowId grade, RowId level);
const Table& getPlaneReform();
Rows getPlaneReform(Int planeCode);
Row getPlaneReform(RowId planeCode, RowId reformLevel);
const Table& getInstanceStarGift();
// The `id()` of this row is the key under which `instanceStarNormalGifts` and
// `instanceStarVipGifts` in `WarData` mark a chest as claimed.
Row getInstanceStarGift(RowId map, RowId section, RowId stars);
const Table& getUAVEffect();
Row getUAVEffect(Int effectCode, Int researchLevel);

// Tables that are searched by a column.

const Table& getMagShop();
Rows getMagShop(Int shopType);
const Table& getMagicShopPFPrice();
Row getMagicShopPFPrice(Int grade);
const Table& getRaidWave();
Rows getRaidWave(Int map);
const Table& getMining();
Rows getMining(Int mineType);
const Table& getMiningWar();
const Table& getChapterUnlock();
Rows getChapterUnlock(Int map);
const Table& getUAVReform();
Rows getUAVReform(Int uavCode);
Row getUAVReform(Int uavCode, Int reformLevel);
const Table& getUAVReformCost();
Rows getUAVReformCost(Int uavGroup);
// Keyed by the group, whereas `getUAVReform` takes the code. Both are plain `Int`, so mixing them
// up compiles.
Row getUAVReformCost(Int uavGroup, Int reformLevel);

/// The number of badges.
Int getGuildIcon();
// Unlike the other sets of overloads here, the form without arguments gives a count and not the
// table.
Row getGuildIcon(RowId id);
// For a badge known by its picture name, as in `BossGuildRankEntry::image`. When the row is falsy,
// `UnionState::UNION_DEFAULT_ICON` is the badge to show.
Row getGuildIconByPicture(std::string_view picture);

/// Each guide type has a table of its own; only that of type 1 ships.
const Table& getGuideTable(Int guideType = 1);
// The id comes first and the type second. A type whose table does not ship reads as an empty
// table, so any id gives a falsy row.
Row getGuide(RowId id, Int guideType = 1);
/// The widgets that the screens name for the tutorial, each as `screen/key`.
inline constexpr Getter getGuideSteps{"DB_Tempguidestep"};

} // namespace sortie::SQL
