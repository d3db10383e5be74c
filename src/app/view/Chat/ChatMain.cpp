/*
 * Draws the chat popup and sends what the player types. Choosing a tab goes through btnType(),
 * which sets _curType, shows the matching widgets, resets the tab's state and then draws its
 * lines; the methods after it branch on _curType, so it has to be set first. Lines, partners and
 * the cooldown live in ChatData, while this screen holds the tab, the line whose report button
 * shows and the drawn cells. Update notices redraw the visible tab without resetting it. The
 * system tab is handed to an embedded ChatNotices.
 */
#include "app/controller/ChatController.h"
#include "app/controller/ErrorController.h"
#include "app/controller/MaskWordController.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/ExWordViews.h"
#include "app/view/Chat/ChatNotices.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <ranges>

namespace sortie {
namespace {

// Row of the unlock table whose note and level fill the text of the guild tab while guilds are
// locked.
constexpr Int guildUnlockRow = 19;
/// A head cell past the medals takes the plain colours.
constexpr Int unrankedHead = 4;
// The timer is registered in setUIShow() and removed in WorldChatTimer() under this one key.
constexpr std::string_view timerKey = "WorldChatTimer";
/// Characters in a line, in display units of two; a game master may write longer ones.
constexpr int lineUnits = 28, gameMasterLineUnits = 100;
// Drives both the tap handlers and the tab highlighting; a tab added here also needs its own case
// in tabName(), or it falls back to the world button.
constexpr Int channelTabs[] = {ChatState::TYPE_WORLD, ChatState::TYPE_UNION, ChatState::TYPE_SECRET,
                               ChatState::TYPE_SYSTEM};

// The mark goes on after PlayerText::name() has run, so that call sees just the name itself.
std::string shownName(const ChatParty& party) {
    const std::string name = PlayerText::name(party.name);
    return party.isGameMaster ? "【GM】" + name : name;
}

Color nameColor(const ChatParty& party) {
    return party.isGameMaster ? Colors::var_red : Colors::normal;
}

// The comparison is strict: with an end time of 5000 the channel still cools at 4999 and is free
// at 5000.
bool isWorldCoolingDown() {
    return ChatData.worldChatEndTime > PlayerData.KAV_SERVER_TIME;
}

/// The chat: the world and guild channels, the whispers and the system's notices. What it selects outlasts it.
class ChatMain final : public Screen {
    void initWidget() override {
        const int units = PlayerData.isGameMaster ? gameMasterLineUnits : lineUnits;
        for (const auto name : {"edit_world", "edit_union", "edit_secret"})
            ExWord::editHandler(get<EditBox>(name), units, L(6313));
        if (!Unlock::isWorldChat()) get<EditBox>("edit_world").setPlaceholder(L(110044, {Unlock::getWorldChatLv()}));
        // Has to exist before the system tab is chosen, because refreshData() and refreshUI() call
        // straight through this handle.
        _notices = embed<ChatNotices>("pnl_system");
    }

    void controlRegister() override {
        for (const Int tab : channelTabs) onTap(tabName(tab), Sound::tabSwitch, [this, tab] { btnType(tab); });
        // A send plays its own effects.
        onTap("btn_send", Sound::none, [this] { btnSend(); });
        onTap("pnl_noUnion", Sound::windowOpen, [this] { btnJoinUnion(); });
        onTap("btn_joinUnion", Sound::windowOpen, [this] { btnJoinUnion(); });
    }

    // The three channel updates go through refreshUI() alone, so the report button stays with its
    // line. Coming back from the friends runs the whole btnType(), which resets that and the
    // chosen partner as well.
    void noticeRegister() override {
        on(Notice::CHAT_UPDATE_WORLD, [this] { redrawIfShown(ChatState::TYPE_WORLD); });
        on(Notice::CHAT_UPDATE_LEGION, [this] { redrawIfShown(ChatState::TYPE_UNION); });
        on(Notice::CHAT_UPDATE_WHISPER, [this] { redrawIfShown(ChatState::TYPE_SECRET); });
        on(Notice::FRIENDS_MANAGE_BACK, [this] { btnType(_curType); });
    }

    void onEnter() override {
        // The opener may pass a tab number; anything else opens the world channel. The login reply
        // below redraws whichever tab is current when it arrives, which need not be the one opened
        // here.
        btnType(_param.isNumber() ? _param.toInt() : ChatState::TYPE_WORLD);
        // Opened from a whisper elsewhere before the chat button was ever used: the channels still lack their lines.
        if (!ChatData.hasChannelLists)
            send("Chat_Login", {{"guildId", UnionData.guildId}, {"uid", PlayerData.uid}},
                 [this] { btnType(_curType); });
    }

