/*
 * Draws two damage rankings, of people and of guilds, into one list, with a header line for the
 * player's own standing. Touching a tab sends that ranking's request, and the reply or a refusal
 * redraws from the vectors held in `WorldBossData`. `_curType` picks the vector for the rows, the
 * header and the touch handler alike, so it has to be set before `refresh()` runs. Places count
 * from 1 while the vectors count from 0.
 */
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Union/UnionViews.h"
#include "app/view/common/PlayerCell.h"
#include "app/view/common/RankPlace.h"

namespace sortie {
namespace {

/// A guild's badge; none when the badge table does not know its picture.
void showGuildBadge(Image& image, const std::string& picture) {
    // Visibility is set for both outcomes, so an image that showed another guild before does not
    // keep its old badge.
    const bool known = bool(SQL::getGuildIconByPicture(picture));
    image.setVisible(known);
    if (known) UnionViews::showBadge(image, picture);
}

/// The day's damage ranking of players and of guilds, with the player's own line under it.
class WorldBossRank final : public Screen {
    // The values 0 and 1 are also the positions of the two buttons in the lists given to
    // `markLitTab`, so both orders must agree.
    enum Type { people, guild };

    void controlRegister() override {
        onTap("btn_people", Sound::tabSwitch, [this] { btnTab(people, "WorldBoss_GetUserRankList"); });
        onTap("btn_guild", Sound::tabSwitch, [this] { btnTab(guild, "WorldBoss_GetGuildRankList"); });
        get<RecyclingView>("list").onCellTouched([this](Widget&, int row) {
            // The row is checked against the vector as it is at the moment of the touch, since a
            // reply may have replaced the vector after the rows were drawn. The sound is played
            // after this check, so an ignored touch stays silent.
            if (_curType != people || row >= static_cast<int>(WorldBossData.userRankList.size())) return;
            Music::playEffect("windowOpen");
            PlayerController::openPlayerCard(WorldBossData.userRankList[row].player.uid);
        });
    }

    // Sends no request: the boss screen asks for the player ranking before it opens this popup, so
    // the people tab has its data already.
    void onEnter() override {
        _curType = people;
        refresh();
    }

    /// Draws by the tab that the request was sent for, whichever tab is chosen when the reply comes.
    void btnTab(Type type, std::string_view message) {
        _curType = type;
        // Lit before the reply, so the touch has a visible effect at once; the rows and the header
        // change in `show`.
        markLitTab({"btn_people", "btn_guild"}, type);
        // Refused, the tab shows what is held of its ranking, so that a touch acts on what it shows.
        const auto show = [this, type] {
            // Set again because another tab may have been touched while the request was under way.
            // If people and then guild are touched and the people reply comes last, the screen
            // ends on people, with rows, header and lit tab in agreement.
            _curType = type;
            refresh();
            get<RecyclingView>("list").scrollToStart();
        };
        send(message, Value::map(), show, show);
    }

    void refreshUI() override {
        // Repeated here because a late reply can change `_curType` without a touch, and the lit
        // tab has to follow it.
        markLitTab({"btn_people", "btn_guild"}, _curType);
        if (_curType == people) {
            fillList("list", WorldBossData.userRankList,
                     [](Widget& cell, const BossRankEntry& entry, int index) { showPlayer(cell, entry, index + 1); });
        } else {
            fillList("list", WorldBossData.guildRankList, [](Widget& cell, const BossGuildRankEntry& entry, int index) {
                showGuild(cell, entry, index + 1);
            });
        }
        refreshHeader();
    }

    // Cells share one layout for both rankings, so this method and `showGuild` each show their own
    // picture widget and hide the other's.
    static void showPlayer(Widget& cell, const BossRankEntry& entry, Int place) {
        const bool isSelf = entry.player.uid == PlayerData.uid;
        showRankPlace(cell, place);
        cell.widget("pnl_head").setVisible(true);
        cell.image("img_badge").setVisible(false);
        // The `uid` is emptied in the value handed over. Opening a player's card does not depend
        // on it, as the list's touch handler takes the uid from the vector.
        TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), entry.player.toValue().set("uid", {}), place,
                                           isSelf);
        cell.widget("img_self").setVisible(isSelf);
        cell.label("lbl_name").setText(PlayerText::name(entry.player.name));
        cell.label("lbl_caption").setText(L(15006));
        cell.label("lbl_harm").setText(entry.todayTotalBossHarm);
    }

