/*
 * Shows four lists in one recycling view. chooseTab() sets the tab, draws what is already at hand
 * and asks the server for the current state; reload() then draws the rows that rows() picks for
 * the tab. Buttons send requests whose replies are handled on the spot or pushed as notices, and
 * the handlers bring FriendsData or the search results up to date where needed before they call
 * reload(). Two flags shape the friends tab: one holds the friends back until they have been
 * fetched, the other turns the tab into a choice of somebody to write to.
 */
#include "app/controller/FriendsController.h"
#include "app/data/ChatData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {
namespace {

// The order matters: chooseTab() subtracts 1 to find the button to mark, so friends is button 0
// and ban is button 3. The first value is the state before any choice; it keeps the opening call
// of chooseTab() from being taken for a repeat.
enum class Tab { nothing, friends, search, check, ban };
// Tells which search was sent last. The reply is read accordingly, and so is what leaves the
// results once a request has been made.
enum class SearchAction { random, one };
constexpr int searchUnits = 30;
constexpr Int searchTabParam = 2;

/// The player's friends, commanders to befriend, the requests to answer and the black list of the chat.
class Friends final : public Screen {
    void initWidget() override {
        ExWord::editHandler(get<EditBox>("edit_search"), searchUnits, L(6011));
        // The parameter has two forms: the text "fromChat" starts whispering, and the number 2
        // opens the search tab in onEnter().
        _isWhispering = _param.isText() && _param.text() == "fromChat";
    }

    void controlRegister() override {
        onTap("btn_friends", Sound::tabSwitch, [this] { chooseTab(Tab::friends); });
        onTap("btn_search", Sound::tabSwitch, [this] { chooseTab(Tab::search); });
        onTap("btn_check", Sound::tabSwitch, [this] { chooseTab(Tab::check); });
        onTap("btn_ban", Sound::tabSwitch, [this] { chooseTab(Tab::ban); });
        onTap("btn_refresh", Sound::baseButton, [this] { searchRandom(); });
        onTap("btn_find", Sound::baseButton, [this] { searchByName(); });
        onTap("btn_receiveAll", Sound::baseButton, [this] { receiveAll(); });
        onTap("btn_sendAll", Sound::baseButton, [this] { giveAll(); });
        onTap("btn_agreeAll", Sound::baseButton, [this] { answerAll("Friends_AgreeAll"); });
        onTap("btn_refuseAll", Sound::baseButton, [this] { answerAll("Friends_RefuseAll"); });
    }

    // Other screens hear what these replies did, too.
    void noticeRegister() override {
        // The day's gifts to send and to take come only with the list's own fetch; the list stays where it was.
        on(Notice::NEW_DAY, [this] {
            // The other tabs need no fetch now, since choosing the friends tab makes one.
            if (_tab != Tab::friends) return;
            // The reply is not pushed as FRIENDS_GETLIST_SUCCESS, whose handler would scroll to
            // the top.
            send("Friends_GetList", {}, [this] {
                _isListed = true;
                FriendsController::sortFriendsByLevel();
                reload();
            });
        });
        on(Notice::FRIENDS_GETLIST_SUCCESS, [this] {
            _isListed = true;
            FriendsController::sortFriendsByLevel();
            reload(true);
        });
        on(Notice::FRIENDS_SEARCH_SUCCESS, [this](const Value& reply) {
            _found = FriendsController::readSearchResults(reply["friends"], _action == SearchAction::random);
            reload(true);
        });
        on(Notice::FRIENDS_REQUEST_SUCCESS, [this](const Value& asked) {
            Message::show(L(6001));
            // A search by name is done with once its result has been asked. Of a random selection
            // just the one asked disappears, so that the others can still be chosen.
            if (_action == SearchAction::one)
                _found.clear();
            else
                removePlayer(_found, asked["id"].toText());
            reload();
        });
        on(Notice::FRIENDS_AGREE_SUCCESS, [this] {
            Message::show(L(6012));
            reload();
        });
        on(Notice::FRIENDS_REFUSE_SUCCESS, [this] { reload(); });
        on(Notice::FRIENDS_RECEIVE_ALL_SUCCESS, [this](const Value& reply) {
            // The marks follow the ids in the reply, so a friend whose gift was not taken keeps
            // the offer.
            FriendsController::markGiftsTaken(reply["getFids"]);
            reload();
        });
        on(Notice::FRIENDS_AGREE_ALL_SUCCESS, [this](const Value& reply) {
            FriendsController::removeAcceptedRequests(reply["addFriends"]);
            reload(true);
        });
        on(Notice::FRIENDS_REFUSE_ALL_SUCCESS, [this] { reload(true); });
        on(Notice::FRIENDS_DELETE_SUCCESS, [this] { reload(); });
        on(Notice::FRIENDS_UNBANNED_SUCCESS, [this](const Value& unblocked) {
            FriendsController::removeFromBlackListDetail(unblocked["fid"].toText());
            reload();
        });
    }

