/*
 * Runs the guild's main screen: its details, activity bar, member list and a row of buttons that
 * lead to the features. The data lives in the shared UnionData; refreshData takes the level and
 * builds the button list from it, and refreshUI draws the rest straight from the shared record.
 * Changes arrive as notices, whose handlers either patch the stored record and redraw, or fetch
 * the guild again. Leaving and disbanding both end with the hall closed and the finder shown, but
 * they clear the guild at different points.
 */
#include "app/controller/UnionController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/Store/ShopsLead.h"
#include "app/view/Union/UnionViews.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int helpRow = 15;
constexpr Int chiefRank = 1, viceRank = 2, memberRank = 4;
/// The notice is written by the guild's officers, whose client or server may let any length through: the hall shows
/// what fits its three lines, cut with an ellipsis.
constexpr std::size_t noticeUnits = 160, noticeLines = 3;
/// The level-up mark swells and shrinks.
constexpr double pulseSeconds = 0.5;
constexpr float pulseScale = 1.2f;

using Dialogs::showDialog;

/// Opens a guild feature's screen, once the message that fetches what it shows has been answered.
void openAfter(std::string_view message, std::string_view screen) {
    // The screen name is copied into the callback, because the text behind the view need not last
    // until the reply arrives.
    Requests::send(message, Value::map(), [screen = std::string(screen)] { showDialog(screen); });
}

// The feature row's operations. Those of the tasks and the boss also serve the where-to-get guide while the hall is
// closed, so none of them touches the hall.
void btnManage() {
    showDialog("UnionSetting");
}
void btnJournal() {
    // The journal's entries are not read from UnionData: the reply itself is handed to the screen
    // as its parameter.
    Requests::send("Union_GetLog", {{"guildId", UnionData.guildId}},
                   [](const Value& reply) { showDialog("UnionJournal", {.param = reply}); });
}
void btnSign() {
    showDialog("UnionSign");
}
void btnBoss() {
    openAfter("Union_BossGetInfo", "UnionBoss");
}
void btnInstruct() {
    showDialog("UnionInstruct");
}
void btnScience() {
    openAfter("Union_ScienceGetInfo", "UnionScience");
}
void btnShop() {
    ShopsLead::btnGuildShop();
}

const GoToEntry toTasks{"Union:btnInstruct", [](const Value&) { btnInstruct(); }};
const GoToEntry toBoss{"Union:btnBoss", [](const Value&) { btnBoss(); }};

/// A button of the hall's feature row. Each opens the screen of its feature by name, so a feature needs nothing of
/// the hall but its screen.
struct FeatureButton {
    // A text number, looked up with L when the cell is drawn.
    Int title;
    std::string_view normal, pressed;
    void (*open)();
    // Tells whether the button deserves a red point. Null means that it never shows one, as with
    // the journal and the shop.
    bool (*hint)() = nullptr;
};

/// Officers see the management first; everybody sees the rest in this order.
std::vector<FeatureButton> featureButtons() {
    using namespace UnionController;
    // The pictures must stay string literals: drawFeature keeps views of them in touch callbacks
    // that outlive this list.
    std::vector<FeatureButton> buttons{
        {110367, "ui/City/bt_Union2_N.png", "ui/City/bt_Union2_S.png", btnJournal},
        {110368, "ui/City/bt_Union3_N.png", "ui/City/bt_Union3_S.png", btnSign, checkUnionSignHint},
        {110271, "ui/City/bt_Union4_N.png", "ui/City/bt_Union4_S.png", btnBoss, checkUnionBossHint},
        {110270, "ui/City/bt_Union5_N.png", "ui/City/bt_Union5_S.png", btnInstruct, checkUnionInstruct},
        {110268, "ui/City/bt_Union6_N.png", "ui/City/bt_Union6_S.png", btnScience, checkUnionScience},
        {110265, "ui/icon/HUDIcon20_N.png", "ui/icon/HUDIcon20_S.png", btnShop},
    };
    // The role is read only while the list is built. When the player's own role changes,
    // refreshData has to run again; refreshUI alone would draw the old row.
    if (UnionData.guildRole != UnionState::UNION_ROLE_MEMBER)
        buttons.insert(buttons.begin(), {110366, "ui/City/bt_Union1_N.png", "ui/City/bt_Union1_S.png", btnManage,
                                         checkUnionManagerHint});
    return buttons;
}

