/*
 * Shows one of two leaderboards along with the player's own place and figure. A tab only sends its
 * board's type; the reply sets _board and then refreshes, so the captions and the ranked field
 * change together with the list. Each refresh reads ExpeditionData.rankInfo anew, and since _board
 * starts as byDice, that data must belong to the dice board when the screen opens.
 */
#include "app/data/ExpeditionData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr int placesWithMedal = 3;

/// One leaderboard: its request's `type`, the field that it ranks by and that field's caption.
struct Board {
    int type;
    std::string_view figure;
    Int caption;
};
constexpr Board byDice{1, "szNum", 110354}, byLaps{2, "hsNum", 110355};

/// The expedition's two leaderboards. The first has been fetched when it opens.
class ExpeditionRank final : public Screen {
    void controlRegister() override {
        onTap("btn_tab1", [this] { btnRank(byDice); });
        onTap("btn_tab2", [this] { btnRank(byLaps); });
    }

    void btnRank(const Board& board) {
        send("Expedition_GetRank", {{"type", board.type}}, [this, board] {
            _board = board;
            refresh();
            get<RecyclingView>("list").scrollToStart();
        });
    }

    void refreshUI() override {
        const Value& entries = ExpeditionData.rankInfo["rankList"];
        const Int myRank = ExpeditionData.rankInfo["myRank"].toInt();
        // A player within the list gets the figure from their entry there, and one outside it gets
        // the figure from myInfo.
        const Value& mine = entries.has(myRank) ? entries[myRank] : ExpeditionData.myInfo;
        // The request types count from 1 and the tabs from 0.
        markLitTab({"btn_tab1", "btn_tab2"}, _board.type - 1);
        label("lbl_myRank").setText(myRank);
        label("lbl_myCaption").setText(L(_board.caption));
        // Rank 0 shows text 10008 instead of a figure, and so does a record that lacks the field.
        label("lbl_myFigure").setText(myRank == 0 ? L(10008) : mine[_board.figure].toText(L(10008)));
        fillList("list", entries, [this, myRank](Widget& cell, const Value& player, int index) {
            showPlayer(cell, player, index + 1);
            cell.widget("img_self").setVisible(index + 1 == myRank);
        });
    }

    void showPlayer(Widget& cell, const Value& player, int place) const {
        const bool isSelf = player["uid"].toText() == PlayerData.uid;
        // The uid is blanked in a copy, so the list's entry keeps it, and whether this is the
        // player is passed separately.
        TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), Value(player).set("uid", {}), place, isSelf);
        cell.label("lbl_name").setText(PlayerText::name(Codec::urlDecode(player["name"].toText())));
        cell.label("lbl_caption").setText(L(_board.caption));
        cell.label("lbl_figure").setText(player[_board.figure].toText());
        // Places 1 to 3 show a medal and place 4 onwards a number. Both visibilities are set every
        // time, so a cell filled for place 2 and then for place 5 loses its medal.
        cell.get<BitmapLabel>("lbl_rank").setText(std::to_string(place)).setVisible(place > placesWithMedal);
        cell.image("img_rank").setVisible(place <= placesWithMedal);
        if (place <= placesWithMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
    }

    Board _board = byDice;
};

const ScreenEntry<ExpeditionRank> entry{"ExpeditionRank",
                                        {.layout = "JourneyRank", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