    void btnClose() override {
        ChatController::leave();
        close();
    }

    // A hint can change while the whispers are open, so the partner strip is drawn again for its
    // dots; the conversation beside it is left alone.
    void checkUIHint() override {
        RedPoint::hint(button("btn_secret"), ChatController::checkWorldChatHint());
        if (_curType == ChatState::TYPE_SECRET) refreshPartners();
    }

    // ---- Tabs

    void btnType(Int tab) {
        // The order matters: the calls below read _curType, and refreshData() clears the old state
        // before refreshUI() draws from it. The player from _extparam comes last, since on the
        // whisper tab it draws the whispers once more.
        _curType = tab;
        setUIShow();
        refreshData();
        refreshUI();
        if (_extparam.isMap()) createNewPlayerInfo(_extparam);
    }

    void setUIShow() {
        // Ticks only while there is a cooldown to wait for; WorldChatTimer() takes the timer away
        // again.
        if (isWorldCoolingDown()) everySecond(timerKey, [this] { WorldChatTimer(); });
        for (const Int tab : channelTabs) {
            // The current tab's button is disabled, so tapping it cannot run btnType() again and
            // reset the tab.
            button(tabName(tab)).setEnabled(tab != _curType);
            titleTab(button(tabName(tab)), tab == _curType);
        }
        label("lbl_title").setText(button(tabName(_curType)).text());
        const bool isWorld = _curType == ChatState::TYPE_WORLD;
        // This sets the look of the button alone. btnSend() checks the lock and the cooldown
        // itself and does not rely on the button being dim.
        button("btn_send").setBright(!isWorld || (Unlock::isWorldChat() && !isWorldCoolingDown()));

        const bool isSecret = _curType == ChatState::TYPE_SECRET, isSystem = _curType == ChatState::TYPE_SYSTEM;
        widget("pnl_secret").setVisible(isSecret);
        widget("pnl_system").setVisible(isSystem);
        widget("pnl_common").setVisible(!isSecret && !isSystem);
        widget("pnl_edit").setVisible(!isSystem);
        // The guild list is missing here because its visibility also depends on having a guild;
        // showGuildTip() decides it.
        widget("list_world").setVisible(isWorld);
        get<EditBox>("edit_world").setVisible(isWorld);
        get<EditBox>("edit_union").setVisible(_curType == ChatState::TYPE_UNION);
        get<EditBox>("edit_secret").setVisible(isSecret);
        ChatController::showTab(_curType);
        showGuildTip(_curType == ChatState::TYPE_UNION);
        RedPoint::hint(button("btn_secret"), ChatController::checkWorldChatHint());
    }

    static const char* tabName(Int tab) {
        switch (tab) {
        case ChatState::TYPE_UNION: return "btn_union";
        case ChatState::TYPE_SECRET: return "btn_secret";
        case ChatState::TYPE_SYSTEM: return "btn_system";
        default: return "btn_world";
        }
    }

    // On the guild tab exactly one of the list and the panel shows: the list with a guild, the
    // panel without. On other tabs both are hidden, which is why this also runs for them.
    void showGuildTip(bool isGuildTab) {
        const bool hasGuild = UnionData.guildId != 0;
        widget("list_union").setVisible(isGuildTab && hasGuild);
        widget("pnl_noUnion").setVisible(isGuildTab && !hasGuild);
        if (!isGuildTab || hasGuild) return;
        const bool isOpen = Unlock::isUnion();
        const Row unlock = SQL::getUnlock(guildUnlockRow);
        // Once guilds are open the text is the same one btnSend() shows to a player without a
        // guild; before that it is built from the unlock row, and the join button stays hidden.
        label("lbl_noUnion")
            .setText(isOpen
                         ? L(101443)
                         : L(30005, {unlock["note"].toText() + unlock["lv"].toText(), unlock["note"], unlock["lv"]}));
        button("btn_joinUnion").setVisible(isOpen);
    }

    void btnJoinUnion() {
        // Goes through btnClose() rather than close(), so that ChatController::leave() runs here
        // too.
        btnClose();
        Seams::btnUnion();
    }

    // ---- What the tab shows