    void onEnter() override {
        FriendsController::seenNewMessages();
        if (_param.toInt() == searchTabParam) {
            // The parameter is used up here, so entering once more would ask for the friends tab.
            _param = {};
            chooseTab(Tab::search);
        } else {
            chooseTab(Tab::friends);
        }
    }

    void checkUIHint() override {
        RedPoint::hint(button("btn_friends"), FriendsController::checkFriendGiftHint());
        RedPoint::hint(button("btn_check"), FriendsController::checkFriendInviteHint());
    }

    // ---- Tabs

    void chooseTab(Tab tab) {
        // A tap on the current tab sends no request and keeps the scroll position.
        if (tab == _tab) return;
        _tab = tab;
        markTab({"btn_friends", "btn_search", "btn_check", "btn_ban"}, static_cast<int>(tab) - 1);
        widget("pnl_footFriends").setVisible(tab == Tab::friends);
        widget("pnl_footSearch").setVisible(tab == Tab::search);
        widget("pnl_footCheck").setVisible(tab == Tab::check);
        // While whispering, the friends tab serves to pick a partner, so the buttons for gifts are
        // hidden here and in showRow().
        const bool isWhispering = _isWhispering && tab == Tab::friends;
        button("btn_receiveAll").setVisible(!isWhispering);
        button("btn_sendAll").setVisible(!isWhispering);
        // Draws before the reply is there; otherwise the rows of the previous tab would stay under
        // the new one until then.
        reload();
        switch (tab) {
        case Tab::friends: send("Friends_GetList", {}, pushing(Notice::FRIENDS_GETLIST_SUCCESS)); break;
        case Tab::search: searchRandom(); break;
        // If the player has changed tabs before the reply, reload() draws the tab chosen by then
        // and not the one that asked.
        case Tab::check: send("Friends_GetRequestList", {}, [this] { reload(true); }); break;
        case Tab::ban: send("Friends_GetBannedList", {}, [this] { reload(true); }); break;
        case Tab::nothing: break;
        }
    }

    // ---- Searching

    void searchRandom() {
        // Set before sending, because the handler of the reply reads it.
        _action = SearchAction::random;
        // One message serves both searches: type 2 with fid 0 here, type 1 with the typed text in
        // searchByName().
        send("Friends_Search", {{"type", 2}, {"fid", 0}}, pushing(Notice::FRIENDS_SEARCH_SUCCESS));
    }

    void searchByName() {
        EditBox& field = get<EditBox>("edit_search");
        const std::string text = field.text();
        // Trimming serves the test alone. A text of blanks is refused and stays in the field,
        // while " ace " is sent with its blanks.
        if (Strings::trim(text).empty()) return void(Message::show(L(6002)));
        field.setText("");
        _action = SearchAction::one;
        // The text is free input and may hold spaces or letters outside ASCII, hence the encoding.
        send("Friends_Search", {{"type", 1}, {"fid", Codec::urlEncode(text)}}, pushing(Notice::FRIENDS_SEARCH_SUCCESS));
    }

    /// A reply handler that tells everybody of the reply.
    static Callback pushing(std::string_view notice) {
        // The handler keeps a view of the notice's name, so that text must live until the reply.
        // It holds no pointer to the screen.
        return [notice](const Value& reply) { Global::UIPushNotice(notice, reply); };
    }

    // ---- The list

    std::vector<PlayerBrief> rows() const {
        switch (_tab) {
        case Tab::friends:
            // Records from before this visit may be out of date, so the tab stays empty until the
            // first fetch.
            if (!_isListed) return {};
            // The rows are plain PlayerBrief copies, which is why showRow() looks up the friend's
            // record again for the gift flags.
            return {FriendsData.friends.begin(), FriendsData.friends.end()};
        case Tab::search: return _found;
        case Tab::check: return FriendsData.askFriends;
        case Tab::ban: return FriendsData.chatBlackListDetail;
        case Tab::nothing: break;
        }
        return {};
    }

