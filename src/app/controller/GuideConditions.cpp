/*
 * Answers a numbered tutorial condition from what the data objects hold at the moment of the call.
 * `holds` turns the row's text into `Items` and offers the kind to three switches in turn: hangar,
 * game modes, player. Each switch returns false for a kind it does not list, so the or-chain moves
 * on to the one that does. A kind must therefore stand in one switch only, or its answers would be
 * joined by or.
 */
#include "app/controller/GuideConditions.h"

#include "app/controller/ActivityController.h"
#include "app/controller/BagController.h"
#include "app/controller/EquipController.h"
#include "app/controller/IconRules.h"
#include "app/data/FormationData.h"
#include "app/data/MilitaryBaseData.h"
#include "app/data/MiningData.h"
#include "app/data/MunitionData.h"
#include "app/data/PlayerData.h"
#include "app/data/ServerCalendar.h"
#include "app/data/SoldierRankData.h"
#include "app/data/StoreData.h"
#include "app/data/TaskMainData.h"
#include "app/data/UnionData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <functional>

namespace sortie::GuideConditions {
namespace {

// The kind number of a chest condition. Anything else there, a missing number included, selects
// the star chests.
constexpr Int PASS_CHEST = 1;
/// A plane that wears more than its four pieces of equipment wears a part.
constexpr std::size_t EQUIPMENT_SLOTS = 4;

const SeamEntry conditions{Seams::isGuideConditionMet, holds};

Int countPlanes(const std::function<bool(const Plane&)>& test) {
    return std::ranges::count_if(PlaneData.planes, [&](const auto& owned) { return test(owned.second); });
}

bool anyPlane(const std::function<bool(const Plane&)>& test) {
    return countPlanes(test) > 0;
}

// Looks at every owned unit, in the formation or not. A plane stores only ids, and an id with no
// equipment behind it is skipped.
bool anyWorn(const std::function<bool(const Equipment&, const Plane&)>& test) {
    return anyPlane([&](const Plane& plane) {
        return std::ranges::any_of(plane.equip, [&](const auto& slot) {
            const Equipment* piece = EquipController::getEquipInfoById(slot.second);
            return piece && test(*piece, plane);
        });
    });
}

Int countTactics(const std::function<bool(const Tactic&)>& test) {
    return std::ranges::count_if(BagData.tactics, [&](const auto& owned) { return test(owned.second); });
}

// Counts the planes whose code is also flown by a placed plane; a placed plane is its own twin.
// With A placed, A spare and B spare the count is 2 of 3, so false; placing B makes it 3 of 3. An
// empty hangar gives 0 of 0, which is true.
bool isNothingLeftToPlace() {
    const auto hasPlacedTwin = [](const Plane& spare) {
        return anyPlane([&](const Plane& other) { return other.place != 0 && other.code == spare.code; });
    };
    return countPlanes(hasPlacedTwin) == std::ssize(PlaneData.planes);
}

// The second test lets a player with few different planes pass: with 5 wanted and only 3 codes
// owned, placing one of each is enough.
bool isFormationFilled(Int wanted) {
    const auto isFilled = [](const FormationCell& cell) { return static_cast<bool>(cell.localData); };
    return std::ranges::count_if(FormationData.planesOn.main, isFilled) >= wanted || isNothingLeftToPlace();
}

// Strictly above the level, unless the plane's own cap comes first: with 20 asked and a cap of 15,
// a piece at 15 will do. The `lv > 0` keeps a piece at level 0 from passing where the cap is 0.
bool isEquipmentAbove(Int level) {
    return anyWorn([level](const Equipment& piece, const Plane& plane) {
        return piece.lv > level ||
               (piece.lv > 0 && piece.lv >= EquipController::getEquipmentMaxLv(plane.lv, plane.grade));
    });
}

// `find` starts at index 4 and must also end there, so 12346 matches and 12364 does not; a shorter
// code never matches. The condition holds when a plane already wears a part or when the bag has no
// such piece, which includes an empty bag.
bool hasNoPartToFit() {
    // The fifth digit of a code tells the slot.
    const auto isArtillery = [](const auto& owned) { return std::to_string(owned.second.code).find('6', 4) == 4; };
    return anyPlane([](const Plane& plane) { return plane.equip.size() > EQUIPMENT_SLOTS; }) ||
           std::ranges::none_of(BagData.equipments, isArtillery);
}

// One of each code is enough. An empty list counts as owned in full.
bool ownsAll(const std::vector<Int>& fragments) {
    return std::ranges::all_of(fragments, [](Int code) { return BagController::getEquipFragNumByCode(code) > 0; });
}

// The lower bound of 1 serves rows that give only an item code: their count reads as 0, and no
// stock is below 0.
bool isShortOf(Int tool, Int needed) {
    return BagController::getToolNumBuyCode(tool) < std::max<Int>(needed, 1);
}

bool isChestClaimed(Int code, Int chestKind) {
    return (chestKind == PASS_CHEST ? WarData.instancePassGifts : WarData.instanceStarNormalGifts)[code] == 1;
}

Int activityCount(std::string_view serverClass, std::string_view field) {
    return ActivityController::getActData(ActivityController::getCurLeafAct(0, serverClass))[field].toInt();
}

bool hasPlayedSpyAction() {
    const Value& record = PlayerData.player["spyAction"];
    return record["leftTimes"] == 0 || record["curMap"].toInt() != 0 || record["highestLastWeekMap"].toInt() != 0 ||
           record["highestCurMap"].toInt() != 0;
}

bool isGoldMineOpen() {
    const auto& mines = MiningData.miningData.byType;
    const auto gold = mines.find(MiningState::GOLD_MINE_TYPE);
    return gold != mines.end() &&
           std::ranges::any_of(gold->second, [](const auto& mine) { return mine.second.isUnlocked; });
}

bool isFirstBaseOpen() {
    const Bases& bases = MilitaryBaseData.selfMilitaryBases;
    return bases.contains(1) && bases.at(1).isOpen;
}

bool hasMunitionCamp() {
    return MunitionData.munitionCamp != 0;
}

bool isRuneFitted() {
    const Value& runes = PlayerData.player["books"];
    return std::any_of(runes.begin(), runes.end(), [](const Value& rune) { return rune["planeId"].toInt() != 0; });
}

/// A row's data. An item that it leaves out reads as 0.
struct Items {
    std::vector<Int> all;
    Int operator[](std::size_t index) const { return index < all.size() ? all[index] : 0; }
};

bool holdsOfHangar(Int kind, const Items& data) {
    switch (kind) {
    case ownsPlanes: return std::ssize(PlaneData.planes) >= data[0];
    case formationFilled: return isFormationFilled(data[0]);
    case nothingToPlace: return isNothingLeftToPlace();
    case planeLevelled: return anyPlane([](const Plane& plane) { return plane.lv != 1; });
    case planeReformed: return anyPlane([](const Plane& plane) { return plane.reformLv != 0; });
    case equipmentLevelled: return anyWorn([](const Equipment& piece, const Plane&) { return piece.lv != 1; });
    case equipmentAbove: return isEquipmentAbove(data[0]);
    case equipmentReformed:
        return anyWorn([](const Equipment& piece, const Plane&) { return piece.transformLv != 0; }) ||
               isShortOf(data[0], data[1]);
    case noPartToFit: return hasNoPartToFit();
    case ownsUAVs: return countPlanes(&Plane::isUAV) >= data[0];
    case uavPlaced: return anyPlane([](const Plane& plane) { return plane.isUAV() && plane.place > 0; });
    case uavAttached: return anyPlane([](const Plane& plane) { return !plane.uavHelper.empty(); });
    case runeFitted: return isRuneFitted();
    case tacticLevelled: return countTactics([](const Tactic& tactic) { return tactic.lv > 1; }) > 0;
    case tacticsPlaced: return countTactics([](const Tactic& tactic) { return tactic.place != 0; }) >= data[0];
    default: return false;
    }
}

bool holdsOfModes(Int kind, const Items& data) {
    // Worked out for every kind, though only the stage and base kinds use it; for the others
    // `data[0]` is no wave code and the result is ignored. Codes are compared as numbers, so a
    // later wave must have the higher code.
    const bool isReached = WarData.highestInstanceCode >= data[0];
    switch (kind) {
    case stageReached: return isReached;
    case stageNotReached: return !isReached;
    case chestClaimed: return isChestClaimed(data[0], data[1]);
    // The wave code comes first here, so the chest's code and kind sit one place further along
    // than in `chestClaimed`.
    case stageReachedAndChestClaimed: return isReached && isChestClaimed(data[1], data[2]);
    case arenaWon: return PlayerData.player["guideArenaWin"] == 1;
    case airSupplyWon: return PlayerData.player["guideAirSupplyWin"] == 1;
    case oilfieldWon: return PlayerData.player["guideOilFieldWin"] == 1;
    case goldMineOpen: return isGoldMineOpen();
    // Fails only between reaching the wave and opening the base, which is when the lesson is of
    // use.
    case firstBaseTakenOrUnreached: return isFirstBaseOpen() || !isReached;
    case worldBossClosed: return !ServerCalendar::isBetweenHours(START_TIME::WORLD_BOSS, ENDED_TIME::WORLD_BOSS);
    case munitionJoinedOrClosed:
        return hasMunitionCamp() || !ServerCalendar::isBetweenHours(START_TIME::MUNITION, ENDED_TIME::MUNITION);
    case spyActionPlayedOrClosed:
        return hasPlayedSpyAction() || !ServerCalendar::isBetweenHours(START_TIME::SPYACTION, ENDED_TIME::SPYACTION);
    default: return false;
    }
}

bool holdsOfPlayer(Int kind, const Items& data) {
    const Value& player = PlayerData.player;
    switch (kind) {
    case ownsFragments: return ownsAll(data.all);
    case lacksFragments: return !ownsAll(data.all);
    case lacksTool: return isShortOf(data[0], data[1]);
    case lacksGold: return PlayerData.gold < data[0];
    case onlineRewardsTaken: return activityCount("OnlineAct", "getOnlineRewardTimes") >= data[0];
    case signedIn: return activityCount("SignAct", "signDays") > 0;
    case noWorshipLeft: return SQL::getVip(PlayerData.vipLv)["guildWorship"].toInt() <= PlayerData.WorshipTimes;
    case inGuild: return UnionData.guildId != 0;
    case holdsMission: return TaskMainData.missions.contains(data[0]);
    case medalActivated: return SoldierRankData.militaryUpgradeTimes != 0;
    // The flag marks a first draw that is still to be had, so the condition is its opposite.
    case firstSeniorDrawUsed: return !isFlagSet(player["firstSeniorDraw"]);
    case firstUAVDrawUsed: return !isFlagSet(player["firstUAVSPDraw"]);
    // Equality, not a minimum: with 2 in the row, it holds after the second purchase and stops
    // holding after the third.
    case mysteryShopPurchases: return player["guideMShopBuyTimes"] == data[0];
    case mysteryShopRefreshes: return player["guideMShopRefreshTimes"] == data[0];
    case planeResearches: return player["guidePlaneResearchTimes"] == data[0];
    case runeResearches: return player["runeResearchTimes"] == data[0];
    case boughtFromStore: return StoreData.storeBuyTimes.has(data[0]);
    case recommendationHidden: return !IconController::isRecommendVisible();
    default: return false;
    }
}

} // namespace

bool holds(Int kind, std::string_view data) {
    const Items items{Strings::splitInts(data)};
    return kind == always || holdsOfHangar(kind, items) || holdsOfModes(kind, items) || holdsOfPlayer(kind, items);
}

} // namespace sortie::GuideConditions