    const std::vector<ChatRecord>* channel() const {
        switch (_curType) {
        case ChatState::TYPE_WORLD: return &ChatData.listWorld;
        case ChatState::TYPE_UNION: return &ChatData.listUnion;
        case ChatState::TYPE_SECRET: return &ChatData.listSecret;
        // The system tab has no records of this kind; refreshUI() returns for it before it
        // dereferences the result.
        default: return nullptr;
        }
    }

    void refreshData() override {
        if (_curType == ChatState::TYPE_SYSTEM) return _notices->refreshData();
        // These two are reset together: _warned is the line itself and _warningIndex its present
        // place, so one without the other would mean nothing.
        _warningIndex.reset();
        _warned.reset();
        ChatController::removeBlockedLines(_curType);
        // Position 0 means no partner. refreshUISecret() calls keepPartnerSelected() before it
        // reads the selection again.
        ChatController::selectPartner(0);
        ChatController::buildSecretIndex();
    }

    void refreshUI() override {
        if (_curType == ChatState::TYPE_SECRET) return refreshUISecret();
        if (_curType == ChatState::TYPE_SYSTEM) return _notices->show();
        // Without a guild the list is hidden behind the join panel, so there is nothing to draw.
        if (_curType == ChatState::TYPE_UNION && UnionData.guildId == 0) return;
        ListView& list = get<ListView>(_curType == ChatState::TYPE_WORLD ? "list_world" : "list_union");
        list.clearItems();
        // Cleared along with the list, since _cells[i] has to be the cell of records[i];
        // touchBubble() looks cells up by record index.
        _cells.clear();
        const std::vector<ChatRecord>& records = *channel();
        // Runs before the loop because showRecord() compares each index with the _warningIndex
        // found here.
        findWarned(records);
        for (std::size_t index = 0; index < records.size(); ++index) {
            const bool isOwn = records[index].from.id == PlayerData.uid;
            Widget& cell = list.pushItem(layout().instantiate(isOwn ? "pnl_cell2" : "pnl_cell1"));
            _cells.emplace_back(cell);
            showRecord(cell, records[index], index);
        }
        // A list opens at its newest line, which a short screen may not reach with only a few.
        list.scrollToEnd();
    }

    // A hidden tab can skip the redraw: btnType() draws it from the current data when it is
    // chosen.
    void redrawIfShown(Int tab) {
        if (_curType == tab) refreshUI();
    }

    // ---- The world and guild lists

    void showRecord(Widget& cell, const ChatRecord& record, std::size_t index) {
        const bool isOwn = record.from.id == PlayerData.uid;
        const bool isRecruit = record.subtype == ChatState::SUBTYPE_UNION_RECRUIT;
        const Value head{{"uid", record.from.id},         {"lv", record.from.lv},
                         {"vipLv", record.from.vipLevel}, {"image", record.from.headPicture},
                         {"frame", record.fromHeadFrame}, {"milRank", record.milRank}};
        TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, unrankedHead, isOwn);
        // A recruiting line keeps the plain name and colours even when a game master wrote it.
        const bool isMaster = record.from.isGameMaster && !isRecruit;
        cell.label("lbl_name").setText(isMaster ? shownName(record.from) : PlayerText::name(record.from.name));
        cell.label("lbl_name").setColor(isMaster ? Colors::var_red : Colors::normal);
        cell.label("lbl_content")
            .setText(PlayerText::shortened(record.content))
            .setColor(isMaster ? Colors::var_red : Colors::normal);
        cell.label("lbl_time").setText(record.date);
        // The join and report buttons and the bubble are looked up only in cells of other players'
        // lines, which come from a different template.
        if (isOwn) return;
        cell.button("btn_join").setVisible(isRecruit);
        // A redraw keeps the report button where it was; only fresh data clears it.
        cell.button("btn_report").setVisible(_warningIndex == index);
        // A recruiting line offers the join button in place of the bubble tap, so its report
        // button cannot be opened by touch.
        if (isRecruit) {
            onTap(cell.button("btn_join"), [guildId = record.guildId] { Seams::btnJoinInstant(guildId); });
            return;
        }
        // The bubble needs only the index, as each redraw builds new cells with new handlers. The
        // report handler copies the whole record, so the popup gets this line even if the channel
        // has since dropped it.
        onTap(cell.widget("pnl_bubble"), [this, index] { touchBubble(index); });
        onTap(cell.button("btn_report"), [this, record] { openPopup("ChatReport", {.data = record}); });
    }

