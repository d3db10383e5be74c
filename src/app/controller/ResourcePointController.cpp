/*
 * Keeps the map of resource points and the player's own holdings, and works out yields, prices and
 * the search for a point. The map in allData is built from table rows and then overlaid with the
 * holders from a reply; selfData holds the player's points by id and exists from login, before the
 * map has any holders. A claimed reward clears the point on both sides. Pages and positions count
 * from 1.
 */
#include "app/controller/ResourcePointController.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <tuple>

namespace sortie::ResourcePointController {
namespace {

constexpr std::array gradeFactors{0.0, 1.0, 1.3, 1.6, 2.0};
/// A point yields with each full quarter of an hour.
constexpr Int YIELDS_PER_HOUR = 4;
constexpr double DOUBLE_PRICE_RATE = 0.8;
/// The automatic search takes on only holders who are weaker by this share.
constexpr double SAFE_LEAD = 0.1;

// Every access by page and position comes through here, and one outside the map gives null. The
// pointer leads into allData and must not outlive a rebuild of it.
PointRecord* findRecord(Int page, Int pos) {
    PointPages& pages = ResourcePointData.allData;
    if (page < 1 || page > std::ssize(pages) || pos < 1 || pos > std::ssize(pages[page - 1])) return nullptr;
    return &pages[page - 1][pos - 1];
}

void updatePoint(Row row, const Value& fields) {
    updateDataByPageAndPos(row["page"].toInt(), row["pos"].toInt(), fields);
}

void storeHolding(Row row, const Value& holding) {
    // Starts from the bare table row, so nothing of an earlier holding of the same point, such as
    // its rewards, survives the merge. An unknown id is ignored.
    if (row) (ResourcePointData.selfData[row.id()] = PointRecord::fromRow(row)).merge(holding);
}

/// The login brings the player's holdings, for the red dot; the map comes when it is opened.
void redPointNeedDataInit(const LoginReply& login) {
    if (login.isRefresh) return;
    // Replaces the whole record, the old holdings included, so it has to come before the loop that
    // stores the new ones.
    ResourcePointData = {.allData = initData()};
    for (const auto& [id, holding] : login.player["resourcePoints"].entries())
        storeHolding(SQL::getResourcePoint(id), holding);
}

const LoginStep step{LoginOrder::resourcePoints, redPointNeedDataInit};

double gradeFactor(Row point) {
    const Int grade = point["grade"].toInt();
    // Grades count from 1, so grade 3 gives 1.3. A grade outside the table gives 0, and with it
    // neither yield nor price.
    return grade >= 1 && grade <= std::ssize(gradeFactors) ? gradeFactors[grade - 1] : 0;
}

Int timeHeld(Int pointId) {
    const auto holding = ResourcePointData.selfData.find(pointId);
    if (holding == ResourcePointData.selfData.end()) return 0;
    // Only the deadline is known, so the start is reckoned back from it. Past the deadline the
    // time stays at the full holding time.
    const Int deadline = holding->second.deadline;
    const Int start = deadline - HOLDING_HOURS * Time::msPerHour;
    // Right after taking a point, the client's clock may still be behind the server's.
    return std::clamp(PlayerData.KAV_SERVER_TIME, start, deadline) - start;
}

bool isEasyToTake(const PointRecord& point) {
    if (point.uid.empty()) return true;
    // The player's own points are no target. Refusing a power of 0 also keeps the division below
    // defined.
    if (point.uid == PlayerData.uid || PlayerData.force <= 0) return false;
    // The lead is a share of the player's own power: at 1000, a holder with 850 leads to 0.15 and
    // is taken on, one with 950 to 0.05 and is not. A holder of unknown power counts as 0.
    return (static_cast<double>(PlayerData.force) - point.force.value_or(0)) / PlayerData.force >= SAFE_LEAD;
}

} // namespace

PointPages initData() {
    // Takes the page of the highest id as the last one, so pages must not fall as ids rise.
    const Int lastPage = SQL::getResourcePoint(SQL::getResourcePoint().maxId())["page"].toInt();
    PointPages pages;
    for (Int page = 1; page <= lastPage; ++page) {
        pages.emplace_back();
        // findRecord uses pos as an index into this list, so the rows of a page have to come in
        // order of pos, without gaps.
        for (const Row row : SQL::getResourcePointByPage(page)) pages.back().push_back(PointRecord::fromRow(row));
    }
    return pages;
}

std::vector<PointRecord> getDataByPage(Int page) {
    return findRecord(page, 1) ? ResourcePointData.allData[page - 1] : std::vector<PointRecord>{};
}

const PointRecord* getDataByPageAndPos(Int page, Int pos) {
    return findRecord(page, pos);
}

void updateDataByPageAndPos(Int page, Int pos, const Value& fields) {
    if (PointRecord* point = findRecord(page, pos)) point->merge(fields);
}

void GetAllInfoCallback(const Value& result) {
    // The fresh map drops holders that the reply no longer names. The player's own holdings are
    // merged last and so prevail on a point that is in both lists.
    ResourcePointData.allData = initData();
    refreshAllData(result);
    refreshSelfData(result);
}

void FightCallback(const Value& result) {
    refreshSelfData(result);
    Global::UIPushNotice(Notice::RESOURCE_POINT_FIGHT_SUCCESS);
}

void GetRewardCallback(const Value& result) {
    const Row row = SQL::getResourcePoint(result["pointId"]);
    PointRecord* point = findRecord(row["page"].toInt(), row["pos"].toInt());
    // The point is emptied only while it still shows the player as holder; somebody else may have
    // taken it since.
    if (point && point->uid == PlayerData.uid) *point = PointRecord::fromRow(row);
    // Until this erase, an ended holding takes up a place and keeps the hint of checkHint lit.
    ResourcePointData.selfData.erase(row.id());
    Global::UIPushNotice(Notice::RESOURCE_POINT_GETREWARD_SUCCESS);
}

void refreshAllData(const Value& result) {
    for (const auto& [id, holder] : result["resourcePointAllInfo"].entries())
        updatePoint(SQL::getResourcePoint(id), holder);
}

void refreshSelfData(const Value& result) {
    for (const auto& [id, holding] : result["resourcePoints"].entries()) {
        const Row row = SQL::getResourcePoint(id);
        // Once a holding has ended, the point may be somebody else's.
        if (!holding.has("rewards")) updatePoint(row, holding);
        storeHolding(row, holding);
    }
}

Int calPointRewards(Int pointId, bool forOneHour) {
    const Row point = SQL::getResourcePoint(pointId);
    const double rate = SQL::getResourcePointRewards(PlayerData.lv).cell("code", point["itemCode"].toInt()).toDouble();
    // Integer division counts full quarters only: 50 minutes give 3 yields, and one hour gives 4.
    const Int yields = (forOneHour ? Time::msPerHour : timeHeld(pointId)) / (Time::msPerHour / YIELDS_PER_HOUR);
    // Rounded down once, at the end: a rate of 100 at grade 3 over 3 yields is 100 * 1.3 / 4 * 3 =
    // 97.5, so 97.
    return floorToInt(rate * gradeFactor(point) / YIELDS_PER_HOUR * yields);
}

Int calcDoubleCost(Int pointId) {
    const double hourlyWorth = SQL::getResourcePointRewards(PlayerData.lv)["value"].toDouble();
    // The worth of the full holding time at the point's grade, charged at 0.8 of it. It does not
    // depend on how long the point has been held.
    return floorToInt(hourlyWorth * gradeFactor(SQL::getResourcePoint(pointId)) * HOLDING_HOURS * DOUBLE_PRICE_RATE);
}

Int getMaxPage() {
    const auto isLocked = [](const auto& page) { return !page.empty() && page.front().lvLimit > PlayerData.lv; };
    // The index of the first locked page equals the number of open pages before it: limits of 1,
    // 10 and 20 at level 15 give 2. This needs limits that rise from page to page; with none
    // locked, all pages count.
    return std::ranges::find_if(ResourcePointData.allData, isLocked) - ResourcePointData.allData.begin();
}

std::array<bool, 4> getPointNums() {
    return Unlock::isResourcePointTab();
}

std::vector<ResourceType> getTypeInfo() {
    std::vector<ResourceType> types;
    for (const auto& page : ResourcePointData.allData) {
        // Compares with the last type only, so the pages of one item must stand together. Item
        // codes 5, 5, 8 on three pages give two types, starting on pages 1 and 3.
        if (page.empty() || (!types.empty() && types.back().code == page.front().itemCode)) continue;
        const PointRecord& first = page.front();
        types.push_back({first.itemCode, first.itemName, first.lvLimit, first.page});
    }
    return types;
}

std::optional<PointRecord> findPoint(Int typeIndex) {
    const std::vector<ResourceType> types = getTypeInfo();
    if (typeIndex < 1 || typeIndex > std::ssize(types)) return std::nullopt;
    const auto rank = [](const PointRecord& point) {
        // The smallest tuple wins: highest grade first, then the weakest holder, then the lowest
        // id. A held point of grade 4 therefore beats a free one of grade 3.
        return std::tuple(-point.grade, point.force.value_or(0), point.id);
    };
    std::optional<PointRecord> best;
    for (const auto& page : ResourcePointData.allData) {
        for (const PointRecord& point : page) {
            if (point.itemCode != types[typeIndex - 1].code || !isEasyToTake(point)) continue;
            if (!best || rank(point) < rank(*best)) best = point;
        }
    }
    return best;
}

bool checkHint() {
    if (!Unlock::isResourcePoint()) return false;
    const auto& holdings = ResourcePointData.selfData;
    const auto hasEnded = [](const auto& holding) { return holding.second.rewards.has_value(); };
    // Lit when a reward waits or a place is free: two holdings with three tabs open light it.
    return std::ranges::any_of(holdings, hasEnded) || std::ssize(holdings) < std::ranges::count(getPointNums(), true);
}

} // namespace sortie::ResourcePointController
