/*
 * Gathers the activity groups into one calendar and supplies the helpers that turn goods texts and
 * tabs into the records the groups are made of. The calendar is built on the first call and then
 * shared by reference, so whatever the builders read, such as the VIP table, is read at that
 * moment and not again. The row helpers hold no state. Several of them number rows by the current
 * size, which works only while rows are added and none removed.
 */
#include "sandbox/features/ActivityRows.h"

#include "app/data/Goods.h"
#include "engine/core/Codec.h"

namespace sortie::sandbox {

const std::vector<Activity>& activityCalendar() {
    static const std::vector<Activity> all = [] {
        std::vector<Activity> activities;
        for (const auto& group :
             {calendar::routineActivities(), calendar::limitedActivities(), calendar::seasonalActivities()})
            activities.insert(activities.end(), group.begin(), group.end());
        for (Activity& activity : activities) {
            // Child nodes without a tab have no show record and must be skipped here, or they
            // would gain one that holds nothing but a sort key.
            if (activity.show) activity.show.set("sort", activity.id);
        }
        return activities;
    }();
    return all;
}

namespace calendar {

Value show(const Tab& tab) {
    // One name serves as icon and title picture: sign gives act_sign.
    const std::string picture = "act_" + std::string(tab.picture);
    return {{"classification", tab.classification},
            {"clientClass", tab.clientClass},
            {"icon", picture},
            {"titlePic", picture},
            {"name", Codec::urlEncode(tab.name)},
            {"alias", tab.alias},
            {"des", Codec::urlEncode(tab.des)},
            {"description", tab.des},
            {"btnDes", Codec::urlEncode(tab.btnDes)},
            {"skipId", tab.skipId}};
}

Value item(std::string_view goods) {
    return Goods::from(goods).toValue();
}

Value items(std::string_view goods) {
    return Goods::toList(Goods::parseList(goods));
}

Value slots(std::string_view goods) {
    const Value list = items(goods);
    Value fields;
    // The list is read from 1, not 0. All twelve fields are written even when the text names fewer
    // goods, as loginGifts does with three.
    for (const Int slot : {1, 2, 3, 4}) {
        for (const std::string field : {"code", "type", "num"})
            fields.set(field + std::to_string(slot), list[slot][field].toInt());
    }
    return fields;
}

Value prefixed(const std::string& prefix, std::string_view goods) {
    const Goods entry = Goods::from(goods);
    return {{prefix + "Code", entry.code}, {prefix + "Type", entry.type}, {prefix + "Num", entry.num}};
}

Value zeroes(const Value& rows) {
    Value counts = Value::map();
    for (const auto& [key, row] : rows.entries()) counts.set(key.toText(), 0);
    return counts;
}

// The target goes out as both condition and cost, and the rewards as both rewards and gifts, so a
// change to one name must be made to its twin. The counters in checkData are made from the
// finished rows, one for each goal.
Activity goalList(Int id, Season season, const Tab& tab, const std::vector<Goal>& goals) {
    Value rows = Value::map();
    for (const Goal& goal : goals) {
        const std::string description = Codec::urlEncode(goal.description);
        // The goal page and the recharge page read the same things under different names.
        rows.push({{"serial", rows.size() + 1},
                   {"type", 1},
                   {"event", goal.event},
                   {"condition", goal.target},
                   {"cost", goal.target},
                   {"des", description},
                   {"des2", description},
                   {"rewards", items(goal.rewards)},
                   {"gifts", items(goal.rewards)},
                   {"skipId", goal.skipId}});
    }
    return {.id = id,
            .serverClass = "SimpleGoalAct",
            .season = season,
            .show = show(tab),
            .detail = rows,
            .firstState = {{"checkData", zeroes(rows)}}};
}

void addExchange(Value& rows, Int storeType, Int buyWay, std::string_view goods, Int price, Int dailyLimit) {
    const Goods sold = Goods::from(goods);
    // The code is also the key, so rows must start empty and keep every entry. After a removal the
    // next code could repeat an existing one and overwrite it.
    const Int code = std::ssize(rows) + 1;
    // limitPerDay has one entry for each VIP level from 0 to 15, all with the same limit: a limit
    // of 10 becomes sixteen tens. window is 1 only where more than one can be bought in a day.
    rows.set(std::to_string(code), {{"code", code},
                                    {"storeType", storeType},
                                    {"buyWay", buyWay},
                                    {"goodCode", sold.code},
                                    {"goodType", sold.type},
                                    {"buyNum", sold.num},
                                    {"priceType", 1},
                                    {"price", price},
                                    {"window", dailyLimit > 1 ? 1 : 0},
                                    {"limitPerDay", Value::listOf(std::vector<Int>(topVipLevel + 1, dailyLimit))}});
}

} // namespace calendar
} // namespace sortie::sandbox
