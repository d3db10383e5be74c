/*
 * Computes what raising a unit costs and yields: feeding, reform, attribute rerolls, research and
 * star steps. The functions take a unit or a table row and return values without changing the
 * unit. Attributes travel as arrays of four in one fixed order, HP, attack, physical defense,
 * magic defense, so that they can be combined by index. Cost lists leave out the entries whose
 * amount is 0.
 */
#include "app/controller/GrowthRules.h"

#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace sortie::GrowthRules {
namespace {

/// The base attributes in the plane table and the reform tables. A column's growth per level is its name and "Value".
constexpr std::array planeColumns{"hp", "Attack", "physicalDefense", "magicDefense"};
// Each entry must stand for the same attribute as its neighbour in planeColumns, because readBase
// returns either set to the same callers.
constexpr std::array reformColumns{"basicHp", "basicAttack", "basicPhysicalDefense", "basicMagicDefense"};

// The suffix is appended to each column name, so "hp" with "Value" reads "hpValue".
Attributes read(Row row, const std::array<const char*, 4>& columns, const std::string& suffix = {}) {
    Attributes values;
    std::ranges::transform(columns, values.begin(), [&](const char* column) { return row[column + suffix].toInt(); });
    return values;
}

// UAVs are tested first because they use their reform table even at level 0, where planes still
// use the plane table.
Attributes readBase(const Plane& unit, Int reformLv, const std::string& suffix = {}) {
    if (unit.isUAV()) return read(SQL::getUAVReform(unit.code, reformLv), reformColumns, suffix);
    if (reformLv == 0) return read(SQL::getPlane(unit.code), planeColumns, suffix);
    return read(SQL::getPlaneReform(unit.code, reformLv), reformColumns, suffix);
}

std::vector<Goods> withoutEmpty(std::vector<Goods> costs) {
    std::erase_if(costs, [](const Goods& cost) { return cost.num == 0; });
    return costs;
}

Int gradeOf(const Plane& plane) {
    return SQL::getPlane(plane.code)["grade"].toInt();
}

} // namespace

Attributes attributesOf(Row row) {
    return read(row, ATTRIBUTE_COLUMNS);
}

Goods goodsOfCode(Int code, Int amount) {
    // The type is the first two digits of the code: 10203 shrinks to 1020, 102 and then 10. A code
    // below 100 is its own type.
    Int type = code;
    while (type >= 100) type /= 10;
    return {code, type, amount};
}

std::array<Int, 3> expItemsOf(const Plane& unit) {
    if (unit.isUAV()) return {CNSM_CODE::UAV_EXP_S, CNSM_CODE::UAV_EXP_M, CNSM_CODE::UAV_EXP_L};
    return {CNSM_CODE::EXP_S, CNSM_CODE::EXP_M, CNSM_CODE::EXP_L};
}

Int expOfItem(Int code) {
    return SQL::getItem(code)["extend"].toInt();
}

Int expToReach(const Plane& unit, Int level) {
    // A row without `exp` counts as 1 rather than 0.
    return (unit.isUAV() ? SQL::getUAVUpgrade(level) : SQL::getPlaneUpgrade(level, gradeOf(unit)))["exp"].toInt(1);
}

Attributes growthPerLevel(const Plane& unit) {
    return readBase(unit, unit.reformLv, "Value");
}

// The amount grows exponentially: step 1 gives 1, step 10 gives 3, and from step 18 on it stays at
// 10. Step 0 gives 0. The cap is applied before the conversion, so a huge step cannot overflow
// Int.
Int itemsOfFeedStep(Int step) {
    constexpr double start = .97, acceleration = .132, fastest = 10;
    return Int(std::min(std::floor(start * std::exp(acceleration * double(step))), fastest));
}

FeedStep limitFeedStep(Int wanted, const FeedLimits& limits) {
    FeedStep step{wanted};
    // One point of experience costs one gold, and `expPerItem` must not be 0. With 20 items owned,
    // 900 gold and 100 per item, 9 are affordable in total. After 6 already fed, a wish for 5
    // becomes 3, and the end is gold because 9 is below 20.
    const Int affordable = std::min(limits.owned, limits.gold / limits.expPerItem);
    if (affordable - limits.alreadyFed <= wanted)
        step = {affordable - limits.alreadyFed, affordable < limits.owned ? FeedStep::End::gold : FeedStep::End::stock};
    if (limits.expOfLastLevel) {
        // Rounds up, since a part of an item cannot be fed: 250 experience at 100 per item takes
        // 3. On a tie with the limit above, the level is named as the end.
        const Int enough = (*limits.expOfLastLevel + limits.expPerItem - 1) / limits.expPerItem;
        if (enough <= step.items) step = {enough, FeedStep::End::level};
    }
    return step;
}

// An empty result means that the grade allows no reform at all.
std::optional<Int> reformCap(const Plane& plane) {
    if (gradeOf(plane) < ITEM_QUALITY::PURPLE) return std::nullopt;
    return PlaneController::getMaxReformLv(gradeOf(plane));
}

Row nextReform(const Plane& plane) {
    // A plane without a cap compares against 0 and gets an empty row, as does one that has reached
    // its cap.
    return plane.reformLv < reformCap(plane).value_or(0) ? SQL::getPlaneReform(plane.code, plane.reformLv + 1) : Row();
}

Attributes reformAttributes(const Plane& plane, Int reformLv) {
    Attributes values = readBase(plane, reformLv);
    const Attributes growth = readBase(plane, reformLv, "Value");
    // The base values hold for level 1, so growth counts from level 2. A base of 100 with 8 per
    // level makes 180 at level 11.
    for (std::size_t index = 0; index < values.size(); ++index) values[index] += growth[index] * (plane.lv - 1);
    return values;
}

