/*
 * Shows a handbook whose entries are sorted under tabs by type and, within a type, by subtype.
 * onEnter loads the whole table into wildrageData once and draws it; after that a tab tap goes
 * through select, which changes the current pair and draws again. Line-ups fill one list and
 * everything else fills the other, where a button starts a demonstration or leads to another part
 * of the game. The tabs are matched to types and subtypes by their position, so the order of the
 * layout's children matters.
 */
#include "app/battle/BattleManager.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int lineupType = 1, tacticType = 2;

/// The handbook: recommended line-ups, demonstrations of tactics, and ways to grow stronger.
class Wildrage final : public Screen {
    void onEnter() override {
        for (const Row row : SQL::getWildRage())
            wildrageData[row["type"].toInt()][row["subtype"].toInt()].push_back(row);
        for (auto& [type, groups] : wildrageData)
            for (auto& [subtype, rows] : groups)
                std::ranges::stable_sort(rows, {}, [](Row row) { return row["index"].toInt(); });
        refresh();
    }

    void select(Int type, Int subtype) {
        curType = type;
        curSubtype = subtype;
        refresh();
        // Another tab's entries are read from their first.
        get<RecyclingView>(curType == lineupType ? "lsv_plane" : "lsv_func").scrollToStart();
    }

    void refreshUI() override {
        showTabs();
        const Rows& curData = wildrageData[curType][curSubtype];
        const bool isLineup = curType == lineupType;
        widget("lsv_plane").setVisible(isLineup);
        widget("lsv_func").setVisible(!isLineup);
        fillList(isLineup ? "lsv_plane" : "lsv_func", curData, [=, this](Widget& cell, const Row& row) {
            cell.label("lbl_title").setText(row["indexName"].toText());
            cell.label("lbl_des").setText(row["indexDes"].toText());
            isLineup ? showLineup(cell, row) : showAdvice(cell, row);
        });
    }

    void showTabs() {
        Int type = 0, subtype = 0;
        for (Widget* tab : widget("lsv_left").childWidgets()) {
            tab->setVisible(wildrageData.contains(++type));
            // The check comes before the indexing below, because operator[] on a map would add an
            // empty group for a type that has no rows. The third child of the list stands for type
            // 3, and so on.
            if (!wildrageData.contains(type)) continue;
            // A type takes its icon and name from the first entry of its lowest subtype. A tap on
            // it opens subtype 1.
            const Row first = wildrageData[type].begin()->second.front();
            tab->image("img_icon").setPicture(first["topIcon"].toText());
            showTab(*tab, first["typeName"], type, 1, type == curType);
        }
        for (Widget* tab : widget("lsv_top").childWidgets()) {
            // Here find looks a subtype up without adding it, so a tab with no group is hidden and
            // the map stays as it was loaded.
            const auto group = wildrageData[curType].find(++subtype);
            tab->setVisible(group != wildrageData[curType].end());
            if (group != wildrageData[curType].end())
                showTab(*tab, group->second.front()["subtypeName"], curType, subtype, subtype == curSubtype);
        }
    }

    void showTab(Widget& tab, const Value& title, Int type, Int subtype, bool isCurrent) {
        tab.label("lbl_tab")
            .setText(title.toText())
            .setTextColor(isCurrent ? Colors::btn_highlight : Colors::btn_normal);
        // The tab on show takes no taps, so it cannot be selected again and sent back to its first
        // entry.
        tab.setEnabled(!isCurrent);
        onTap(tab, [=, this] { select(type, subtype); });
    }

    static void showLineup(Widget& cell, Row row) {
        std::vector<Goods> planes;
        // A list such as "11;12;13" becomes three goods of the plane type.
        for (const std::string& code : Strings::split(row["planeList"].toText(), ";"))
            planes.push_back({Value(code).toInt(), TOOL_TYPE::PLANE});
        showRewards(cell.widget("row_planes"), planes, 100);
    }

    void showAdvice(Widget& cell, Row row) {
        const bool isDemo = curType == tacticType, hasTarget = row["funcId"].toInt() != 0;
        // A funcId of 0 means there is nowhere to go, and the button is then hidden unless this is
        // a demonstration. If initSkipFunc finds no target, an empty GoTo stands in.
        const GoTo target = hasTarget ? TaskCodeHelp::initSkipFunc(row["funcId"]).value_or(GoTo{}) : GoTo{};
        cell.image("img_icon").setPicture(row["picture"].toText());
        Button& go = cell.button("btn_go");
        go.setText(L(isDemo ? 111155 : 1407));
        // A target that cannot be reached yet only dims the button. It still takes the tap, and
        // target.skipFunc decides what happens.
        go.setBright(isDemo || target.skipState);
        go.setVisible(isDemo || hasTarget);
        // The row and the target are copied into the handler, which runs long after this call has
        // ended.
        onTap(go, Sound::windowOpen, [=] {
            if (isDemo)
                BattleManager.enterTacticShow(row["index"].toInt());
            else if (target.skipFunc)
                target.skipFunc();
        });
    }

    /// By type, then by subtype.
    std::map<Int, std::map<Int, Rows>> wildrageData;
    Int curType = lineupType, curSubtype = 1;
};

const ScreenEntry<Wildrage> entry{
    "Wildrage",
    {.layout = "Wildrage", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
