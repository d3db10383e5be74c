/*
 * Fills commander heads and friend rows from loosely typed records, in which any field may be
 * absent. Cells are found again in their holder and refilled, so a refresh also has to undo what
 * the previous record left behind. A tap on a head that has a uid sends a request, and the card
 * dialog opens when the reply arrives.
 */
#include "app/view/common/PlayerCell.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Music.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {
namespace {

constexpr std::string_view friendRowLayout = "MilitaryBaseFriendCell";

// Keeps an absent field apart from one that is given but empty.
std::optional<std::string> textIfGiven(const Value& value) {
    return value.isAbsent() ? std::nullopt : std::optional(value.toText());
}

// Registers the head builder under its seam when the program starts. The cast to a reference
// throws if the holder is not a widget.
const SeamEntry seam{Seams::createPlayerCell, [](Node& holder, const Value& player) {
                         PlayerController::createPlayerCell(dynamic_cast<Widget&>(holder), player);
                     }};

} // namespace

void PlayerController::openPlayerCard(const Value& uid, const Value& sid, std::string_view sound) {
    // The sound's name is copied because the view passed in may no longer be valid when the reply
    // comes.
    Requests::send("Friends_GetFriendInfo", {{"fid", uid}}, [sid, sound = std::string(sound)](const Value& reply) {
        // A card that is already open is closed first, so the new one replaces it.
        if (Dialogs::isOpen("FriendsManage")) Dialogs::closeDialog("FriendsManage");
        if (!sound.empty()) Music::playEffect(sound);
        Value details = reply;
        if (!sid.isAbsent()) details.set("sid", sid);
        Dialogs::showDialog("FriendsManage", {.param = {{"friendInfoSend", reply["friendInfo"]}}, .extparam = details});
    });
}

PlayerCell::PlayerCell() : CellOf("PlayerCell", "head_cell") {}

PlayerCell& PlayerCell::show(const Value& player) {
    const Row frame = SQL::getItem(player["frame"]);
    const Value uid = player["uid"];
    setImage("img_head", player["image"].toText().empty() ? std::string() : Asset::getRoleHead(player["image"]));
    setImage("img_frame", frame ? Asset::getHeadFrame(frame["picture"]) : std::string());
    setLabel("lbl_lv", textIfGiven(player["lv"]));
    setMark("img_add", !uid.isAbsent());
    // A reused cell may have been tappable for its previous player, so taps are switched off
    // explicitly when there is no uid.
    if (uid.isAbsent())
        setTouchEnabled(false);
    else
        Global::addClick(
            *this, [uid] { PlayerController::openPlayerCard(uid); }, Sound::windowOpen);
    return *this;
}

PlayerCell& PlayerCell::showSelf() {
    // Leaving out the uid is what keeps this head free of taps and of the add mark.
    return show({{"image", PlayerData.image}, {"lv", PlayerData.lv}, {"frame", PlayerData.frame}});
}

PlayerCell& PlayerController::createPlayerCell(Widget& holder, const Value& player) {
    return PlayerCell::in(holder).show(player);
}

MilitaryBaseFriendCell::MilitaryBaseFriendCell(Type type) : NodeCell(friendRowLayout, "pnl_personcell"), _type(type) {}

MilitaryBaseFriendCell& MilitaryBaseFriendCell::in(Widget& holder, Type type) {
    auto* existing = holder.find<MilitaryBaseFriendCell>("pnl_personcell");
    // An existing row keeps the type it was made with; the argument matters on first use.
    return existing ? *existing : holder.add<MilitaryBaseFriendCell>(type);
}

MilitaryBaseFriendCell& MilitaryBaseFriendCell::refreshCell(const Value& row) {
    constexpr Int unranked = 4;
    const bool isOwn = _type == TYPE_1;
    setLabel("lbl_force", textIfGiven(row["force"]));
    const std::optional<std::string> name = textIfGiven(row["name"]);
    setLabel("lbl_name", name ? std::optional(PlayerText::name(*name)) : std::nullopt);
    TaskCodeHelp::createRankPlayerCell(widget("pnl_player"), row, unranked, isOwn);
    // The mark needs a `curSelectIndex`. Given that, a friend's row shows it in any case, but the
    // player's own row shows it just when `index` is absent.
    setMark("img_friends", !row["curSelectIndex"].isAbsent() && (row["index"].isAbsent() || !isOwn));
    refreshInvasion(row["isAttacked"].toBool() && !isOwn);
    return *this;
}

void MilitaryBaseFriendCell::refreshInvasion(bool isAttacked) {
    Widget& badge = widget("pnl_is");
    // Stopping the old loop first keeps repeated refreshes from stacking animations on the badge,
    // and ends the loop when the row is no longer under attack.
    badge.setVisible(isAttacked).stopAllActions();
    if (isAttacked) TaskCodeHelp::playLayoutAni(badge, friendRowLayout, {.loop = true});
}

} // namespace sortie