    /// A full list loses its oldest line to each new one, so the report button follows its line, not its place.
    void findWarned(const std::vector<ChatRecord>& records) {
        // Searches from the newest line, so of two equal records the later one wins. base() of a
        // reverse iterator points one past the match, and equals begin() when there is no match.
        const auto found =
            _warned ? std::ranges::find(records | std::views::reverse, *_warned).base() : records.begin();
        // Takes back that one step: a match at index 7 gives a base at 8, and 8 - 1 is 7 again. If
        // the oldest line was dropped meanwhile, the same record is found at 6.
        _warningIndex =
            found == records.begin() ? std::nullopt : std::optional<std::size_t>(found - records.begin() - 1);
        // The line has left the channel, so it is forgotten and later redraws do not search for
        // it.
        if (!_warningIndex) _warned.reset();
    }

    /// At most one line shows its report button.
    void touchBubble(std::size_t index) {
        const std::optional<std::size_t> before = _warningIndex;
        // A second tap on the same line hides its button; a tap on another line moves it there.
        _warningIndex = before == index ? std::nullopt : std::optional(index);
        _warned = _warningIndex ? std::optional((*channel())[index]) : std::nullopt;
        for (const std::optional<std::size_t> shown : {before, _warningIndex})
            if (shown && *shown < _cells.size() && _cells[*shown])
                _cells[*shown]->button("btn_report").setVisible(_warningIndex == shown);
    }

    // ---- Whispers

    void refreshUISecret() {
        // The selection is settled before selectedPartner() reads it, and the partner is marked
        // read before refreshPartners() draws the dots from newMessageList.
        ChatController::keepPartnerSelected();
        const std::string partner = selectedPartner();
        ChatController::markRead(partner);
        refreshPartners();
        refreshChatSecret(partner);
    }

    std::string selectedPartner() const {
        // curIndex counts from 1. With three partners, 2 gives fidList[1], while 0 or 4 gives an
        // empty string, which callers take as no partner.
        const std::size_t index = ChatData.curIndex;
        return index >= 1 && index <= ChatData.fidList.size() ? ChatData.fidList[index - 1] : "";
    }

    void refreshPartners() {
        ListView& strip = get<ListView>("list_partners");
        // Clearing the strip would lose the player's scroll position, so it is kept here and put
        // back once the cells are in place.
        const Vec2 offset = strip.contentOffset();
        strip.clearItems();
        for (std::size_t index = 0; index < ChatData.fidList.size(); ++index)
            showPartner(strip.pushItem(), ChatData.fidList[index], index + 1);
        // The last cell uses the same template as the partners but swaps its panels, and opens the
        // friends.
        Widget& add = strip.pushItem();
        add.widget("pnl_normal").setVisible(false);
        add.widget("pnl_add").setVisible(true);
        onTap(add, Sound::baseButton, [this] { open("Friends", {.param = "fromChat"}); });
        strip.setContentOffset(offset);
    }

    void showPartner(Widget& cell, const std::string& partner, std::size_t position) {
        const ChatParty& info = ChatController::partnerInfo(partner);
        const bool isSelected = position == ChatData.curIndex;
        cell.widget("pnl_add").setVisible(false);
        cell.widget("pnl_normal").setVisible(true);
        PlayerCell::in(cell.widget("pnl_head")).show({{"image", info.headPicture}, {"lv", info.lv}});
        cell.label("lbl_name").setText(shownName(info)).setColor(nameColor(info));
        cell.widget("img_select").setVisible(isSelected);
        // The selected partner gets no dot, since that conversation is on screen.
        cell.widget("img_dot").setVisible(!isSelected && ChatData.newMessageList.contains(partner));
        // The handler owns a copy of the id, because the parameter refers into fidList, which may
        // change before the tap.
        onTap(cell.button("btn_delete"), [this, partner] { btnDelete(partner); });
        onTap(cell, Sound::baseButton, [this, position] { btnAddPlayer(position); });
    }

    void btnAddPlayer(std::size_t position) {
        if (position == ChatData.curIndex) return;
        ChatController::selectPartner(position);
        refreshUISecret();
    }

    void btnDelete(const std::string& partner) {
        ChatController::removePartner(partner);
        refreshUISecret();
    }

