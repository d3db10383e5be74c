/*
 * Lets a player without a guild join one from a list, through a random quick pick or by searching
 * an id, or found a new one. The list, the search row and the quick-join panel all end in
 * `btnJoinInstant`, which sends the application and then tells the outcomes apart by whether
 * `UnionData.guildId` is still zero. Joining and founding both fetch the guild's info, open the
 * hall and close this screen. The list is drawn on a notice, which makes `showJoinList` copy it
 * from `UnionData` and sort it.
 */
#include "app/controller/MaskWordController.h"
#include "app/controller/UnionController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/Union/UnionViews.h"
#include "engine/core/Codec.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int nameUnits = 8, idUnits = 6;
/// A guild's notice comes from other players and may be of any length: a row, and the quick-join panel, show what
/// fits a row's four short lines, cut with an ellipsis.
constexpr std::size_t noticeUnits = 80, noticeLines = 4;
constexpr double secondsBeforeHall = 1;
constexpr std::string_view screenName = "UnionJoin";

/// What the join button of a guild was pressed for.
struct JoinRequest {
    Int guildId = 0;
    std::optional<Int> joinVerify; ///< Only the finder's own buttons know it.
    std::string from = "join";     ///< "join" or "search".
    int idx = 0;                   ///< The row of the join list, from 0.
};

// Declared ahead because the screen's buttons call it, while its body needs the complete
// `UnionJoin` to call back into.
void btnJoinInstant(const JoinRequest& request);

/// Shows a guild in a row of the join list or the search result, or in the quick-join panel.
void showGuild(Widget& cell, const GuildBrief& guild, bool hasResearch = true) {
    cell.label("lbl_id").setText(guild.guildId);
    cell.label("lbl_name").setText(PlayerText::name(guild.name));
    cell.label("lbl_members")
        .setText(std::to_string(guild.memberNum) + "/" + SQL::getGuildUpgrade(guild.guildLv)["memberMax"].toText());
    cell.label("lbl_notice")
        .setText(guild.notice.empty() ? L(13099) : PlayerText::shortened(guild.notice, noticeUnits, noticeLines));
    cell.label("lbl_lv").setText(L(1019, {guild.guildLv}));
    // The search passes false, so its row shows a dash in place of a research level.
    cell.label("lbl_research").setText(hasResearch ? L(1019, {guild.researchLv}) : std::string("-"));
    cell.label("lbl_joinLv").setText(guild.joinLevel);
    UnionViews::showBadge(cell.image("img_badge"), guild.image);
}

/// The join button of a row: closed guilds can't be joined, and an application stands in for its button.
void showJoinButton(Widget& cell, const GuildBrief& guild, bool fromSearch) {
    Button& button = cell.get<Button>("btn_join_instant");
    // Starts from the usual look, since an earlier draw of the same cell may have disabled or
    // hidden the button.
    button.setEnabled(true).setVisible(true);
    cell.widget("img_apply").setVisible(false);
    cell.label("lbl_joinMode").setText(UnionController::getJoinDesByType(guild.joinVerify));
    switch (guild.joinVerify) {
    case UnionState::UNION_JOIN_REFUSE: button.setText(L(13205)).setEnabled(fromSearch); break;
    case UnionState::UNION_JOIN_VERIFY:
        button.setText(L(13204));
        // The mark goes by the list of filed applications, so drawing the row again after applying
        // is enough to swap the button for it.
        if (UnionController::isInUnionApplyList(guild.guildId)) {
            button.setVisible(false);
            cell.widget("img_apply").setVisible(true);
        }
        break;
    default: button.setText(L(13203));
    }
}

/// The guild screen of a player without a guild: a list to join, a way to found one, and a search by id.
class UnionJoin final : public Screen {
public:
    /// An application was filed: its row now shows the mark.
    void showApplied(const JoinRequest& request) {
        // The search row is drawn again as a whole. In the join list only the one cell is touched,
        // and a null from `cellAt` means there is no cell to update.
        if (request.from == "search")
            drawSearch();
        else if (auto* cell = get<RecyclingView>("list_join").cellAt(request.idx))
            showJoinButton(*cell, _joinUnionList.at(request.idx), false);
    }

