/*
 * Shows two recharge tiers as two columns of days, with a popup for the contents of a day's gift.
 * onEnter builds _groups once and must do so before its refresh, because refreshData merely
 * updates the open day and the count of done days in the groups it finds. refreshUI turns the
 * groups into (group, day) cells, and drawDay reads the day's state again from the activity data
 * to choose the controls. A tap on the item hands the gift to ActSerialChargeReward as a
 * parameter.
 */
#include "app/data/TaskState.h"
#include "app/db/SQL.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr int groupCount = 2;

/// One tier of the serial recharge: its days' gifts, and how far the player is.
struct Group {
    // The key of the detail row; as text it is also the key into curDays, checkData and
    // rewardData.
    Int number = 0;
    std::string icon;
    // Looked up by day, counted from 1.
    Value gifts;
    Int openDay = 0;
    Int doneDays = 0;
};

/// Two tiers of daily recharge goals side by side: each day done opens that day's gift.
class ActSerialCharge final : public ActivityPage {
    void noticeRegister() override {
        refreshOn({Notice::RECHARGE_SUCCESS});
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            if (_node && changed.has(*_node)) refresh();
        });
    }

    void onEnter() override {
        _node = getCurSerialGoalAct(showId());
        // The map puts the rows in numeric order, so tier 9 comes before tier 10, and the lowest
        // number becomes the left column.
        std::map<Int, Value> rows;
        for (const auto& [key, row] : getActDetail(_node).entries()) rows.emplace(key.toInt(), row);
        for (const auto& [number, row] : rows) {
            const char* icon = _groups.empty() ? "item/170110.png" : "item/170111.png";
            _groups.push_back({.number = number, .icon = icon, .gifts = row["gifts"]});
        }
        // This can only shrink the list; a lone group stays alone, and the loops below allow for
        // fewer than two.
        if (_groups.size() > groupCount) _groups.resize(groupCount);
        refresh();
        showTitle();
        showCountdown("lbl_beginTime", showId());
    }

    void refreshData() override {
        const Value& state = getActData(_node);
        for (Group& group : _groups) {
            const std::string key = std::to_string(group.number);
            group.openDay = state["curDays"][key].toInt();
            // A day counts as done once its goal was met: a day that was let pass stays out of the count.
            const auto met = [](Int s) { return s == TaskState::claimable || s == TaskState::claimed; };
            // The open day's state is in checkData, that of earlier days in rewardData, so the
            // loop stops short of openDay and does not count it twice. With day 4 open and
            // claimable, days 1 and 3 claimed and day 2 missed, the result is 1 + 2 = 3.
            group.doneDays = met(state["checkData"][key].toInt()) ? 1 : 0;
            for (Int day = 1; day < group.openDay; ++day)
                if (met(state["rewardData"][key][std::to_string(day)].toInt())) ++group.doneDays;
        }
    }

    void refreshUI() override {
        // Runs over the columns and not the groups, so the label of a missing group reads 0.
        for (int index = 0; index < groupCount; ++index) {
            const Int done = index < std::ssize(_groups) ? _groups[index].doneDays : 0;
            label(fmt::format("lbl_day{}", index + 1)).setText(std::max<Int>(done, 0));
        }
        // With two columns each line is one day: the first group on the left, the second on the right.
        std::vector<std::pair<int, Int>> cells;
        const Int days = _groups.empty() ? 0 : std::ssize(_groups.front().gifts);
        // Two groups of two days give (0,1), (1,1), (0,2), (1,2), which a list of two columns
        // shows as one line for each day.
        for (Int day = 1; day <= days; ++day)
            for (int group = 0; group < std::ssize(_groups); ++group)
                if (day <= std::ssize(_groups[group].gifts)) cells.emplace_back(group, day);
        fillList("lsv_list", cells,
                 [this](Widget& cell, const std::pair<int, Int>& place) { drawDay(cell, place.first, place.second); });
    }

    void drawDay(Widget& cell, int groupIndex, Int day) {
        const Group& group = _groups[groupIndex];
        const std::string key = std::to_string(group.number);
        const Value& state = getActData(_node);
        Int s = state["rewardData"][key][std::to_string(day)].toInt();
        const bool settled = s == TaskState::claimable || s == TaskState::claimed;
        // A settled entry in rewardData wins; failing that, the open day takes its state from
        // checkData. So a goal met today shows the claim button even while rewardData still has 0
        // for it.
        if (day == group.openDay && !settled) s = state["checkData"][key].toInt();
        const bool ready = s == TaskState::claimable, done = s == TaskState::claimed;
        // A day before the open one whose goal was not met shows none of these marks or buttons.
        cell.widget("img_notGet").setVisible(day > group.openDay && s == 0);
        cell.button("btn_go").setVisible(day == group.openDay && !ready && !done);
        cell.widget("img_got").setVisible(done);
        cell.button("btn_get").setVisible(ready);
        cell.widget("pnl_shine").setVisible(ready);
        cell.button("img_item").setPictures(group.icon);
        cell.label("lbl_time").setText(L(3002, {day}));

        const Value gift = group.gifts[day];
        onTap(cell.button("btn_go"), Sound::baseButton, [this] { open("Recharge"); });
        onTap(cell.button("img_item"), "propGet", [this, gift] {
            openPopup("ActSerialChargeReward", {.param = {{"gift", gift}}});
        });
        // Number and day are copied, because group refers into _groups.
        onTap(cell.button("btn_get"), "propGet", [this, number = group.number, day] { claim(number, day); });
    }

    void claim(Int group, Int day) {
        send("Activity_SerialGoalActGetReward", {{"group", group}, {"day", day}, {"actId", _node}},
             [this](const Value& reply) {
                 SpecialEffects::showItemGot(reply["addItems"]);
                 refresh();
             });
    }

    ActId _node;
    std::vector<Group> _groups;
};

/// What a day's gift of the serial recharge holds.
class ActSerialChargeReward final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void onEnter() override {
        // The gift comes from drawDay; its code finds the gift bag, whose fixedDrops are the goods
        // listed here.
        const Row gift = SQL::getGiftBag(_param["gift"]["code"]);
        for (const Goods& goods : Goods::parseList(gift["fixedDrops"]))
            BagController::createItemCellByCode(widget("pnl_gifts"), goods, {.newCell = true});
    }
};

const ScreenEntry<ActSerialCharge> page{"ActSerialCharge", {.layout = "Act_charge1"}};
const ScreenEntry<ActSerialChargeReward> preview{"ActSerialChargeReward", {.layout = "Act_chargecell", .popup = true}};

} // namespace
} // namespace sortie
