/*
 * Answers game-data questions with one row, a list of rows or a whole table. A getter first
 * obtains its Table, through init with the table's name or through another getter, and then
 * searches it. Searches by an ordinary column go through getArrDataByField, which scans the table
 * and keeps id order; searches by id go through getDataById, with a composite id built by
 * RowId::joined or by arithmetic. When nothing matches, a list comes back empty and a single row
 * comes back as a default Row.
 */
#include "app/db/SQL.h"

namespace sortie::SQL {
namespace {

constexpr Int defaultStrengthGold = 100;
// Leaves three decimal digits for the level in an effect's id, so levels must stay within 0 to 999
// or they run into the next code.
constexpr Int levelsPerUAVEffect = 1000;
constexpr Getter guildIcons{"DB_Tempguildicon"};

// Lists come in ascending id order, so among several matches this picks the lowest id. The empty
// check must come first, because front() of an empty list is undefined.
Row first(const Rows& rows) {
    return rows.empty() ? Row() : rows.front();
}

Row atReformLevel(const Rows& rows, Int level) {
    for (const Row& row : rows)
        if (row["reformLv"] == Value(level)) return row;
    return {};
}

} // namespace

// Follows the chain backwards by looking for the row whose nextCode is this code. If rows 7 and 9
// both lead to 12, asking for 12 gives row 7.
Row getDialogueBefore(Int code) {
    return first(getDialogue().getArrDataByField("nextCode", code));
}

Rows getRechargeBySubtype(Int subtype) {
    return getRecharge().getArrDataByField("subtype", subtype);
}

// Matches the level exactly: 10 gives what opens at 10, not what opened earlier.
Rows getUnlockByLevel(Int level) {
    return getUnlock().getArrDataByField("lv", level);
}

Rows getUnlockByVipLevel(Int vipLevel) {
    return getUnlock().getArrDataByField("vipLv", vipLevel);
}

// A level without a row of its own gives an empty Row, not the nearest lower one.
Row getActRecommendByLevel(Int level) {
    return first(getActRecommend().getArrDataByField("lv", level));
}

Rows getSpyActionByMap(Int map) {
    return getSpyAction().getArrDataByField("map", map);
}

Rows getSpyActionByOption(Int option) {
    return getSpyAction().getArrDataByField("option", option);
}

Rows getGuildScienceByType(Int type) {
    return getGuildScience().getArrDataByField("type", type);
}

Rows getExpeditionByType(Int type) {
    return getExpedition().getArrDataByField("type", type);
}

Rows getPlaneDrawToolByDrawType(Int drawType) {
    return getPlaneDrawTool().getArrDataByField("drawType", drawType);
}

Rows getResourcePointByPage(Int page) {
    return getResourcePoint().getArrDataByField("page", page);
}

Rows getMagShopRefreshCostByShop(Int shopType) {
    return getMagShopRefreshCost().getArrDataByField("shopType", shopType);
}

// Positions count from 1 in id order within one shop. If its rows have ids 4, 7 and 9, position 2
// gives row 7, while 0 and 4 give an empty Row. The signed size keeps a negative position from
// turning into a huge unsigned one.
Row getMagShopRefreshCostAt(Int position, Int shopType) {
    const Rows rows = getMagShopRefreshCostByShop(shopType);
    return position >= 1 && position <= std::ssize(rows) ? rows[position - 1] : Row();
}

// Head frames are looked up in the item table, so the code is an item id.
std::string getPlayerHeadFrameName(RowId code) {
    return getItem(code)["name"].toText();
}

const Table& getScienceCost() {
    return init("DB_Tempsciencecost");
}

Rows getScienceCost(Int code) {
    return getScienceCost().getArrDataByField("code", code);
}

// The parts must be joined in the order in which the table's ids were built, here code before
// level.
Row getScienceCost(RowId code, RowId level) {
    return getScienceCost().getDataById(RowId::joined({code, level}));
}

const Table& getPlayerSkillUpgrade() {
    return init("DB_Tempplayerskillupgrade");
}

Row getPlayerSkillUpgrade(RowId grade, RowId level) {
    return getPlayerSkillUpgrade().getDataById(RowId::joined({grade, level}));
}

const Table& getEquipTransform() {
    return init("DB_Tempequiptransform");
}

Row getEquipTransform(RowId type, RowId grade, RowId level) {
    return getEquipTransform().getDataById(RowId::joined({type, grade, level}));
}

// The gold cell is read with a fallback of 100, so a missing price does not read as zero.
Int getEquipeStrengthConsume(RowId type, RowId level) {
    const Row row = init("DB_Tempequipstrengthconsume").getDataById(RowId::joined({type, level}));
    return row["gold"].toInt(defaultStrengthGold);
}

const Table& getPlaneRisingStar() {
    return init("DB_Tempplanerisingstar");
}

Row getPlaneRisingStar(RowId planeCode, RowId star, RowId subStar) {
    return getPlaneRisingStar().getDataById(RowId::joined({planeCode, star, subStar}));
}

const Table& getPlaneUpgrade() {
    return init("DB_Tempplaneupgrade");
}

// Takes the level first, but the id starts with the grade: level 5 of grade 2 is looked up as {2,
// 5}. Both are RowId, so the compiler does not notice swapped arguments.
Row getPlaneUpgrade(RowId level, RowId grade) {
    return getPlaneUpgrade().getDataById(RowId::joined({grade, level}));
}

const Table& getBookUpgrade() {
    return init("DB_Tempbookupgrade");
}

Rows getBookUpgrade(Int grade) {
    return getBookUpgrade().getArrDataByField("grade", grade);
}

// Takes the grade first, the other way round from getPlaneUpgrade.
Row getBookUpgrade(RowId grade, RowId level) {
    return getBookUpgrade().getDataById(RowId::joined({grade, level}));
}

const Table& getPlaneReform() {
    return init("DB_Tempplanereform");
}

Rows getPlaneReform(Int planeCode) {
    return getPlaneReform().getArrDataByField("planeCode", planeCode);
}

Row getPlaneReform(RowId planeCode, RowId reformLevel) {
    return getPlaneReform().getDataById(RowId::joined({planeCode, reformLevel}));
}

const Table& getInstanceStarGift() {
    return init("DB_Tempinstancestargift");
}

Row getInstanceStarGift(RowId map, RowId section, RowId stars) {
    return getInstanceStarGift().getDataById(RowId::joined({map, section, stars}));
}

const Table& getUAVEffect() {
    return init("DB_Tempuaveffect");
}

// Code 12 at level 3 is row 12 * 1000 + 3 = 12003.
Row getUAVEffect(Int effectCode, Int researchLevel) {
    return getUAVEffect().getDataById(effectCode * levelsPerUAVEffect + researchLevel);
}

const Table& getMagShop() {
    return init("DB_Tempmagshop");
}

Rows getMagShop(Int shopType) {
    return getMagShop().getArrDataByField("shopType", shopType);
}

const Table& getMagicShopPFPrice() {
    return init("DB_Tempmagicshoppfprice");
}

Row getMagicShopPFPrice(Int grade) {
    return first(getMagicShopPFPrice().getArrDataByField("grade", grade));
}

const Table& getRaidWave() {
    return init("DB_Tempraidwave", "mapBonusDes");
}

Rows getRaidWave(Int map) {
    return getRaidWave().getArrDataByField("map", map);
}

const Table& getMining() {
    return init("DB_Tempmining", "name");
}

Rows getMining(Int mineType) {
    return getMining().getArrDataByField("type", mineType);
}

const Table& getMiningWar() {
    return init("DB_Tempminingwar");
}

const Table& getChapterUnlock() {
    return init("DB_Tempchapterunlock");
}

Rows getChapterUnlock(Int map) {
    return getChapterUnlock().getArrDataByField("map", map);
}

const Table& getUAVReform() {
    return init("DB_Tempuavreform");
}

Rows getUAVReform(Int uavCode) {
    return getUAVReform().getArrDataByField("uav", uavCode);
}

// Found by columns and not by a joined id: the UAV's rows are collected first, then searched for
// the level.
Row getUAVReform(Int uavCode, Int reformLevel) {
    return atReformLevel(getUAVReform(uavCode), reformLevel);
}

const Table& getUAVReformCost() {
    return init("DB_Tempuavreformcost");
}

Rows getUAVReformCost(Int uavGroup) {
    return getUAVReformCost().getArrDataByField("uavGroup", uavGroup);
}

Row getUAVReformCost(Int uavGroup, Int reformLevel) {
    return atReformLevel(getUAVReformCost(uavGroup), reformLevel);
}

// Gives the number of icons, unlike the other getters without arguments, which give the table.
Int getGuildIcon() {
    return guildIcons().count();
}

Row getGuildIcon(RowId id) {
    return guildIcons(id);
}

Row getGuildIconByPicture(std::string_view picture) {
    return first(guildIcons().getArrDataByField("picture", picture));
}

// Type 1 has no number in its table name: 1 reads DB_Tempguide, 2 reads DB_Tempguide2.
const Table& getGuideTable(Int guideType) {
    return init("DB_Tempguide" + (guideType == 1 ? "" : std::to_string(guideType)), "fairyContent content");
}

Row getGuide(RowId id, Int guideType) {
    return getGuideTable(guideType).getDataById(id);
}

} // namespace sortie::SQL