    void btnFajoinOut() { widget("pnl_fastjoin").setVisible(false); }

    void refreshJoinList() {
        // Nothing is drawn here: the notice reaches `showJoinList`, which reads the list from
        // `UnionData`.
        send("Union_GetList", Value::map(), [] { Global::UIPushNotice(Notice::UNION_GETLIST_SUCCESS); });
    }

private:
    void initWidget() override { widget("pnl_fastjoin").setVisible(false); }

    void controlRegister() override {
        onTap("btn_join", Sound::tabSwitch, [this] { btnJoin(); });
        onTap("btn_create", Sound::tabSwitch, [this] { btnCreate(); });
        onTap("btn_search", Sound::tabSwitch, [this] { btnSearch(); });
        onTap("btn_fajoin", Sound::windowOpen, [this] { btnFajoinIn(); });
        for (const auto name : {"Button_12", "btn_cancel"}) onTap(name, Sound::windowClose, [this] { btnFajoinOut(); });
    }

    void noticeRegister() override {
        on(Notice::UNION_GETLIST_SUCCESS, [this] { showJoinList(); });
        on(Notice::UNION_SELECT_ICON_SUCCESS, [this](const Value& chosen) {
            // Kept as well as shown, because `btnBuild` sends this picture with the founding.
            _selectedIcon = chosen["icon"].toText();
            showSelectedIcon();
        });
    }

    void onEnter() override {
        const Int badges = SQL::getGuildIcon();
        // Badges are looked up by a number from 1 to their count, so the random draw needs at
        // least one; with none the default picture is taken.
        _selectedIcon = badges > 0 ? SQL::getGuildIcon(Random::shared().between(1, badges))["picture"].toText()
                                   : std::string(UnionState::UNION_DEFAULT_ICON);
        selectTab(join);
        // Draws the list that `UnionData` already holds, without a request. `btnJoin` asks for a
        // new one when the player comes back to the tab.
        Global::UIPushNotice(Notice::UNION_GETLIST_SUCCESS);
    }

    void addGuide() override { addStepUI("Btn_add", "btn_fajoin"); }

    // A founding or a join whose reply was lost may have gone through: the refresh of the check brings the guild, and
    // the finder gives way to its hall.
    void refreshData() override {
        if (UnionData.guildId == 0 || _isLeaving) return;
        // Keeps further refreshes from sending a second request while the first is under way. The
        // failure callback clears it so that a later refresh tries again; on success the screen
        // closes and it stays set.
        _isLeaving = true;
        send(
            "Union_GetInfo", {{"guildId", UnionData.guildId}},
            [this](const Value& reply) {
                Dialogs::showDialog("Union", {.param = reply});
                close();
            },
            [this](const Value&) { _isLeaving = false; });
    }

    // ---- Tabs

    enum Tab { join, create, search };

    void selectTab(Tab tab) {
        // In the order of `Tab`, whose values serve as indexes here, so a new tab must take the
        // same place in both.
        static constexpr std::string_view tabs[] = {"btn_join", "btn_create", "btn_search"};
        markTab({tabs[0], tabs[1], tabs[2]}, tab);
        for (int index = 0; index < 3; ++index)
            get<Button>(tabs[index]).setTextColor(index == tab ? Colors::btn_highlight : Colors::btn_normal);
        widget("pnl_join").setVisible(tab == join);
        widget("pnl_create").setVisible(tab == create);
        widget("pnl_search").setVisible(tab == search);
        _tab = tab;
    }

    void btnJoin() {
        // Tapping the tab that is already open sends nothing; only a change back to it fetches the
        // list.
        if (_tab == join) return;
        selectTab(join);
        refreshJoinList();
    }

    void btnCreate() {
        selectTab(create);
        ExWord::editHandler(get<EditBox>("edit_name"), nameUnits, L(13001));
        // The icon is read at the tap, so the picker opens on the latest choice.
        onTap("btn_modify", [this] { open("UnionSelectIcon", {.param = {{"icon", _selectedIcon}}}); });
        // Only a refusal of the gate or of the price clicks.
        onTap("btn_build", Sound::none, [this] { btnBuild(); });
        showSelectedIcon();
    }

