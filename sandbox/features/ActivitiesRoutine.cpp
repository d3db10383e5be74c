/*
 * Builds ten activity records as plain data, one call per record, and hands them out in a single
 * vector. Each builder writes its rewards as goods texts, has the helpers of ActivityRows turn
 * them into detail rows, and adds the starting state that a player gets for that activity. Nothing
 * is granted or counted here. The ids matter beyond identity: activityCalendar copies them into
 * the show records as the sort key, so a new id also decides where the tab stands.
 */
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/features/ActivityRows.h"

#include <fmt/core.h>

// The activities that are always there.
namespace sortie::sandbox::calendar {
namespace {

constexpr Int routine = ActivityState::ACTIVITY_ROUTINE;
constexpr Int signInId = 100;
constexpr Int signInCycleDays = 30;
// Written as vipLv on the days that carry no VIP bonus. It cannot be 0, because vipWelfare shows
// that 0 is a real VIP level.
constexpr Int noVipBonus = -1;

// Shared by three builders. signIn and loginGifts wrap around with a modulo, but onlineRewards
// indexes it directly with six waits, so it must keep at least six entries.
constexpr const char* weekOfGifts[] = {"100002,1,50000", "120004,12,10", "100001,1,50", "120007,12,60",
                                       "170016,17,2",    "120014,12,50", "120041,12,1"};

Activity signIn() {
    Value days = Value::map();
    for (Int day = 1; day <= signInCycleDays; ++day) {
        // The gifts repeat every seven days: day 1 and day 8 both take entry 0, and day 30 takes
        // entry 1. Every third day names a VIP level, rising by one each time: day 3 gives 1, day
        // 6 gives 2 and day 30 gives 10.
        days.push({{"signDays", day},
                   {"reward", item(weekOfGifts[(day - 1) % std::size(weekOfGifts)])},
                   {"vipLv", day % 3 == 0 ? day / 3 : noVipBonus}});
    }
    return {.id = signInId,
            .serverClass = "SignAct",
            .show = show({routine, "ActSign", "sign", "Roll Call"}),
            .detail = days,
            .firstState = {{"signDays", 0}, {"lastSignTime", 0}}};
}

// The totals are a child of the sign-in activity and have no show record, so they get no tab and
// no sort key of their own.
Activity signInTotals() {
    Value tiers = Value::map();
    for (const Int days : {3, 7, 14, 21, 30}) {
        // The first two amounts grow with the tier: 3 days give 60 and 3, 30 days give 600 and 30.
        // The third stays at 2.
        tiers.push({{"totalDays", days},
                    {"rewards", items(fmt::format("100001,1,{};120005,12,{};170105,17,2", 20 * days, days))}});
    }
    return {.id = signInId + 1,
            .parentId = signInId,
            .serverClass = "TotalSignReward",
            .detail = tiers,
            .firstState = {{"rewardGot", Value::map()}}};
}

Activity onlineRewards() {
    Value rows = Value::map();
    Int minutesOnline = 0;
    for (const Int wait : {1, 4, 10, 15, 30, 60}) {
        // delayTime is the wait since the previous reward and onTime the running total, so the
        // waits 1, 4, 10, 15, 30, 60 become 1, 5, 15, 30, 60, 120.
        minutesOnline += wait;
        rows.push(prefixed("reward", weekOfGifts[rows.size()]).merge({{"delayTime", wait}, {"onTime", minutesOnline}}));
    }
    return {.id = 110,
            .serverClass = "OnlineAct",
            .show = show({routine, "OnlineReward", "online", "On Duty"}),
            .detail = rows,
            .dailyState = {{"getOnlineRewardTimes", 0}}};
}

Activity freeOil() {
    Value rows;
    // The row is keyed by the attribute code that it also holds as its id, unlike the lists here
    // that are filled with push.
    rows.set(ATTR_CODE::OIL, {{"id", ATTR_CODE::OIL}, {"type", TOOL_TYPE::ATTR}, {"num", 50}, {"overtimeCost", 20}});
    return {.id = 120,
            .serverClass = "OilAct",
            .show = show({routine, "ActOil", "oil", "Free Oil", "ActOil"}),
            .detail = rows,
            .dailyState = {{"sendOilFirstTime", 0}, {"sendOilSecondTime", 0}}};
}

Activity levelGifts() {
    Value rows;
    for (const Int level : {5, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 150}) {
        // Levels 5 and 10 get the first prize, 15 to 30 the second, and 40 and above the third.
        const char* prize = level < 15 ? "120004,12,10" : level < 40 ? "170220,17,1" : "170216,17,1";
        // Exactly four goods, which is as many as slots reads. A fifth would be dropped without
        // notice. Level 20 gives 200, 100000, the prize and 80.
        const auto gifts =
            fmt::format("100001,1,{};100002,1,{};{};120007,12,{}", 10 * level, 5000 * level, prize, 4 * level);
        rows.set(level, slots(gifts).set("level", level));
    }
    return {.id = 130,
            .serverClass = "RewardAct",
            .show = show({routine, "ActLvGift", "level", "Level Gifts", "LevelReward"}),
            .detail = rows,
            .firstState = {{"rewardGot", Value::map()}}};
}

Activity loginGifts(Int id, const Tab& tab, Int days, std::string_view lastPrize) {
    Value rows = Value::map();
    for (Int day = 1; day <= days; ++day) {
        // The last day swaps the weekly gift for the closing prize. The shift by 2 starts day 1 at
        // entry 3, so these gifts do not run in step with those of signIn.
        const std::string_view prize = day == days ? lastPrize : weekOfGifts[(day + 2) % std::size(weekOfGifts)];
        const auto gifts = fmt::format("{};120003,12,{};170015,17,1", prize, 10 + 5 * day);
        rows.push(slots(gifts).merge({{"day", day}, {"vip", ""}}));
    }
    return {.id = id,
            .serverClass = "LoginAct",
            .show = show(tab),
            .detail = rows,
            .firstState = {{"loginDays", 0}, {"rewardGot", Value::map()}}};
}

Activity growthFund() {
    Value rows = Value::map();
    const auto add = [&rows](Int type, Int condition, std::string_view rewards) {
        // The id is taken from the size before the push, so the rows count from 1 in the order of
        // the calls. A row inserted in the middle renumbers those after it.
        rows.push({{"id", rows.size() + 1}, {"type", type}, {"condition", condition}, {"rewards", items(rewards)}});
    };
    // Level 10 gives 450 and level 80 gives 800.
    for (const Int level : {10, 20, 30, 40, 50, 60, 70, 80}) add(1, level, fmt::format("100001,1,{}", 400 + 5 * level));
    add(2, 50, "100002,1,200000");
    add(2, 100, "170016,17,4");
    add(2, 200, "120041,12,2");
    add(2, 500, "170220,17,1");
    add(2, 1000, "170216,17,1");
    return {.id = 160,
            .serverClass = "FundAct",
            .show = show({routine, "Fund", "fund", "Growth Fund", "Fund"}),
            .detail = rows,
            .firstState = {{"isBoughtFund", 0}, {"fundGotState", Value::map()}, {"fundReward", Value::map()}}};
}

Activity vipWelfare() {
    const auto offer = [](Int id, Int cost, std::string_view rewards) {
        return Value{{"id", id}, {"cost", cost}, {"rewards", items(rewards)}};
    };
    Value rows;
    for (Int vip = 0; vip <= topVipLevel; ++vip) {
        // Counting from 1 keeps level 0 from getting empty gifts and a free second offer: its
        // second offer costs 30, that of level 15 costs 480.
        const Int size = vip + 1;
        // Each level has a free offer and a paid one, with ids 10 * vip + 1 and + 2. Level 15 ends
        // at 152, well below the 1001 and 1002 used further down.
        rows.set(std::to_string(vip),
                 {{"1", offer(10 * vip + 1, 0, fmt::format("100002,1,{};120003,12,{}", 10000 * size, 5 * size))},
                  {"2", offer(10 * vip + 2, 30 * size,
                              fmt::format("120007,12,{0};120013,12,{0};120014,12,{0}", 20 * size))}});
    }
    // The key -1 lies outside the VIP levels and holds offers that are bound to a minimum level
    // instead of one exact level.
    rows.set("-1", {{"1", offer(1001, 400, "170216,17,1;100002,1,200000").set("minVipLv", 6)},
                    {"2", offer(1002, 1200, "170221,17,1;11118401,11,5").set("minVipLv", 10)}});
    return {.id = 170,
            .serverClass = "VipWelfareAct",
            .season = {1},
            .show = show({routine, "ActVipWelfare", "vip", "VIP Welfare"}),
            .detail = rows};
}

Activity vipDiscounts() {
    constexpr std::pair<const char*, Int> offers[] = {
        {"120041,12,1", 300}, {"120007,12,200", 400}, {"120015,12,400", 500}, {"170220,17,1", 800}};
    Value rows = Value::map();
    for (const auto& [goods, price] : offers) {
        Value prices = Value::map();
        // The VIP table gives the tenths of the price that are still paid.
        for (const Row vip : SQL::getVip())
            prices.set(std::to_string(vip.id()), static_cast<Int>(price * vip["discountPrice"].toDouble() / 10));
        rows.push({{"goods", items(goods)}, {"price", price}, {"discountPrice", prices}, {"limitTimes", 3}});
    }
    return {.id = 180,
            .serverClass = "VipDiscountAct",
            .season = weekly,
            .show = show({routine, "ActVIPDiscount", "vipsale", "VIP Sale"}),
            .detail = rows};
}

} // namespace

std::vector<Activity> routineActivities() {
    return {signIn(),
            signInTotals(),
            onlineRewards(),
            freeOil(),
            levelGifts(),
            loginGifts(140, {routine, "NewPlayerReward", "recruit", "Recruit Gifts", "OpenServer"}, 7, "170211,17,1"),
            loginGifts(150, {routine, "HalfMonthReward", "fortnight", "15-Day Gifts", "HalfMonth"}, 15, "170212,17,1"),
            growthFund(),
            vipWelfare(),
            vipDiscounts()};
}

} // namespace sortie::sandbox::calendar