    static void showGuild(Widget& cell, const BossGuildRankEntry& entry, Int place) {
        showRankPlace(cell, place);
        cell.widget("pnl_head").setVisible(false);
        showGuildBadge(cell.image("img_badge"), entry.image);
        // Guild id 0 stands for no guild. Without the first test, an entry with id 0 would be
        // marked as the own one for a player without a guild, because 0 equals 0.
        cell.widget("img_self").setVisible(entry.guildId != 0 && entry.guildId == UnionData.guildId);
        cell.label("lbl_name").setText(PlayerText::name(entry.name));
        cell.label("lbl_caption").setText(L(15005));
        cell.label("lbl_harm").setText(entry.totalWorldBossHarm);
    }

    /// Damage of the entry at a place, 0 past either end of the list.
    Int damageAt(Int place) const {
        // With 2 entries, place 2 reads index 1, while place 3 gives index 2, fails the size test
        // and returns 0.
        if (place < 1) return 0;
        const auto index = static_cast<std::size_t>(place - 1);
        if (_curType == people)
            return index < WorldBossData.userRankList.size() ? WorldBossData.userRankList[index].todayTotalBossHarm : 0;
        return index < WorldBossData.guildRankList.size() ? WorldBossData.guildRankList[index].totalWorldBossHarm : 0;
    }

    void refreshHeader() {
        Widget& header = widget("pnl_mine");
        const bool isPeople = _curType == people;
        const Int count = isPeople ? static_cast<Int>(WorldBossData.userRankList.size())
                                   : static_cast<Int>(WorldBossData.guildRankList.size());
        Int rank = isPeople ? WorldBossData.myRank : WorldBossData.guildRank;
        // A rank of 0 means unranked and becomes the place just after the last row: 51 with 50
        // rows, or 1 with an empty list.
        if (rank == 0) rank = count + 1;
        showRankPlace(header, rank);
        header.label("lbl_myRank").setText(L(15024) + " " + std::to_string(rank));
        // A place past the rows listed is the player's own, whose damage of the day is known here too.
        const Int own = isPeople && rank > count ? WorldBossData.todayTotalBossHarm : damageAt(rank);
        // Guilds and the first place show their own damage; other players show how much they lack
        // to the place above. With 50 rows, an unranked player becomes 51st and is measured
        // against row 50, whereas a player ranked 80th has no row 79 to compare with and the text
        // stays empty. The floor at 0 is there because the own total and the row above come from
        // separate fields, so the difference can be negative.
        std::string gap;
        if (!isPeople)
            gap = L(15005) + " " + std::to_string(own);
        else if (rank == 1)
            gap = L(15006) + " " + std::to_string(own);
        // Past the end of the list there is nobody just above to measure against.
        else if (rank - 1 <= count)
            gap = L(15017) + " " + std::to_string(std::max<Int>(0, damageAt(rank - 1) - own));
        header.label("lbl_gap").setText(gap);
        header.widget("pnl_head").setVisible(isPeople);
        // Hidden first for both tabs; only the listed guild branch below shows it again.
        header.image("img_badge").setVisible(false);
        if (isPeople) {
            TaskCodeHelp::createRankPlayerCell(
                header.widget("pnl_head"),
                Value{{"image", PlayerData.image}, {"lv", PlayerData.lv}, {"frame", PlayerData.frame}}, rank, true);
            header.label("lbl_name").setText(PlayerText::name(PlayerData.name));
            header.label("lbl_caption").setText(L(15006));
            header.label("lbl_harm").setText(own);
        } else {
            const auto& guilds = WorldBossData.guildRankList;
            // Guards both uses of `rank - 1` as an index. A guild outside the list takes its name
            // from `UnionData`, and a player without a guild gets the fixed text.
            const bool listed = rank <= static_cast<Int>(guilds.size());
            header.label("lbl_name")
                .setText(listed                   ? PlayerText::name(guilds[rank - 1].name)
                         : UnionData.guildId != 0 ? PlayerText::name(UnionData.unionName)
                                                  : L(10008));
            header.label("lbl_caption").setText(L(15005));
            header.label("lbl_harm").setText(own);
            if (listed) showGuildBadge(header.image("img_badge"), guilds[rank - 1].image);
        }
    }

    Type _curType = people;
};

const ScreenEntry<WorldBossRank> entry{"WorldBossRank", {.layout = "WorldBossRank", .popup = true}};

} // namespace
} // namespace sortie