    void btnSearch() {
        selectTab(search);
        ExWord::editHandler(get<EditBox>("edit_id"), idUnits, L(13000));
        onTap("btn_find", [this] { btnFind(); });
    }

    // ---- Joining

    void showJoinList() {
        // A copy, so that the rows and their `idx` still match when a later reply replaces the
        // list in `UnionData`.
        _joinUnionList = UnionData.unionList;
        // Copied before the sort, so the quick join gets the guilds in the order `UnionData` has
        // them.
        _oneKeyIn = _joinUnionList;
        UnionController::unionJoinSortList(_joinUnionList);
        widget("img_none").setVisible(_joinUnionList.empty());
        fillList("list_join", _joinUnionList, [](Widget& cell, const GuildBrief& guild, int index) {
            showGuild(cell, guild);
            showJoinButton(cell, guild, false);
            // The guild is captured by value, and `index` is its place after sorting, which is the
            // place `showApplied` looks up.
            cell.button("btn_join_instant").onClick([guild, index] {
                Music::playEffect(Sound::baseButton);
                btnJoinInstant({.guildId = guild.guildId, .joinVerify = guild.joinVerify, .idx = index});
            });
        }).scrollToStart();
    }

    void btnFajoinIn() {
        GuideManager::count(true);
        const std::vector<GuildBrief> candidates = UnionController::quickJoinChoices(_oneKeyIn, PlayerData.lv);
        // `pick` needs something to pick from, so an empty choice ends here with a message and the
        // panel stays hidden.
        if (candidates.empty()) return void(Message::show(L(111080)));
        const GuildBrief picked = Random::shared().pick(candidates);
        Widget& panel = widget("pnl_fastjoin");
        showGuild(panel, picked);
        // Set here because `showGuild` leaves this label to `showJoinButton`, which the panel
        // doesn't use.
        panel.label("lbl_joinMode").setText(L(13031));
        // Bound at each opening, so that the button carries the guild picked this time.
        onTap("btn_fastjoin",
              [picked] { btnJoinInstant({.guildId = picked.guildId, .joinVerify = picked.joinVerify}); });
        panel.setVisible(true);
    }

    // ---- Founding

    void showSelectedIcon() {
        // A picture without a row in the badge table is not drawn, and the badge shown before
        // stays.
        if (SQL::getGuildIconByPicture(_selectedIcon)) UnionViews::showBadge(image("img_icon"), _selectedIcon);
    }

    void btnBuild() {
        // The checks run from the gate to the price, and the first that fails ends the attempt
        // with nothing sent and the name still in its field.
        if (!Unlock::isUnionCreate(true)) return Music::playEffect(Sound::baseButton);
        EditBox& field = get<EditBox>("edit_name");
        const std::string name = field.text();
        if (ExWord::getCNENLength(name) == 0 || UnionViews::trimmed(name).empty()) return void(Message::show(L(13001)));
        // `forbidWords` returns true for a text that passes, so it is the false result that
        // refuses the name.
        if (!MaskWordController::forbidWords(name)) return void(Message::show(L(31004)));
        // Whitespace inside a name is refused too: "ab c" gets past the first test, which looks
        // only for something left after trimming, and stops here.
        if (UnionViews::hasWhitespace(name)) return void(Message::show(L(31007)));
        if (PlayerData.diamond < UnionState::UNION_CREATE_COST) {
            Music::playEffect(Sound::baseButton);
            return UIHelper::isGuideToRecharge(L(10025), true);
        }
        send("Union_Create", {{"name", Codec::urlEncode(name)}, {"image", _selectedIcon}}, [this] { founded(); });
    }

    void founded() {
        get<EditBox>("edit_name").setText("");
        UnionController::becomeChief();
        Music::playEffect("otherGrow");
        // `UnionData.guildId` must hold the new guild's id by now, since the hall's info is asked
        // for by it.
        send("Union_GetInfo", {{"guildId", UnionData.guildId}}, [this](const Value& reply) {
            TaskCodeHelp::playAniAfterReaserach(layout(), TaskCodeHelp::Stamp::Union);
            // The reply is captured by value because the delayed call runs after this callback has
            // returned. The hall opens a second after the stamp starts playing.
            button("btn_build").run(sequence(delay(secondsBeforeHall), call([this, reply] {
                                                 Dialogs::showDialog("Union", {.param = reply});
                                                 close();
                                             })));
        });
    }