    /// From the top, or where the player had scrolled to.
    void reload(bool fromTop = false) {
        const std::vector<PlayerBrief> shown = rows();
        // Shows 0 until the list has been fetched, in keeping with rows().
        const std::size_t friends = _isListed ? FriendsData.friends.size() : 0;
        label("lbl_count").setText(fmt::format("{}/{}", friends, FriendsState::MAX_FRIENDS));
        widget("pnl_empty").setVisible(_tab == Tab::friends && shown.empty());
        RecyclingView& list =
            fillList("list", shown, [this](Widget& cell, const PlayerBrief& player) { showRow(cell, player); });
        if (fromTop) list.scrollToStart();
    }

    // A recycled cell may have shown another player or another tab before. The visibility of its
    // buttons is therefore set outright in both directions, and the taps are bound anew.
    void showRow(Widget& cell, const PlayerBrief& player) {
        PlayerCell::in(cell.widget("pnl_head")).show(player.toValue());
        cell.label("lbl_name").setText(PlayerText::name(player.name));
        cell.label("lbl_force").setText(player.force);
        // Three cases: online, offline with a known last visit, and neither. In the last one the
        // label is hidden, since it may still hold the text of an earlier row.
        cell.label("lbl_online").setVisible(player.isOnline || player.lastLoadTime.has_value());
        if (player.isOnline)
            cell.label("lbl_online").setText(L(111307)).setColor(Colors::green);
        else if (player.lastLoadTime)
            cell.label("lbl_online")
                .setText(L(12071) + " " + FriendsController::getLastLoginText(*player.lastLoadTime))
                .setColor(Colors::grey);

        const bool isFriendsTab = _tab == Tab::friends;
        // A refresh may replace or reorder the friends while their rows are on show.
        const auto found = std::ranges::find(FriendsData.friends, player.uid, &FriendRecord::uid);
        // Null on the other tabs and for a friend who has left the list since the row was made;
        // the buttons for gifts are then hidden.
        const FriendRecord* own = isFriendsTab && found != FriendsData.friends.end() ? &*found : nullptr;
        cell.button("btn_take").setVisible(own && !_isWhispering && own->canGetGift);
        cell.button("btn_give").setVisible(own && !_isWhispering);
        // Once the gift has been sent the button stays in sight, but it is disabled and its
        // picture is grey.
        cell.button("btn_give").setEnabled(own && own->canSendGift);
        cell.image("img_energy").setGrey(!(own && own->canSendGift));
        cell.button("btn_whisper").setVisible(isFriendsTab && _isWhispering);
        cell.button("btn_request").setVisible(_tab == Tab::search);
        cell.button("btn_accept").setVisible(_tab == Tab::check);
        cell.button("btn_refuse").setVisible(_tab == Tab::check);
        cell.button("btn_unblock").setVisible(_tab == Tab::ban);

        // The handlers keep copies, because the row they were made from may be gone by the time of
        // a tap.
        const std::string uid = player.uid;
        onTap(cell.button("btn_take"), Sound::baseButton, [this, uid] { receive(uid); });
        onTap(cell.button("btn_give"), Sound::baseButton, [this, uid] { giveGift(uid); });
        onTap(cell.button("btn_whisper"), Sound::baseButton, [player] { whisper(player); });
        onTap(cell.button("btn_request"), Sound::baseButton, [this, uid] { request(uid); });
        onTap(cell.button("btn_accept"), Sound::baseButton, [this, uid] { answer("Friends_Agree", uid); });
        onTap(cell.button("btn_refuse"), Sound::baseButton, [this, uid] { answer("Friends_Refuse", uid); });
        onTap(cell.button("btn_unblock"), Sound::baseButton, [this, uid] { unblock(uid); });
    }

    // ---- What the rows do

    void request(const std::string& uid) {
        // The notice carries the id that was asked for and not the reply, so that its handler can
        // take this player out of the results.
        send("Friends_Request", {{"fid", uid}}, [uid] {
            Global::UIPushNotice(Notice::FRIENDS_REQUEST_SUCCESS, {{"id", uid}});
        });
    }

    void answer(std::string_view message, const std::string& uid) {
        // The message decides the notice: whatever is not "Friends_Agree" counts as a refusal.
        const bool isAgree = message == "Friends_Agree";
        send(message, {{"fid", uid}},
             pushing(isAgree ? Notice::FRIENDS_AGREE_SUCCESS : Notice::FRIENDS_REFUSE_SUCCESS));
    }