std::vector<Goods> getMaterialList(Row reform) {
    return withoutEmpty({goodsOfCode(reform["material"].toInt(), reform["num"].toInt()),
                         goodsOfCode(reform["materialPlaneCode"].toInt(), reform["materialPlaneNum"].toInt())});
}

std::vector<std::string> getActivation(Row reform) {
    constexpr Int physicalDefense = 4, magicDefense = 5, hundredthsOfPercent = 2, wholeWing = 2, sameNation = 3;
    const Int scope = reform["type"].toInt();
    const std::string prefix = scope == wholeWing ? L(23028) : scope == sameNation ? L(23029) : "";
    std::vector<std::string> lines;
    bool afterDefense = false;
    for (const Row attribute : SQL::getAttrType()) {
        const Int value = reform[attribute["attrName"].toText()].toInt();
        if (value <= 0) continue;
        // The two defences always come together, and share a line.
        const bool isDefense = attribute["attrType"] == physicalDefense || attribute["attrType"] == magicDefense;
        // The exchange has to come first in the condition, so that the flag is updated for every
        // attribute shown. The first defence finds it false and gets a line, and the second finds
        // it true and is skipped.
        if (std::exchange(afterDefense, isDefense) && isDefense) continue;
        const std::string name = isDefense ? L(23016, {""}) : attribute["nameCN"].toText() + "+";
        // Shares are stored in hundredths of a percent, so 1500 reads "15%". The division drops
        // any fraction.
        const bool isShare = attribute["type"] == hundredthsOfPercent;
        lines.push_back(prefix + name + (isShare ? std::to_string(value / 100) + "%" : std::to_string(value)));
    }
    return lines;
}

// The smallest count needs no VIP level. Any count other than the first two falls under the gate
// for ten.
Int rerollVipLevel(Int count) {
    if (count == REROLL_COUNTS[0]) return 0;
    const Row gate = count == REROLL_COUNTS[1] ? Unlock::PlaneCultivate5Times() : Unlock::PlaneCultivate10Times();
    return gate["vipLv"].toInt();
}

std::vector<Goods> rerollCosts(Int mode, Int count) {
    const Row row = SQL::getPlaneFlush(mode);
    return withoutEmpty({{row["materialCode"].toInt(), row["materialType"].toInt(), row["materialNum"].toInt() * count},
                         {ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, row["diamond"].toInt() * count},
                         {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, row["gold"].toInt() * count}});
}

// The order must match rerollChanges and rerollCaps, which are read side by side with this by
// index.
Attributes rerollBonuses(const Plane& plane) {
    return {plane.flushHp, plane.flushAttack, plane.flushPhysicalDefense, plane.flushMagicDefense};
}

Attributes rerollChanges(const Plane& plane) {
    return {plane.flushHpTemp, plane.flushAttackTemp, plane.flushPhysicalDefenseTemp, plane.flushMagicDefenseTemp};
}

Attributes rerollCaps(const Plane& plane) {
    Attributes caps;
    Int kind = PlaneController::FLUSH_HP;
    // The kinds are counted up from FLUSH_HP, so their constants must follow one another in the
    // order of Attributes.
    for (Int& cap : caps) cap = PlaneController::getAttrMax(gradeOf(plane), plane.lv, plane.code, kind++);
    return caps;
}

ResearchChance getLvUpRate(Row nextLevel, Int exp) {
    constexpr Int lastBand = 4;
    Int band = 1;
    // Compares the share of `needExp` in percent without dividing. With 200 needed and a first
    // limit of 30, 60 experience gives 6000 against 6000 and already moves to band 2. The last
    // band has no upper limit.
    while (band < lastBand && exp * 100 >= nextLevel.cell("expMax", band).toInt() * nextLevel["needExp"].toInt())
        ++band;
    return {nextLevel.cell("levelUp", band).toInt(), band};
}

Goods researchCost(Row nextLevel) {
    return goodsOfCode(nextLevel["materialCode"].toInt(), nextLevel["materialNum"].toInt());
}

// Anything but a plane gets an empty row.
Row starStep(const Plane& plane) {
    return plane.isPlane() ? SQL::getPlaneRisingStar(plane.code, plane.star, plane.subStar) : Row();
}

Row nextStarStep(const Plane& plane) {
    // After the last sub-star comes the next star, starting again at sub-star 0.
    if (plane.subStar == PlaneState::PLANE_STAR_UP_EVERY_LEVEL_MAX)
        return SQL::getPlaneRisingStar(plane.code, plane.star + 1, 0);
    return SQL::getPlaneRisingStar(plane.code, plane.star, plane.subStar + 1);
}

std::vector<Goods> starCosts(Row step) {
    return withoutEmpty({goodsOfCode(step["materialCode"].toInt(), step["materialNum"].toInt()),
                         {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, step["gold"].toInt()},
                         goodsOfCode(step["planeCode"].toInt(), step["selfNum"].toInt())});
}

std::vector<Goods> starToolParts(Int code) {
    std::vector<Goods> parts;
    for (const std::string& text : Strings::split(SQL::getPlaneRisingStarComponent(code)["fragments"].toText(), ";")) {
        const std::vector<Int> pair = Strings::splitInts(text);
        // A piece that is not exactly a code and an amount is skipped.
        if (pair.size() == 2) parts.push_back({pair[0], TOOL_TYPE::CL, pair[1]});
    }
    return parts;
}

} // namespace sortie::GrowthRules
