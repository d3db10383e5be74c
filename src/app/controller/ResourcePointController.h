#pragma once

#include "app/data/ResourcePointData.h"

#include <array>

/// The rules over the map of resource points. Pages and positions count from 1.
namespace sortie::ResourcePointController {

inline constexpr Int HOLDING_HOURS = 4;

/// The map with every point free.
PointPages initData();
/// Empty, or null, where the map has nothing. The next reply replaces what they point to.
std::vector<PointRecord> getDataByPage(Int page);
const PointRecord* getDataByPageAndPos(Int page, Int pos);
void updateDataByPageAndPos(Int page, Int pos, const Value& fields);

void GetAllInfoCallback(const Value& result);
void FightCallback(const Value& result);
void GetRewardCallback(const Value& result);
/// Merge the result's `resourcePointAllInfo`, and its `resourcePoints`.
void refreshAllData(const Value& result);
void refreshSelfData(const Value& result);

/// What the player's holding has produced so far or, with `forOneHour`, what the point yields in an hour.
Int calPointRewards(Int pointId, bool forOneHour = false);
/// The diamonds for collecting twice the yield.
Int calcDoubleCost(Int pointId);
/// How many pages are open at the player's level.
Int getMaxPage();
/// Which of the four holding slots are open.
std::array<bool, 4> getPointNums();

/// A kind of resource point, and the level and map page where it starts.
struct ResourceType {
    Int code = 0;
    std::string name;
    Int lvLimit = 0;
    Int firstPage = 0;
};
std::vector<ResourceType> getTypeInfo();
/// The best point of a type (its position in `getTypeInfo`, from 1) that is free or held by somebody clearly weaker.
std::optional<PointRecord> findPoint(Int typeIndex);

/// A holding has ended, or a slot is free.
bool checkHint();

} // namespace sortie::ResourcePointController
