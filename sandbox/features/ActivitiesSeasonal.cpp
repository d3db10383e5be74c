/*
 * Builds the activities that run in a seven-day round: three rankings and the pages of a festival.
 * The festival builders each return one record and share festivalShow for the look of their page,
 * except sponsors, which goes through goalList. A ranking needs several linked records, so
 * addRanking appends to the caller's vector instead of returning one. The order of the finished
 * vector does not decide the order of the tabs, since activityCalendar sets their sort key from
 * the ids.
 */
#include "app/data/Codes.h"
#include "sandbox/features/ActivityRows.h"
#include "sandbox/features/Events.h"

#include <fmt/core.h>

// The weekly rankings and the festival.
namespace sortie::sandbox::calendar {
namespace {

constexpr Int rank = ActivityState::ACTIVITY_RANK;
constexpr Int festival = ActivityState::ACTIVITY_FESTIVAL;
constexpr Int festivalBuyWay = 13;
constexpr Int byLevel = 7;
constexpr Int byPower = 10;
constexpr Int byPlane = 11;
// Both seasons use the same seven-day round. The contest takes days 1 to 5 and the prizes days 6
// to 7, so the two do not overlap and leave no day unused. Change them together.
constexpr Season contestDays{7, 1, 5};
constexpr Season prizeDays{7, 6, 7};

/// A ranking is three nodes: the tab, and under it the contest and the days on which its prizes are claimed.
void addRanking(std::vector<Activity>& activities, Int id, Int rankType, const Tab& tab) {
    Value rows = Value::map();
    const auto add = [&](Int low, Int top, std::string_view rewards) {
        rows.push(
            {{"id", rows.size() + 1}, {"subtype", rankType}, {"low", low}, {"top", top}, {"rewards", items(rewards)}});
    };
    // low and top are both inclusive, and the ranges must follow each other without gap or
    // overlap: 1, 2, 3, 4 to 10, 11 to 50. A place below 50 matches no row.
    add(1, 1, "170230,17,1;100001,1,2000;100002,1,900000");
    // The first three places wear medals, so each is a row of its own.
    add(2, 2, "170221,17,1;100001,1,1000;100002,1,600000");
    add(3, 3, "170221,17,1;100001,1,800;100002,1,450000");
    add(4, 10, "170220,17,1;100001,1,500;100002,1,300000");
    add(11, 50, "120041,12,1;100001,1,200;100002,1,100000");
    activities.push_back({.id = id, .serverClass = "ActContainer", .season = weekly, .show = show(tab)});
    // rankType stands in every row and again in the first state, so the player's state tells which
    // ranking it belongs to.
    activities.push_back({.id = id + 1,
                          .parentId = id,
                          .serverClass = "RankAct",
                          .season = contestDays,
                          .detail = rows,
                          .firstState = {{"subtype", rankType}, {"rewardGot", 0}}});
    activities.push_back({.id = id + 2, .parentId = id, .serverClass = "RewardGet", .season = prizeDays});
}

/// A festival tab, with the layout and the background picture that its page is drawn with.
Value festivalShow(const Tab& tab, std::string_view layout) {
    // The background follows the tab's picture name: airshow gives act_airshow_bg.
    Value look{{"imgBg", fmt::format("act_{}_bg", tab.picture)}};
    // An empty layout leaves the key out altogether instead of sending an empty text.
    if (!layout.empty()) look.set("layout", layout);
    return show(tab).merge(look);
}

// Used for both the opening gift and the daily gifts, which differ only in their rows and looks.
// The claimed gifts are kept in rewardGot.
Activity festivalGifts(Int id, const Tab& tab, std::string_view layout, const Value& rows) {
    return {.id = id,
            .serverClass = "RewardAct",
            .season = weekly,
            .show = festivalShow(tab, layout),
            .detail = rows,
            .firstState = {{"rewardGot", Value::map()}}};
}

Activity openingGift() {
    return festivalGifts(
        500, {festival, "ActFestival", "airshow", "Air Show", "", "A gift for every visitor to the air show."},
        "Act_Festival", {{"1", {{"imgBox", "170111"}, {"gifts", items("100019,1,100;100001,1,100;170016,17,2")}}}});
}

Activity dailyGifts() {
    Value rows = Value::map();
    // One row for each day of the round. The first two amounts grow by day: day 1 gives 30 and
    // 20000, day 7 gives 90 and 140000.
    for (Int day = 1; day <= weekly.roundDays; ++day)
        rows.push({{"gifts", items(fmt::format("100019,1,{};100002,1,{};170015,17,1", 20 + 10 * day, 20000 * day))}});
    return festivalGifts(
        510,
        {festival, "ActFestivalRewardWithDay", "flypast", "Daily Flypast", "", "A new gift on each day of the show."},
        {}, rows);
}

Activity souvenirs() {
    Value rows;
    // The order of these calls fixes the code of each good, from 1 to 5. A good added at the end
    // leaves the existing codes as they are.
    addExchange(rows, STORE_TYPE::JRDH, festivalBuyWay, "170016,17,1", 15, 10);
    addExchange(rows, STORE_TYPE::JRDH, festivalBuyWay, "120007,12,50", 30, 10);
    addExchange(rows, STORE_TYPE::JRDH, festivalBuyWay, "120015,12,100", 50, 5);
    addExchange(rows, STORE_TYPE::JRDH, festivalBuyWay, "120041,12,1", 120, 2);
    addExchange(rows, STORE_TYPE::JRDH, festivalBuyWay, "170216,17,1", 400, 1);
    // zeroes reads the keys of the finished rows, so all goods must be added before this point or
    // they would have no counter in exchangeTimes.
    return {.id = 520,
            .serverClass = "ExchangeAct",
            .season = weekly,
            .show = festivalShow(
                {festival, "ActFestivalExchange", "souvenirs", "Souvenirs", "", "Spend your festival coins here."},
                "Act_FestivalExchange"),
            .detail = rows,
            .dailyState = {{"exchangeTimes", zeroes(rows)}}};
}

Activity coinDrops() {
    // This record has neither rows nor state: the 5 coins appear here only as text. The doubled
    // backslash puts a backslash and an n into that text, not a line break.
    return {.id = 530,
            .serverClass = "SimpleDropAct",
            .season = weekly,
            .show = festivalShow({festival, "ActFestivalOther", "coins", "Coin Hunt", "FestivalDrop",
                                  "While the show lasts, every campaign win also brings 5 festival coins.\\nSpend "
                                  "them in the souvenir shop before the show ends."},
                                 "Act_FestivalOther")};
}

Activity sponsors() {
    std::vector<Goal> goals;
    for (const Int amount : {6, 60, 198}) {
        // The rewards scale with the amount: 6 gives 30 and 30000, 198 gives 990 and 990000. Goal
        // owns its description and rewards as strings because they are formatted here, while the
        // event and skipId are only views and must outlive the list.
        goals.push_back({Event::recharge, amount, fmt::format("Recharge a total of {}", amount), "309",
                         fmt::format("100019,1,{};100002,1,{}", 5 * amount, 5000 * amount)});
    }
    return goalList(540, weekly, {festival, "ActCharge", "sponsors", "Sponsors", "FestivalCharge"}, goals);
}

} // namespace

std::vector<Activity> seasonalActivities() {
    // The rankings are appended after the festival although their ids are lower.
    std::vector<Activity> activities{openingGift(), dailyGifts(), souvenirs(), coinDrops(), sponsors()};
    addRanking(activities, 400, byLevel, {rank, "ActServerRank", "levelrace", "Level Race"});
    addRanking(activities, 410, byPower, {rank, "ActServerRank", "powerrace", "Power Race"});
    addRanking(activities, 420, byPlane, {rank, "ActServerRank", "acerace", "Ace Race"});
    return activities;
}

} // namespace sortie::sandbox::calendar
