/*
 * Works out what the campaign screens show: the terms of a stage, the goods waiting in chests, and
 * the advice after a defeat. It reads the tables, WarData, PlayerData and PlaneData, and changes
 * none of them. Normal and elite stages share one path, in which the stage's kind picks the
 * columns and the counters.
 */
#include "app/controller/ChapterController.h"

#include "app/controller/BagController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/WarController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::ChapterController {
namespace {

using namespace WarController;

/// The average lag behind the player's level from which planes, or their equipment, count as neglected.
constexpr Int PLANE_LEVEL_LAG = 5, EQUIPMENT_LEVEL_LAG = 40;
/// Four pieces a plane, each of up to twice the player's level.
constexpr Int EQUIPMENT_LEVELS_PER_PLAYER_LEVEL = 8;
constexpr Int LEAD_HANGAR_PLACE = 1;
constexpr Int LAST_PLACE_OF_FRONT_ROW = 5;

// Multiplies before dividing, so that the fraction is lost only at the end. A base of 200 with a
// factor of one and a half times INT_TEN_THOUSAND gives 300.
Int scaledByLevel(const Value& base, std::string_view factor) {
    return base.toInt() * SQL::getLevel(PlayerData.lv)[factor].toInt() / WarState::INT_TEN_THOUSAND;
}

// Goods are matched by code alone. The first occurrence fixes the place in the list, and later
// ones only add to its number.
void merge(std::vector<Goods>& sum, const std::vector<Goods>& more) {
    for (const Goods& goods : more) {
        if (const auto same = std::ranges::find(sum, goods.code, &Goods::code); same != sum.end())
            same->num += goods.num;
        else
            sum.push_back(goods);
    }
}

// Adds one section's chests to the running sums. VIP goods go to a list of their own, which
// waitingGifts appends once all sections are done.
void collect(const SectionRecord& section, WaitingGifts& gifts, std::vector<Goods>& vipGifts) {
    for (const auto& [position, wave] : getInstancePassData(section)) {
        if (getChestPassState(position, section) == ChestState::claimable)
            merge(gifts.pass, getInstancePassGift(*wave));
    }
    for (const Int threshold : STAR_CHESTS) {
        if (getChestStarState(threshold, section.curSectionStars, section.map, section.section) !=
            ChestState::claimable)
            continue;
        const Row chest = SQL::getInstanceStarGift(section.map, section.section, threshold);
        // The normal and the VIP part of a star chest are claimed separately, so a chest may still
        // contribute just one of them.
        if (WarData.instanceStarNormalGifts[chest.id()] != 1) merge(gifts.star, getInstanceNormalGift(chest));
        if (PlayerData.vipLv >= chest["vip"].toInt() && WarData.instanceStarVipGifts[chest.id()] != 1)
            merge(vipGifts, getInstanceVipGift(chest));
    }
}

} // namespace

StageTerms termsOf(const StageRecord& stage) {
    const bool isElite = stage.isElite();
    StageTerms terms;
    terms.oilCost = stage.row[isElite ? "dungeonOil" : "instanceOil"].toInt();
    terms.exp = scaledByLevel(stage.row[isElite ? "dungeonExp" : "instanceExp"], "pveExpK");
    terms.gold = scaledByLevel(stage.row[isElite ? "dungeonGold" : "instanceGold"], "pveGoldK");
    terms.timesPerDay = stage.row["timesPerDay"].toInt();
    terms.fightsLeft =
        terms.timesPerDay - (isElite ? getDungeonFightTimesByCode : getInstanceFightTimesByCode)(stage.code);
    terms.sweepCount = (isElite ? getEliteSweepTimes : getNormalSweepTimes)(terms.oilCost, terms.fightsLeft);
    // The comparison is strict: the stage whose code equals the highest one does not count as
    // passed.
    terms.isPassed = stage.code < (isElite ? WarData.highestDungeonCode : WarData.highestInstanceCode);

    const Row vip = SQL::getVip(PlayerData.vipLv);
    const std::vector<Int> prices = Strings::splitInts(vip["buyMainResetPrice"].toText());
    terms.resetsUsed = (isElite ? getDungeonResetTimesByCode : getInstanceResetTimesByCode)(stage.code);
    terms.resetsAllowed = vip["buyMainResetTimes"].toInt();
    // The number of resets used is the index of the next price: with prices 20 and 40 and one
    // reset used, the next costs 40. Taking the smaller limit keeps the index inside the list when
    // the VIP level allows more resets than there are prices.
    if (terms.resetsUsed < std::min<Int>(terms.resetsAllowed, std::ssize(prices)))
        terms.resetPrice = prices[terms.resetsUsed];
    return terms;
}

Value fragmentGoalOf(const StageRecord& stage) {
    Value goal = Value::map();
    // There is no early exit, so each further fragment overwrites the goal before it. Drops that
    // are not plane fragments are skipped.
    for (const Int code : stage.dropsShow) {
        if (const Row fragment = SQL::getPlaneFragment(code)) {
            goal = {{"chapterCode", stage.code},
                    {"dropId", code},
                    {"curNum", BagController::getPlaneFragmentNumBuyCode(code)},
                    {"needNum", fragment["needNum"]}};
        }
    }
    return goal;
}

WaitingGifts waitingGifts(std::optional<Int> sectionIndex) {
    WaitingGifts gifts;
    std::vector<Goods> vipGifts;
    if (sectionIndex) {
        collect(getNormalData(*sectionIndex), gifts, vipGifts);
    } else {
        for (const SectionRecord* section : getHighestListNormalData()) {
            // The first closed section ends the walk, so the result relies on the list holding
            // open sections ahead of closed ones.
            if (!isSecOpenNormal(section->index).open) break;
            collect(*section, gifts, vipGifts);
        }
    }
    merge(gifts.star, vipGifts);
    return gifts;
}

std::optional<Int> leadPlaneId() {
    for (const auto& [id, plane] : PlaneData.planes) {
        if (plane.hangerPlace == LEAD_HANGAR_PLACE) return id;
    }
    return std::nullopt;
}

// Compares sums instead of averages and so needs no division. At player level 50 with four planes
// of level 45, the lag is 20 and reaches 5 times 4, so upgrading planes is suggested. Failing
// that, equipment is measured against 8 times 50 times 4, or 1600 levels; a total of 1440 lags by
// 160 and just reaches 40 times 4. An empty slot counts as level 0. With no planes both sides of
// the first test are 0, and it holds.
Suggestion checkItem() {
    const std::vector<Plane> planes = PlaneController::getOnPlanes();
    const Int count = std::ssize(planes);

    Int planeLag = PlayerData.lv * count;
    for (const Plane& plane : planes) planeLag -= plane.lv;
    if (planeLag >= PLANE_LEVEL_LAG * count) return Suggestion::upgradePlanes;

    Int equipmentLag = EQUIPMENT_LEVELS_PER_PLAYER_LEVEL * PlayerData.lv * count;
    for (const Equipment& piece : PlaneController::getEquipsOnPlanes().equipment) equipmentLag -= piece.lv;
    if (equipmentLag >= EQUIPMENT_LEVEL_LAG * count) return Suggestion::strengthenEquipment;

    const std::optional<Int> lead = leadPlaneId();
    if (lead && PlaneData.planes.at(*lead).place <= LAST_PLACE_OF_FRONT_ROW) return Suggestion::formation;
    return Suggestion::handbook;
}

} // namespace sortie::ChapterController