    // ---- Searching

    void btnFind() {
        EditBox& field = get<EditBox>("edit_id");
        // Copied before the field is emptied, so each try leaves an empty box whatever the checks
        // below decide.
        const std::string text = field.text();
        field.setText("");
        if (ExWord::getCNENLength(text) == 0 || UnionViews::trimmed(text).empty()) return void(Message::show(L(13000)));
        if (!MaskWordController::forbidWords(text)) return;
        // Blanks around the number are dropped, so " 123 " searches for 123. Text that yields no
        // number is searched as id 0.
        const Int id = Strings::toInt(UnionViews::trimmed(text)).value_or(0);
        send("Union_Search", {{"guildId", id}}, [this, id](const Value& reply) {
            GuildBrief found = GuildBrief::from(reply);
            // The id that was asked for replaces whatever the reply gave, and the join button of
            // the row then sends it.
            found.guildId = id;
            // Each search replaces the last result. It is kept in a field because `showApplied`
            // draws it again later.
            _searchUnionList = {found};
            drawSearch();
        });
    }

    void drawSearch() {
        fillList("list_search", _searchUnionList, [](Widget& cell, const GuildBrief& guild) {
            showGuild(cell, guild, false);
            showJoinButton(cell, guild, true);
            cell.button("btn_join_instant").onClick([guild] {
                Music::playEffect(Sound::baseButton);
                btnJoinInstant({.guildId = guild.guildId, .joinVerify = guild.joinVerify, .from = "search"});
            });
        });
    }

    Tab _tab = join;
    bool _isLeaving = false;
    std::string _selectedIcon;
    // The sorted list on screen, the same guilds unsorted for the quick join, and the result of
    // the last search.
    std::vector<GuildBrief> _joinUnionList, _oneKeyIn, _searchUnionList;
};

/// Joins at once, or applies, to the guild. Chat and the marquee call it too, whether or not the finder is open.
void btnJoinInstant(const JoinRequest& request) {
    // Applying to one's own guild is answered here, without a request.
    if (request.guildId == UnionData.guildId) return void(Message::show(L(13224)));
    Requests::send("Union_Apply", {{"guildId", request.guildId}}, [request] {
        // Looked up when the reply comes and not before, since the screen may have closed in
        // between; it is null when the finder isn't open.
        auto* finder = Dialogs::find<UnionJoin>(screenName);
        // An empty `joinVerify` equals no mode, so a caller that doesn't know the mode skips this
        // branch. A guild id that is still zero means the application waits for approval.
        if (request.joinVerify == UnionState::UNION_JOIN_VERIFY && UnionData.guildId == 0) {
            Message::show(L(13005));
            if (finder) finder->showApplied(request);
        } else if (UnionData.guildId != 0) {
            Requests::send("Union_GetInfo", {{"guildId", UnionData.guildId}}, [](const Value& reply) {
                // Copied because the reply is const and the hall's parameter needs the extra
                // `from` entry.
                Value param = reply;
                Dialogs::showDialog("Union", {.param = param.set("from", "joinInstant")});
                // Asked again instead of using `finder`, since a second reply has passed since
                // that lookup and the pointer may no longer hold.
                if (Dialogs::isOpen(screenName)) Dialogs::closeDialog(screenName);
                Message::show(L(13006));
            });
        } else {
            // The player is still without a guild and no application is known to wait, so the
            // finder hides the quick-join panel and fetches the list again.
            Message::show(L(111088));
            if (finder) {
                finder->btnFajoinOut();
                finder->refreshJoinList();
            }
        }
    });
}

const ScreenEntry<UnionJoin> entry{
    "UnionJoin", {.layout = "UnionJoin", .banner = true, .footer = false, .background = Background::common}};
// Callers through the seam give only the id, so the mode stays empty and the origin and row keep
// their defaults.
const SeamEntry recruitLine{Seams::btnJoinInstant, [](Int guildId) { btnJoinInstant({.guildId = guildId}); }};

} // namespace
} // namespace sortie