// Turns a guild role into the rank that the head cell is drawn with. A role that is neither chief
// nor vice falls through to the member's rank, 4.
Int rankOf(Int role) {
    return role == UnionState::UNION_ROLE_CHIEF  ? chiefRank
           : role == UnionState::UNION_ROLE_VICE ? viceRank
                                                 : memberRank;
}

/// The home of a player's guild: who it is, who is in it, and the way to each of its features.
class Union final : public Screen {
    // Hides the layout's own contents until there is data to show; initWidgetVisible brings them
    // back. The two name lists must agree, since a widget named only here would stay hidden.
    void initWidget() override {
        for (const auto name : {"lbl_active", "lbl_lv", "lbl_name", "lbl_id", "lbl_members", "img_badge", "lbl_notice",
                                "lbl_research", "bar_active"})
            widget(name).setVisible(false);
    }

    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(50004), helpRow);
        onTap("btn_quit", [this] { btnQuit(); });
        onTap("btn_jiesan", [this] { btnDismiss(); });
        onTap("btn_notice", [] { showDialog("UnionNotice"); });
    }

    void noticeRegister() override {
        // The text arrives URL-encoded, as it was sent, and is decoded before it is shown.
        on(Notice::UNION_CHANGE_NOTICE_SUCCESS,
           [this](const Value& sent) { showNotice(Codec::urlDecode(sent["notice"].text())); });
        on(Notice::UNION_CHANGE_NAME_SUCCESS, [this](const Value& sent) {
            // Stored first, because the label below reads the name back from UnionData.
            UnionController::storeName(sent);
            label("lbl_name").setText(PlayerText::name(UnionData.unionName));
        });
        on(Notice::UNION_SETTING_SUCCESS, [this](const Value& sent) {
            UnionController::storeSettings(sent);
            refreshUI();
        });
        on(Notice::UNION_REFUSE_SUCCESS,
           [](const Value& sent) { UnionController::updateRequestMemberList(sent["uid"].toText()); });
        // The notice carries only the applicant's uid beside the server's reply, not a full member
        // record. So the request is struck off locally and the guild is fetched again to draw the
        // new member.
        on(Notice::UNION_AGREE_SUCCESS, [this](const Value& sent) {
            UnionController::updateRequestMemberList(sent["uid"].toText());
            send("Union_GetInfo", {{"guildId", UnionData.guildId}}, [this] { refresh(); });
        });
        // Removing a member needs no fetch: the uid is enough to update the stored list, and the
        // redraw follows from it.
        on(Notice::UNION_KICK_SUCCESS, [this](const Value& sent) {
            UnionController::updateGuildMemberList(sent["uid"].toText());
            refreshUI();
        });
        on(Notice::UNION_APPOINT_VICE_SUCCESS,
           [this](const Value& sent) { setRole(sent, UnionState::UNION_ROLE_VICE); });
        on(Notice::UNION_DISMISS_VICE_SUCCESS,
           [this](const Value& sent) { setRole(sent, UnionState::UNION_ROLE_MEMBER); });
        on(Notice::UNION_TRANSFER_UNION_SUCCESS, [this] {
            // The reply is pushed on as a UNION_GETINFO_SUCCESS notice instead of being drawn
            // here. The hall then refreshes through its registration for that notice below, and
            // other listeners hear of the transfer too.
            send("Union_GetInfo", {{"guildId", UnionData.guildId}},
                 [](const Value& reply) { Global::UIPushNotice(Notice::UNION_GETINFO_SUCCESS, reply); });
        });
        // The reply hook has stored the record, and the player's new role with it.
        refreshOn({Notice::UNION_GETINFO_SUCCESS, Notice::UNION_UPGRADE_SUCCESS});
        // The day's free recruit messages come only with the guild's own record.
        on(Notice::NEW_DAY, [this] { send("Union_GetInfo", {{"guildId", UnionData.guildId}}, [this] { refresh(); }); });
        on(Notice::UNION_QUIT_SUCCESS, [this] { afterQuit(); });
        on(Notice::UNION_DELETE_SUCCESS, [this] { afterDismiss(); });
    }

    void onEnter() override { refresh(); }

    // A guild id of 0 means that the player has no guild, and nothing is read from the record in
    // that case.
    void refreshData() override {
        // A leave whose reply was lost may have gone through: the refresh of the check tells, and the hall gives way to
        // the finder.
        if (UnionData.guildId == 0) return afterQuit();
        // The level that the activity bar measures against. It is renewed here and not in
        // refreshUI.
        _curGuildLv = UnionData.unionLv;
        _cellList = featureButtons();
    }

    // Can run again at any time from the notice handlers, so it sets every visibility both ways
    // instead of relying on what the last pass left.
    void refreshUI() override {
        const GuildInfo& guild = UnionData.UnionGetInfoTbl;
        initWidgetVisible();
        const bool isOfficer = UnionData.guildRole != UnionState::UNION_ROLE_MEMBER;
        button("btn_notice").setVisible(isOfficer);
        button("btn_jiesan").setVisible(UnionData.guildRole == UnionState::UNION_ROLE_CHIEF);
        button("btn_quit").setVisible(true);
        label("lbl_name").setText(PlayerText::name(UnionData.unionName));
        label("lbl_lv").setText(L(1019, {UnionData.unionLv}));
        label("lbl_research").setText(L(1019, {guild.researchLv}));
        label("lbl_id").setText(UnionData.guildId);
        // Reads as present members over the limit for the guild's level, such as 23/30.
        label("lbl_members")
            .setText(std::to_string(guild.memberNum) + "/" +
                     SQL::getGuildUpgrade(UnionData.unionLv)["memberMax"].toText());
        showNotice(guild.notice);
        refreshGuildLvInfo();
        UnionViews::showBadge(image("img_badge"), guild.image);
        // With no members in the record, neither the member list nor the feature row is filled;
        // the details above are already drawn by then.
        if (guild.members.empty()) return;
        // Sorted in the stored list itself, before fillMembers draws it in that order.
        UnionController::sortMembersByRole();
        fillMembers();
        fillList("list_features", _cellList,
                 [this](Widget& cell, const FeatureButton& feature) { drawFeature(cell, feature); });
    }

    // Updates only the red points, on cells that are already drawn. The index is checked against
    // _cellList, since a cell may have no button behind it.
    void checkUIHint() override {
        get<RecyclingView>("list_features").forEachCell([this](Widget& cell, int index) {
            if (index < std::ssize(_cellList)) drawHint(cell, _cellList[index]);
        });
    }

    void initWidgetVisible() {
        for (const auto name : {"lbl_active", "lbl_lv", "lbl_name", "lbl_id", "lbl_members", "img_badge", "lbl_notice",
                                "lbl_research", "bar_active"})
            widget(name).setVisible(true);
    }

    void showNotice(const std::string& notice) {
        // An empty notice is replaced by a standard text; any other is cut to the limits above.
        label("lbl_notice")
            .setText(notice.empty() ? L(13099) : PlayerText::shortened(notice, noticeUnits, noticeLines));
    }

    // Draws progress towards the next level. With activity 450 and cost 600 the bar stands at 75,
    // the label reads 450/600 and the mark is hidden. At 900 the bar stops at 100, the label reads
    // 900/600 and the mark pulses.
    void refreshGuildLvInfo() {
        const Row current = SQL::getGuildUpgrade(_curGuildLv);
        // At least 1, because the activity is divided by it and a missing or zero cost would break
        // the percentage.
        const Int cost = std::max<Int>(current["activeValueCost"].toInt(), 1);
        const Int activity = UnionData.UnionGetInfoTbl.guildAcitveValueAll;
        Widget& marker = widget("img_leverup");
        // At the highest level there is nothing left to reach: the bar is full, the activity
        // stands without a cost, and a pulse left from the level before is stopped.
        if (_curGuildLv >= UnionData.GUILD_UPGRADE_LV_MAX) {
            bar("bar_active").setPercent(100);
            label("lbl_active").setText(activity);
            marker.stopAllActions();
            marker.setVisible(false);
            return;
        }
        bar("bar_active").setPercent(std::clamp(activity * 100.0 / cost, 0.0, 100.0));
        label("lbl_active").setText(std::to_string(activity) + "/" + std::to_string(cost));
        const bool canRise = activity >= cost;
        // The pulse never ends by itself, so without this each refresh would add another one to
        // the mark. Both of its steps scale to fixed sizes, so a pulse stopped halfway does not
        // shift the next.
        marker.stopAllActions();
        marker.setVisible(canRise);
        if (canRise) marker.run(forever(sequence(scaleTo(pulseSeconds, pulseScale), scaleTo(pulseSeconds, 1))));
    }

    void fillMembers() {
        fillList("list_members", UnionData.UnionGetInfoTbl.members, [this](Widget& cell, const GuildMember& member) {
            Value head = member.toValue();
            // Only the head cell goes without the uid; the tap below uses the member's own.
            head.erase("uid");
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, rankOf(member.role), member.isSelf());
            cell.label("lbl_name").setText(PlayerText::name(member.name));
            cell.widget("img_chief").setVisible(member.role == UnionState::UNION_ROLE_CHIEF);
            cell.widget("img_vice").setVisible(member.role == UnionState::UNION_ROLE_VICE);
            cell.widget("img_member").setVisible(member.role == UnionState::UNION_ROLE_MEMBER);
            cell.label("lbl_contribution").setText(member.activeValue);
            cell.label("lbl_login").setText(UnionViews::sinceLastLogin(member));
            // The callback keeps the uid and not the member, because sorting or a new fetch can
            // move or replace the list's entries before the tap.
            Global::addTouch(
                cell, {.onTap = [uid = member.uid] { openMember(uid); }, .sound = std::string(Sound::baseButton)});
        });
    }

    // Looks the member up again at the time of the tap, so the screen opens with the present
    // record. If the member has been removed meanwhile, nothing opens.
    static void openMember(const std::string& uid) {
        for (const GuildMember& member : UnionData.UnionGetInfoTbl.members)
            if (member.uid == uid) showDialog("UnionMemberInfo", {.param = UnionViews::memberRecord(member)});
    }

    /// The whole cell answers, so that the row still scrolls under a finger that drags.
    void drawFeature(Widget& cell, const FeatureButton& feature) {
        // The touch callbacks below hold this reference, so the icon has to last as long as the
        // cell they belong to.
        Image& icon = cell.image("btn_feature");
        icon.setPicture(std::string(feature.normal));
        cell.label("lbl_title").setText(L(feature.title));
        const auto look = [&icon](std::string_view picture) {
            return [&icon, picture] { icon.setPicture(std::string(picture)); };
        };
        // A press swaps in the pressed picture, and both ways out, a tap and a finger moving off,
        // must put the normal one back. The button is captured by value, as _cellList can be
        // rebuilt while the cell is still there.
        Global::addTouch(cell, {.onPress = look(feature.pressed),
                                .onTap =
                                    [feature, &icon] {
                                        // Restored before the feature opens, so the button does
                                        // not stay pressed behind the new screen.
                                        icon.setPicture(std::string(feature.normal));
                                        feature.open();
                                    },
                                .sound = std::string(Sound::baseButton),
                                .onMoveAway = look(feature.normal)});
        drawHint(cell, feature);
    }

    static void drawHint(Widget& cell, const FeatureButton& feature) {
        RedPoint::hint(cell.image("btn_feature"), feature.hint && feature.hint());
    }

    // The stored role is changed first; refreshUI then sorts the members by role again, so the
    // member moves to the new place as well as changing badge.
    void setRole(const Value& sent, Int role) {
        UnionController::updateGuildMemberInfoRole(sent["uid"].toText(), role);
        refreshUI();
    }

    // The reply only pushes the notice. The guild is cleared in afterQuit, which the notice leads
    // to, and which refreshData also uses when it finds no guild.
    void btnQuit() {
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(13045),
               .alertContent = L(13044),
               .yesBtnColor = AlertButtonColor::red,
               .yesCallback = [this] {
                   send("Union_Quit", {{"guildId", UnionData.guildId}},
                        [] { Global::UIPushNotice(Notice::UNION_QUIT_SUCCESS); });
               }});
    }

    void btnDismiss() {
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(13207),
               .alertContent = L(13208),
               .markup = true,
               .yesBtnColor = AlertButtonColor::red,
               .cancelBtnColor = AlertButtonColor::green,
               .yesCallback = [this] {
                   send("Union_DeleteUnion", {{"guildId", UnionData.guildId}}, [] {
                       // Cleared before the notice goes out, because afterDismiss does not do it
                       // and every listener should already find the player without a guild.
                       UnionController::leaveGuild();
                       Global::UIPushNotice(Notice::UNION_DELETE_SUCCESS);
                   });
               }});
    }

    /// The finder takes the hall's place once it has the list of guilds.
    void afterQuit() {
        // The guild is cleared and the hall closed before the list is asked for. The reply's
        // callback captures nothing of the hall, so it can still run when the hall is gone.
        UnionController::leaveGuild();
        close();
        Requests::send("Union_GetList", Value::map(), [] { showDialog("UnionJoin"); });
    }

    /// The finder shows the list of the last visit.
    void afterDismiss() {
        showDialog("UnionJoin");
        close();
    }

    Int _curGuildLv = 0;
    std::vector<FeatureButton> _cellList;
};

const ScreenEntry<Union> entry{"Union",
                               {.layout = "Union", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
