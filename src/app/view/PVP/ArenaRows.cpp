/*
 * Fills one arena row from a fighter, choosing between medal and number and marking the player's
 * own row.
 */
#include "app/view/PVP/ArenaRows.h"

#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {

void showArenaFighter(Widget& cell, const ArenaFighter& fighter) {
    constexpr Int medals = 3;
    const PlayerBrief& player = fighter.player;
    // Rank 3 gets a medal and rank 4 its number. A value below 1 also falls to the number, so a
    // medal picture is requested only for 1 to 3.
    const bool hasMedal = fighter.tid >= 1 && fighter.tid <= medals;
    cell.image("img_rank").setVisible(hasMedal);
    if (hasMedal) cell.image("img_rank").setPicture(Asset::getRankImg(fighter.tid));
    cell.label("lbl_rank").setText(fighter.tid).setVisible(!hasMedal);
    cell.label("lbl_name")
        .setText(PlayerText::name(player.name))
        .setColor(player.isSelf() ? Colors::special : Colors::normal);
    // Set for every fighter, not just the player, so a reused cell loses the mark.
    cell.widget("img_isMyself").setVisible(player.isSelf());

    // Without a user id the head leaves taps to its row.
    Value head = player.toValue();
    head.erase("uid");
    TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, fighter.tid, player.isSelf());
}

} // namespace sortie
