/*
 * Draws the tower ranking from data already stored, without any request of its own. The header
 * shows the player's own place and best floor, and each row turns one flat entry into a medal or
 * number, head, name and floor, with a tap on the row opening that player's card.
 */
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr int placesWithMedal = 3;

/// The players with the best tower heights, in the server's order, and the player's own place and best floor. The
/// rank button has fetched the list.
class OilfieldPlayerList final : public Screen {
    void refreshUI() override {
        // A rank of 0 means that the player has no place, so a text stands in for the number.
        label("lbl_myRank").setText(OilfieldData.myRank == 0 ? L(10022) : std::to_string(OilfieldData.myRank));
        label("lbl_myFloor").setText(L(10002, {OilfieldData.topFloor - 1}));
        fillList("list", OilfieldData.rankList,
                 [this](Widget& cell, const Value& entry, int index) { drawRow(cell, entry, index + 1); });
    }

    void drawRow(Widget& cell, const Value& entry, int place) {
        const Value uid = entry["player.uid"];
        const bool isSelf = uid.toText() == PlayerData.uid;
        // Entries carry keys such as "player.lv", while the head cell wants plain ones. The user
        // id is left out, which leaves taps to the row.
        const Value head{{"image", entry["player.image"]},
                         {"lv", entry["player.lv"]},
                         {"vipLv", entry["player.vipLv"]},
                         {"milRank", entry["player.milRank"]},
                         {"frame", entry["player.frame"]}};
        cell.widget("img_self").setVisible(isSelf);
        cell.image("img_rank").setVisible(place <= placesWithMedal);
        if (place <= placesWithMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
        // The exact opposite of the medal's condition: place 3 shows a picture, place 4 its
        // number. Both are set on every draw, so a reused cell keeps nothing from its former row.
        cell.get<BitmapLabel>("lbl_rank").setText(std::to_string(place)).setVisible(place > placesWithMedal);
        TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, place, isSelf);
        // The name arrives URL-encoded and must be decoded before it is formatted.
        cell.label("lbl_name").setText(PlayerText::name(Codec::urlDecode(entry["player.name"].toText())));
        // The entry's top floor is one above the best cleared, as in the header.
        cell.label("lbl_floor").setText(entry["player.topFloor"].toInt() - 1);
        Global::addClick(
            cell, [uid] { PlayerController::openPlayerCard(uid); }, Sound::windowOpen);
    }
};

const ScreenEntry<OilfieldPlayerList> entry{"oilfield_playerlist",
                                            {.layout = "oilfield_playerlist", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