    void answerAll(std::string_view message) {
        // Without open requests the player gets a message and nothing is sent.
        if (FriendsData.askFriends.empty()) return void(Message::show(L(6010)));
        const bool isAgree = message == "Friends_AgreeAll";
        send(message, {}, pushing(isAgree ? Notice::FRIENDS_AGREE_ALL_SUCCESS : Notice::FRIENDS_REFUSE_ALL_SUCCESS));
    }

    void giveGift(const std::string& uid) {
        send(
            "Friends_Give", {{"fid", uid}},
            [this](const Value& reply) {
                Message::show(L(101420));
                // The flags follow the list in the reply and not the uid that was asked for.
                FriendsController::markGiftsSent(reply["sendList"]);
                reload();
            },
            readAgainIfLost());
    }

    void giveAll() {
        // Before the first fetch the player gets the same message as with no friends at all.
        if (!_isListed || FriendsData.friends.empty()) return void(Message::show(L(110593)));
        send(
            "Friends_GiveAll", {},
            [this](const Value& reply) {
                // A count of 0 means that no gift went out: the flags stay as they are and the
                // list is not redrawn.
                if (reply["sendNum"].toInt() <= 0) return void(Message::show(L(101421)));
                Message::show(L(101420));
                FriendsController::markGiftsSent(reply["sendList"]);
                reload();
            },
            readAgainIfLost());
    }

    void receive(const std::string& uid) {
        send(
            "Friends_Receive", {{"fid", uid}},
            [this](const Value& reply) {
                // A single gift counts as 1; receiveAll() takes its amount from the reply instead.
                Message::show(L(101410, {1}));
                // markGiftsTaken() is given a list elsewhere, so the single id is wrapped in one.
                FriendsController::markGiftsTaken(Value::list({reply["fid"]}));
                reload();
            },
            readAgainIfLost());
    }

    void receiveAll() {
        if (!_isListed || FriendsData.friends.empty()) return void(Message::show(L(110593)));
        send(
            "Friends_ReceiveAll", {},
            [](const Value& reply) {
                // The handler in noticeRegister() marks the gifts and redraws; here just the
                // message is left to show, with another text if the amount is 0.
                Global::UIPushNotice(Notice::FRIENDS_RECEIVE_ALL_SUCCESS, reply);
                const Int energy = reply["spyGotNum"].toInt();
                Message::show(energy > 0 ? L(101410, {energy}) : L(101411));
            },
            readAgainIfLost());
    }

    /// Gifts sent or taken whose reply is lost may have gone through: the friends are read anew, so that none is
    /// offered again.
    Callback readAgainIfLost() {
        return [this](const Value& refusal) {
            // A refusal with content is an answer from the server, so the flags on show still
            // hold. Its absence is treated as a lost reply and leads to a new fetch, which also
            // scrolls the list to the top.
            if (!refusal.isPresent()) send("Friends_GetList", {}, pushing(Notice::FRIENDS_GETLIST_SUCCESS));
        };
    }

    void unblock(const std::string& uid) {
        send("Friends_DeleteFromList", {{"fid", uid}}, [this](const Value& reply) {
            // Without an id in the reply the black list stays as it is.
            if (!reply.has("fid")) return;
            FriendsController::removeFromBlackListDetail(reply["fid"].toText());
            reload();
        });
    }

    static void whisper(const PlayerBrief& player) {
        // A chat that is already open is closed as well, so that it opens anew with this player as
        // the partner.
        for (const auto name : {"Friends", "ChatMain"})
            if (Dialogs::isOpen(name)) Dialogs::closeDialog(name);
        Dialogs::showDialog("ChatMain", {.param = ChatState::TYPE_SECRET, .extparam = player.toValue()});
    }

    Tab _tab = Tab::nothing;
    SearchAction _action = SearchAction::random;
    // The last results, less the players asked since. They are kept while other tabs are open and
    // shown again on return until the new search is answered.
    std::vector<PlayerBrief> _found;
    // Set in initWidget() and unchanged after that.
    bool _isWhispering = false;
    /// The friend list has been fetched since the screen opened.
    bool _isListed = false;
};

const ScreenEntry<Friends> entry{"Friends", {.layout = "Friends", .popup = true}};

} // namespace
} // namespace sortie