    void refreshChatSecret(const std::string& partner) {
        ListView& conversation = get<ListView>("list_whisper");
        conversation.clearItems();
        conversation.setVisible(!partner.empty());
        // Hidden before the early return, or it would stay visible from an earlier empty
        // conversation when the last partner is removed. No partner and no lines yet are separate
        // states with separate panels.
        widget("pnl_whisperEmpty").setVisible(false);
        widget("pnl_noPartner").setVisible(partner.empty());
        if (partner.empty()) return void(label("lbl_partner").setText(""));
        const ChatParty& info = ChatController::partnerInfo(partner);
        label("lbl_partner").setText(shownName(info)).setColor(nameColor(info));
        const std::vector<ChatRecord>& records = ChatController::conversationWith(partner);
        widget("pnl_whisperEmpty").setVisible(records.empty());
        for (const ChatRecord& record : records) {
            const bool isOwn = record.from.id == PlayerData.uid;
            Widget& cell = conversation.pushItem(layout().instantiate(isOwn ? "pnl_me" : "pnl_others"));
            PlayerCell::in(cell.widget("pnl_head")).show({{"image", record.from.headPicture}});
            cell.label("lbl_time").setText(record.date);
            cell.label("lbl_content")
                .setText(PlayerText::shortened(record.content))
                .setColor(record.from.isGameMaster ? Colors::var_red : Colors::normal);
        }
        // A conversation opens at its newest line, which a short screen may not reach with only a few.
        conversation.scrollToEnd();
    }

    void createNewPlayerInfo(const Value& player) {
        ChatController::createNewPlayerInfo(PlayerBrief::from(player));
        if (_curType == ChatState::TYPE_SECRET) refreshUISecret();
    }

    // ---- Sending

    void btnSend() {
        EditBox& field = get<EditBox>(_curType == ChatState::TYPE_UNION    ? "edit_union"
                                      : _curType == ChatState::TYPE_SECRET ? "edit_secret"
                                                                           : "edit_world");
        // The refusals run before anything is sent, and each leaves the typed text in the field.
        if (_curType == ChatState::TYPE_UNION && UnionData.guildId == 0) return void(Message::show(L(101443)));
        if (_curType == ChatState::TYPE_WORLD) {
            if (!Unlock::isWorldChat(true)) return;
            // The times are in milliseconds and the message takes whole seconds: 4500 left shows
            // as 4.
            if (isWorldCoolingDown())
                return void(
                    Message::show(L(110051, {(ChatData.worldChatEndTime - PlayerData.KAV_SERVER_TIME) / 1000})));
        }
        const std::string text = field.text();
        // A false result from either of these two checks stops the send; only the first shows its
        // message here.
        if (!ChatController::isMaskWord(text)) return void(Message::show(L(111485)));
        if (!MaskWordController::forbidWords(text)) return;
        // Trimming serves this test alone; the text goes out with its spaces as typed.
        if (Strings::trim(text).empty()) {
            Message::show(L(6301));
            return Music::playEffect("screenTip");
        }
        Music::playEffect("messageSend");
        // Every line of the channel answers this message, and one that never went out leaves it waiting: the field
        // is cleared only while it still holds what was sent, so that a new draft stays.
        send(message(), outgoing(text).toValue(), [this, &field, text] {
            if (field.text() == text) field.setText("");
        });
        // The cooldown starts with the send and does not wait for the answer. setUIShow() then
        // dims the button and starts the timer; game masters skip both.
        if (_curType == ChatState::TYPE_WORLD && !PlayerData.isGameMaster) {
            ChatController::startWorldChatCooldown();
            setUIShow();
        }
    }

    std::string_view message() const {
        switch (_curType) {
        case ChatState::TYPE_UNION: return "Chat_SendClub";
        case ChatState::TYPE_SECRET: return "Chat_SendSecret";
        default: return "Chat_SendWorld";
        }
    }

    ChatRecord outgoing(const std::string& text) const {
        ChatRecord record = ChatController::create(_curType, text);
        const std::string partner = selectedPartner();
        // Only a whisper carries a receiver; the other channels leave the field as create() set
        // it.
        if (_curType == ChatState::TYPE_SECRET && !partner.empty()) record.to = ChatController::partnerInfo(partner);
        return record;
    }

    /// The cooldown that ran out leaves the send button bright again.
    void WorldChatTimer() {
        if (isWorldCoolingDown()) return;
        // Removed first; the cooldown is over by now, so setUIShow() does not register the timer
        // again.
        Clock::removeTimeFun(timerKey);
        setUIShow();
    }

    Int _curType = ChatState::TYPE_WORLD;
    // Place of _warned in the drawn channel; findWarned() works it out anew on each redraw of the
    // list.
    std::optional<std::size_t> _warningIndex;
    std::optional<ChatRecord> _warned; ///< The line whose report button shows.
    std::vector<Handle<Widget>> _cells;
    Handle<ChatNotices> _notices;
};

const ScreenEntry<ChatMain> entry{"ChatMain", {.layout = "Chat", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
