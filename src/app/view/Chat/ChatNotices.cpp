/*
 * Shows the event notices in the chat's system tab and lets the player choose which kinds to ban
 * or to show. refreshData() copies the notices and filters them, and refreshUISystem() draws that
 * copy, so data has to be refreshed before the list. The filter panel serves both purposes:
 * _noticeChooseType picks the mark table and _curRange the audience, with 0 for none. Closing the
 * panel applies a ban and rebuilds the list.
 */
#include "app/view/Chat/ChatNotices.h"

#include "app/battle/BattleUI.h"
#include "app/controller/ChatController.h"
#include "app/data/NoticeData.h"
#include "app/data/Record.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/util/PrintOut.h"

#include <algorithm>
#include <set>

namespace sortie {
namespace {

// Each audience with the id of its label; the filter panel lists them in this order.
constexpr std::pair<Int, Int> ranges[] = {{NoticeState::RANGE_TYPE_SELF, 111108},
                                          {NoticeState::RANGE_TYPE_FRIENDS, 111109},
                                          {NoticeState::RANGE_TYPE_UNION, 111110}};

// True for an empty map whichever value is asked for, so an audience without kinds shows an
// unchecked box.
bool allOf(const std::map<Int, bool>& kinds, bool value) {
    return std::ranges::all_of(kinds, [value](const auto& kind) { return kind.second == value; });
}

/// The notice rows whose go-to has been prepared once in this run, which counts as a step of a lesson.
std::set<Int>& preparedRows() {
    // Static, so the set outlives the component and reopening the chat does not count a row again.
    static std::set<Int> rows;
    return rows;
}

} // namespace

ChatNotices::ChatNotices() : Component("ChatNotices") {}

void ChatNotices::controlRegister() {
    get<CheckBox>("chk_onlyMain").onChanged([this](bool) {
        Music::playEffect(Sound::baseButton);
        btnOnlyMain();
    });
    onTap("btn_ban", Sound::windowOpen, [this] { btnBanChoose(); });
    onTap("btn_shown", Sound::windowOpen, [this] { btnShownChoose(); });
    onTap("pnl_filter", Sound::windowClose, [this] { btnConfirmShownOrBan(); });
    onTap("btn_confirm", Sound::windowClose, [this] { btnConfirmShownOrBan(); });
}

void ChatNotices::refreshData() {
    // The table is fetched on first use and kept; an empty one is asked for again next time.
    if (_noticeTypeTbl.lists.empty()) _noticeTypeTbl = NoticeController::getTypeTbl();
    NoticeController::showKindsUnlessChosen(_noticeTypeTbl.sets);
    // A copy, so the filter below removes notices from this tab and not from NoticeData.
    _notices = NoticeData.notices;
    std::erase_if(_notices, [](const EventNotice& notice) {
        return !NoticeController::isMarked(NoticeData.noticeShownTbl, notice);
    });
}

void ChatNotices::show() {
    // Closes the panel and also refreshes data and list, so nothing else is needed to draw the
    // tab.
    btnConfirmShownOrBan();
    Global::UIPushNotice(Notice::CHAT_BUTTON_IN_VIS_NOTICE);
}

// ---- The list

void ChatNotices::refreshUISystem() {
    get<CheckBox>("chk_onlyMain").setChecked(NoticeData.isMainOnly);
    ListView& list = get<ListView>("list_notices");
    list.clearItems();
    for (const EventNotice& notice : _notices) showNotice(list.pushItem(), notice);
    widget("pnl_empty").setVisible(_notices.empty());
    // The list opens at its newest notice, which a short screen may not reach with only a few.
    list.scrollToEnd();
}

void ChatNotices::showNotice(Widget& cell, const EventNotice& notice) {
    const Row row = SQL::getNotice(notice.eventCode);
    cell.image("img_icon").setPicture(Asset::getNoticeIconImg(row["icon"]));
    PrintOut::exchange(cell.label("lbl_text"), NoticeController::getContent(notice), {.color = Colors::normal});
    cell.label("lbl_time").setText(ChatController::timeConvert(notice.time));
    const Value skipId = row["skipId"];
    cell.button("btn_go").setVisible(skipId.isPresent());
    if (skipId.isAbsent()) return;
    // insert() reports true only the first time a row is seen, so redraws and further notices of
    // the same row do not count again.
    if (preparedRows().insert(row.id()).second) GuideManager::count();
    const std::optional<GoTo> goTo = TaskCodeHelp::initSkipFunc(skipId);
    onTap(cell.button("btn_go"), [goTo] {
        // Checked at the tap and not while drawing, since a battle may begin or end in between.
        if (BattleUI::isInBattle()) return void(Message::show(L(111111)));
        if (goTo && goTo->skipFunc) goTo->skipFunc();
    });
}

void ChatNotices::btnOnlyMain() {
    NoticeController::toggleMainOnly();
    // The box is set from the stored value, so it shows what the toggle left there.
    get<CheckBox>("chk_onlyMain").setChecked(NoticeData.isMainOnly);
}

// ---- Banning and hiding kinds

NoticeController::MarkTable ChatNotices::noticeChooseTbl() const {
    return _noticeChooseType == Mode::ban ? NoticeController::MarkTable::ban : NoticeController::MarkTable::shown;
}

void ChatNotices::openChoose(Mode mode) {
    // Set before the lists are built, because noticeChooseTbl() reads it to pick the table they
    // show.
    _noticeChooseType = mode;
    _curRange = 0;
    widget("pnl_filter").setVisible(true);
    label("lbl_filterTitle").setText(L(mode == Mode::ban ? 111129 : 111128));
    createRangeList();
    refreshEventList();
}

void ChatNotices::btnConfirmShownOrBan() {
    _curRange = 0;
    widget("pnl_filter").setVisible(false);
    // Bans are saved and applied to the stored notices before refreshData() copies them. The mode
    // is reset last, as this test still needs it.
    if (_noticeChooseType == Mode::ban) {
        NoticeController::saveBannedTbl();
        NoticeController::cleanNoticesByNewBan();
    }
    refreshData();
    refreshUI();
    _noticeChooseType = Mode::none;
}

void ChatNotices::createRangeList() {
    ListView& list = get<ListView>("list_ranges");
    const Vec2 offset = list.contentOffset();
    list.clearItems();
    for (const auto& [range, text] : ranges) {
        Widget& row = list.pushItem();
        std::vector<Int> listed;
        for (const auto& kind : _noticeTypeTbl.lists[range]) listed.push_back(kind.eventType);
        // The kinds are handed to the mark table before marksOf() reads it for the box.
        NoticeController::addKinds(noticeChooseTbl(), range, listed);
        const std::map<Int, bool>& kinds = NoticeController::marksOf(noticeChooseTbl(), range);
        const Color color = range == _curRange ? Colors::special : Colors::normal;
        row.label("lbl_range").setText(L(text)).setColor(color);
        row.widget("img_on").setVisible(range == _curRange);
        // Checked as soon as one kind is marked, so a partly marked audience looks checked too.
        row.get<CheckBox>("chk_range").setChecked(!allOf(kinds, false));
        row.get<CheckBox>("chk_range").onChanged([this, range](bool) {
            // The new value comes from the marks and not from the box: with marks true, true,
            // false the box is checked, yet the tap passes true to mark the rest. Only when all
            // are marked does it pass false.
            const bool value = !allOf(NoticeController::marksOf(noticeChooseTbl(), range), true);
            NoticeController::markRange(noticeChooseTbl(), range, value);
            Music::playEffect(Sound::baseButton);
            createRangeList();
            refreshEventList();
        });
        onTap(row, Sound::baseButton, [this, range] { touchRangeCell(range); });
    }
    list.setContentOffset(offset);
}

void ChatNotices::touchRangeCell(Int range) {
    _curRange = range;
    createRangeList();
    refreshEventList();
}

void ChatNotices::refreshEventList() {
    ListView& list = get<ListView>("list_kinds");
    list.setVisible(_curRange != 0);
    widget("lbl_chooseRange").setVisible(_curRange == 0);
    list.clearItems();
    // Until an audience is chosen the hint stands in place of the kinds.
    if (_curRange == 0) return;
    for (const auto& kind : _noticeTypeTbl.lists[_curRange]) refreshEventCell(list.pushItem(), kind);
}

void ChatNotices::refreshEventCell(Widget& row, const NoticeController::TypeTable::Kind& kind) {
    const Int type = kind.eventType;
    row.label("lbl_kind").setText(kind.typeDes);
    const std::map<Int, bool>& marks = NoticeController::marksOf(noticeChooseTbl(), _curRange);
    // contains() comes first because at() throws for a kind without a mark.
    row.get<CheckBox>("chk_kind").setChecked(marks.contains(type) && marks.at(type));
    // A changed kind can alter its audience's box, so the ranges are drawn again, but of the kinds
    // only this row, which leaves that list where it was scrolled.
    const auto invert = [this, &row, kind] {
        NoticeController::toggleKind(noticeChooseTbl(), _curRange, kind.eventType);
        createRangeList();
        refreshEventCell(row, kind);
    };
    row.get<CheckBox>("chk_kind").onChanged([invert](bool) {
        Music::playEffect(Sound::baseButton);
        invert();
    });
    // The row and its box do the same thing; the box plays the sound itself, while onTap() is
    // given it.
    onTap(row, Sound::baseButton, invert);
}

} // namespace sortie
