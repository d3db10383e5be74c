/*
 * Shows one ranking at a time in one of two lists, for players or for guilds, above a strip with
 * the player's own standing. A tap on a tab marks it and sends a request, and the reply that still
 * matches the last tap makes its ranking the shown one and refreshes. Drawing goes by `_shownTab`
 * and `_list`, while `_tab` is only the mark on the tabs. The two differ while a request is under
 * way, and a failure brings the mark back to the rows on show.
 */
#include "app/controller/ChartsController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/PlayerCell.h"

namespace sortie {
namespace {

constexpr Int placesWithMedal = 3;

// Cells are reused for other rows, so both looks are set each time: places 1 to 3 show a medal,
// place 4 its number.
void showPlace(Widget& cell, Int place) {
    const bool hasMedal = place >= 1 && place <= placesWithMedal;
    cell.image("img_rank").setVisible(hasMedal);
    if (hasMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
    cell.label("lbl_rank").setText(place).setVisible(!hasMedal);
}

// Empty when no icon has that picture, and then `showGuild` hides the badge.
std::string badgeOf(const std::string& picture) {
    const Row icon = SQL::getGuildIconByPicture(picture);
    return icon ? icon["path"].toText() + "/" + icon["picture"].toText() + ".png" : std::string();
}

/// The server's four rankings, with the player's own place under each. It opens on the power ranking, fetched already.
class Charts final : public Screen {
    void controlRegister() override {
        const char* tabs[] = {"btn_tab1", "btn_tab2", "btn_tab3", "btn_tab4"};
        for (int index = 0; index < 4; ++index) {
            // The tabs count from 1 in the order of the buttons, while `markTab` takes an index
            // from 0.
            const auto tab = static_cast<ChartsTab>(index + 1);
            onTap(tabs[index], Sound::tabSwitch, [this, tab] { chooseTab(tab); });
        }
        get<RecyclingView>("list_players").onCellTouched([this](Widget&, int row) { touchPlayer(row); });
    }

    void refreshData() override { _list = ChartsController::getShownList(); }

    void refreshUI() override {
        markTab({"btn_tab1", "btn_tab2", "btn_tab3", "btn_tab4"}, static_cast<int>(_tab) - 1);
        showHeader();
        // From here on the shown ranking counts, not the marked tab, which can run ahead of the
        // rows.
        const bool isGuilds = _shownTab == ChartsTab::guilds;
        widget("list_players").setVisible(!isGuilds);
        widget("list_guilds").setVisible(isGuilds);
        if (isGuilds)
            fillList("list_guilds", _list.guildList,
                     [](Widget& cell, const GuildBrief& guild, int index) { showGuild(cell, guild, index + 1); });
        else
            fillList("list_players", _list.rankList,
                     [this](Widget& cell, const ChartsRow& row, int index) { showPlayer(cell, row, index + 1); });
        if (isGuilds)
            showOwnGuild();
        else
            showOwnPlace();
    }

    void chooseTab(ChartsTab tab) {
        if (tab == _tab) return;
        // The tab is marked at once, before the reply. `_shownTab` stays, as the rows are still
        // the old ones.
        _tab = _asked = tab;
        markTab({"btn_tab1", "btn_tab2", "btn_tab3", "btn_tab4"}, static_cast<int>(_tab) - 1);
        send(
            ChartsController::getProtocol(tab), Value::map(),
            // A request that timed out and was sent again is answered after its tab was marked off: it still shows.
            [this, tab] {
                // Tapping the second tab and then the third leaves `_asked` at the third, so a
                // reply for the second that comes after that is dropped.
                if (tab != _asked) return;
                // `_tab` is set again because a failure may have put it back in the meantime.
                _tab = _shownTab = tab;
                refresh();
                // The three player rankings share one list, which could otherwise stay scrolled to
                // where the last one was left.
                get<RecyclingView>(tab == ChartsTab::guilds ? "list_guilds" : "list_players").scrollToStart();
            },
            // The rows stay, so the tab that they belong to is marked again, and the failed one can be tapped anew.
            [this, tab] {
                // The failure of a tab given up for another must not move the mark. `_asked` is
                // left as it is, so a late answer still passes.
                if (tab != _asked) return;
                _tab = _shownTab;
                markTab({"btn_tab1", "btn_tab2", "btn_tab3", "btn_tab4"}, static_cast<int>(_tab) - 1);
            });
    }

    // ---- The rows

    void showHeader() {
        const bool isGuilds = _shownTab == ChartsTab::guilds;
        label("lbl_playerTitle").setText(L(isGuilds ? 101530 : _shownTab == ChartsTab::plane ? 101528 : 101527));
        label("lbl_valueTitle")
            .setText(_shownTab == ChartsTab::stars ? L(101529)
                     : isGuilds                    ? L(101531)
                                                   : L(5005, {""}))
            .setVisible(!isGuilds);
        label("lbl_activeTitle").setVisible(isGuilds);
        label("lbl_levelTitle").setVisible(isGuilds);
    }

    void showPlayer(Widget& cell, const ChartsRow& row, Int place) const {
        showPlace(cell, place);
        cell.widget("img_isMyself").setVisible(row.isSelf());
        const bool isPlane = _shownTab == ChartsTab::plane, isStars = _shownTab == ChartsTab::stars;
        cell.widget("pnl_head").setVisible(!isPlane);
        cell.widget("pnl_plane").setVisible(isPlane);
        cell.widget("pnl_force").setVisible(!isStars);
        cell.widget("pnl_stars").setVisible(isStars);
        // A row of this ranking is named after the plane, with its owner in the line below. It
        // returns early, as the rest fills the panels of the other rankings.
        if (isPlane) {
            PlaneCell::in(cell.widget("pnl_plane"), PlaneCell::TYPE_1).show(row.planeCode);
            cell.label("lbl_name").setText(SQL::getPlane(row.planeCode)["name"].toText());
            cell.label("lbl_sub").setText(L(26018) + std::to_string(row.planeLv) + "  " + PlayerText::name(row.name));
            cell.label("lbl_force").setText(row.planeAttack);
            return;
        }
        // A value of its own: the row in `_list` keeps the uid that `touchPlayer` needs.
        Value head = row.toValue();
        head.erase("uid"); // The row itself opens the card.
        TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, place, row.isSelf());
        cell.label("lbl_name").setText(PlayerText::name(row.name));
        cell.label("lbl_sub").setText(L(26018) + std::to_string(row.lv));
        cell.label("lbl_force").setText(row.totalAttack);
        cell.label("lbl_white").setText(row.whiteAllStars);
        cell.label("lbl_golden").setText(row.goldenAllStars);
    }

    static void showGuild(Widget& cell, const GuildBrief& guild, Int place) {
        showPlace(cell, place);
        cell.widget("img_isMyself").setVisible(guild.guildId == UnionData.guildId);
        const std::string badge = badgeOf(guild.image);
        cell.image("img_badge").setVisible(!badge.empty());
        if (!badge.empty()) cell.image("img_badge").setPicture(badge);
        cell.label("lbl_name").setText(PlayerText::name(guild.name));
        // The limit goes by the guild's level: 18 members where the level allows 30 give "18/30".
        cell.label("lbl_members")
            .setText(fmt::format("{}/{}", guild.memberNum, SQL::getGuildUpgrade(guild.guildLv)["memberMax"].toInt()));
        cell.label("lbl_active").setText(guild.activeValue);
        cell.label("lbl_level").setText(guild.guildLv);
    }

    void touchPlayer(int row) {
        // Rows of the plane ranking open nothing. The bounds are checked before the sound, so a
        // row outside the list stays silent.
        if (_shownTab == ChartsTab::plane || row < 0 || row >= std::ssize(_list.rankList)) return;
        Music::playEffect(Sound::windowOpen);
        PlayerController::openPlayerCard(_list.rankList[row].uid);
    }

    // ---- The player's own place

    void showOwnPlace() {
        const auto own = ChartsController::getOwnPlace(_list);
        // A rank of 0 or less stands for no place, and a text is shown instead of the number.
        label("lbl_myRank").setText(own.rank > 0 ? std::to_string(own.rank) : L(10008));
        widget("pnl_myGold").setVisible(_shownTab == ChartsTab::stars);
        switch (_shownTab) {
        case ChartsTab::plane: {
            label("lbl_myTitle").setText(L(110450));
            // A plane code without a row in the table has no name to show, so the text for no rank
            // serves here too.
            const Row plane = SQL::getPlane(own.row.planeCode);
            label("lbl_myName").setText(plane ? plane["name"].toText() : L(10008));
            label("lbl_myValueTitle").setText(L(110451));
            label("lbl_myValue").setText(own.row.planeAttack);
            break;
        }
        case ChartsTab::stars:
            label("lbl_myTitle").setText(L(101527));
            label("lbl_myName").setText(PlayerText::name(PlayerData.name));
            label("lbl_myValueTitle").setText(L(110531));
            label("lbl_myValue").setText(own.row.whiteAllStars);
            label("lbl_myGolden").setText(own.row.goldenAllStars);
            break;
        // In practice the power ranking, since `refreshUI` sends the guilds to `showOwnGuild`.
        default:
            label("lbl_myTitle").setText(L(101527));
            label("lbl_myName").setText(PlayerText::name(PlayerData.name));
            label("lbl_myValueTitle").setText(L(110451));
            label("lbl_myValue").setText(own.row.totalAttack);
            break;
        }
    }

    void showOwnGuild() {
        const auto own = ChartsController::getOwnGuildPlace(_list);
        // The star ranking may have left it visible, and `showOwnPlace` isn't called for guilds to
        // hide it.
        widget("pnl_myGold").setVisible(false);
        label("lbl_myRank").setText(own.rank > 0 ? std::to_string(own.rank) : L(10008));
        label("lbl_myTitle").setText(L(110533));
        label("lbl_myName").setText(PlayerText::name(own.row.name));
        label("lbl_myValueTitle").setText(L(101526));
        label("lbl_myValue").setText(own.row.guildLv);
    }

    // The tab marked as chosen. It is ahead of `_shownTab` until the reply, and falls back to it
    // on a failure.
    ChartsTab _tab = ChartsState::nCurIndex;
    /// The ranking that the rows come from, which a failed request leaves as it was.
    ChartsTab _shownTab = ChartsState::nCurIndex;
    /// The ranking asked for last, whose reply is the one to show.
    ChartsTab _asked = ChartsState::nCurIndex;
    // Belongs to `_shownTab`: read under another ranking, its rows would fill the wrong columns.
    ChartsList _list;
};

const ScreenEntry<Charts> entry{"Charts", {.layout = "Charts", .popup = true}};

} // namespace
} // namespace sortie
