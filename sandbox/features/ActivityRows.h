#pragma once

#include "sandbox/features/Activities.h"

/// What the files of the activity calendar are written with. Goods are texts: "code,type,count;...".
namespace sortie::sandbox::calendar {

inline constexpr Season weekly{7};
inline constexpr Season fortnightly{14};
inline constexpr Int topVipLevel = 15;

/// A tab of the activity hub, as the calendar's rows describe it.
struct Tab {
    Int classification;
    std::string_view clientClass;
    std::string_view picture; ///< Names both its icon and its title picture.
    std::string_view name;
    std::string_view alias = {};
    std::string_view des = {};
    std::string_view btnDes = {};
    std::string_view skipId = {};
};

/// A goal of a goal list: the event that counts towards it, how many, and what it gives.
struct Goal {
    std::string_view event;
    Int target;
    std::string description;
    std::string_view skipId;
    std::string rewards;
};

/// A show record. Tabs stand in the order of their activities' ids.
Value show(const Tab& tab);
/// A record {code, type, num}, and a list of them.
Value item(std::string_view goods);
Value items(std::string_view goods);
/// The fields `code1`, `type1`, `num1` to `num4`.
Value slots(std::string_view goods);
/// The three fields `<prefix>Code`, `<prefix>Type` and `<prefix>Num`.
Value prefixed(const std::string& prefix, std::string_view goods);
/// A map with a 0 under each key of the rows.
Value zeroes(const Value& rows);
/// A "SimpleGoalAct".
Activity goalList(Int id, Season season, const Tab& tab, const std::vector<Goal>& goals);
/// Adds a row to the detail of an exchange shop.
void addExchange(Value& rows, Int storeType, Int buyWay, std::string_view goods, Int price, Int dailyLimit);

std::vector<Activity> routineActivities();
std::vector<Activity> limitedActivities();
/// The rankings and the festival.
std::vector<Activity> seasonalActivities();

} // namespace sortie::sandbox::calendar
