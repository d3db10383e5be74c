/*
 * Turns pushed event records into notices that are kept in `NoticeData` and worded for display,
 * and manages the player's choice of which kinds to see. A record passes through
 * `RecvHandleCallback`, which drops unknown and banned ones, and the text functions later build
 * titles and contents from the notice table. Bans and shown kinds are two tables of the same form,
 * by range and then by event type, so one set of functions edits both. Edits to the bans change
 * memory alone: `saveBannedTbl` stores them, and `cleanNoticesByNewBan` applies them to notices
 * already kept.
 */
#include "app/controller/NoticeController.h"

#include "app/controller/BesiegeController.h"
#include "app/controller/UnionController.h"
#include "app/data/LoginStep.h"
#include "app/data/Record.h"
#include "app/db/SQL.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "app/lib/text/Markup.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Global.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace sortie::NoticeController {
namespace {

constexpr Int ranges[] = {NoticeState::RANGE_TYPE_SELF, NoticeState::RANGE_TYPE_FRIENDS, NoticeState::RANGE_TYPE_UNION};
/// The row of the resource records for a plane out of a gift bag; such a notice also names the bag.
constexpr Int SOURCE_GIFT_BAG = 135;
/// A besieging group's grade lies this far above its number.
constexpr Int BESIEGE_GRADE_OFFSET = 2;
constexpr Int ARENA_CHART = 1, TOURNAMENT_CHART = 2;
constexpr Int ARENA_CHART_PLACES = 100, TOURNAMENT_CHART_PLACES = 8;

// The bans are rebuilt at login, so that notices arriving afterwards are checked against the
// player's own table.
void mapNotices(const LoginReply&) {
    initBannedTbl();
    NoticeData.isMainOnly = Record::getNoticeIsOnlyMain();
}

const LoginStep step{LoginOrder::notices, mapNotices};

/// Logs a range that is none of the three.
bool hasKnownRange(const EventNotice& notice) {
    if (std::ranges::count(ranges, notice.rangeType) > 0) return true;
    Log::info("后台推送通知范围有误(rangeType = {}, eventCode = {}, fromId = {})", notice.rangeType, notice.eventCode,
              notice.fromId);
    return false;
}

bool isAboutOthers(const EventNotice& notice) {
    return notice.rangeType != NoticeState::RANGE_TYPE_SELF;
}

std::string audience(const EventNotice& notice) {
    return L(notice.rangeType == NoticeState::RANGE_TYPE_FRIENDS ? 111102 : 111103);
}

std::string gold(std::string_view text) {
    return Colors::span(Colors::var_gold, text);
}

std::string playerName(const Value& encoded) {
    return gold(Markup::literal(PlayerText::name(Codec::urlDecode(encoded.toText()))));
}

std::string gradedName(Row goods) {
    return Colors::span(Colors::ofGrade(goods["grade"].toInt()), goods["name"].toText());
}

// The gift bag case needs both the matching source and a known item. Otherwise the text comes from
// the resource record, or is a general phrase when there is no such record.
std::string planeSource(const Value& sourceId, const Value& itemId) {
    if (const Row item = SQL::getItem(itemId); item && sourceId.toInt() == SOURCE_GIFT_BAG)
        return L(2002) + " " + gradedName(item);
    const Row source = SQL::getResourceRecord(sourceId);
    return source ? source["des"].toText() : L(111104);
}

// A team that cannot be found gives an empty name, still in the colour of its group.
std::string besiegeEnemy(Int group, Int level) {
    const BesiegeTeam* team = BesiegeController::getEnemyData(group, level);
    const std::string name = team ? team->teamInfo.name : "";
    return Colors::span(Colors::ofGrade(group + BESIEGE_GRADE_OFFSET), name);
}

std::vector<Value> chartArguments(Int chart) {
    if (chart == ARENA_CHART) return {gold(L(8006)), ARENA_CHART_PLACES};
    if (chart == TOURNAMENT_CHART) return {gold(L(16012)), TOURNAMENT_CHART_PLACES};
    return {};
}

// The order of the values matters, because `getContent` hands them to `F` together with the
// content text of the event. A code without a case is logged and gets no arguments. Which index of
// `params` holds what depends on the event code, so an index must not be carried over from one
// case to another.
std::vector<Value> contentArguments(const EventNotice& notice) {
    using enum NoticeState::EventCode;
    const Value& params = notice.params;
    switch (notice.eventCode) {
    case EVENT_CODE_MAIL_NEW: return {gold(L(110633))};
    case EVENT_CODE_PLANE_GOT: return {planeSource(params[2], params[3]), gradedName(SQL::getPlane(params[1]))};
    case EVENT_CODE_WORSHIP_NEW: return {playerName(params[1])};
    case EVENT_CODE_BESIEGE_NEW:
    case EVENT_CODE_BESIEGE_SHARE:
        return {gold(params[2].toText()), besiegeEnemy(params[1].toInt(), params[2].toInt())};
    case EVENT_CODE_MILITARYBASE_CRUISEEND:
    case EVENT_CODE_MILITARYBASE_ATTACKED: return {SQL::getMilitaryBase(params[1])["name"]};
    case EVENT_CODE_COMPETESTAGE_LUCKY:
    case EVENT_CODE_COMPETESTAGE_DEFEAT:
    case EVENT_CODE_UNIONMEMBER_JOIN:
    case EVENT_CODE_UNIONMEMBER_QUIT:
    case EVENT_CODE_RESOURCEPOINT_ROBBED: return {};
    case EVENT_CODE_UNIONMEMBER_JOB: return {gold(UnionController::getRoleDesByType(params[1].toInt()))};
    case EVENT_CODE_CHART_ENTER: return chartArguments(params[1].toInt());
    case EVENT_CODE_MININGWAR:
        return {playerName(params[1]), SQL::getItem(params[2]["code"])["name"], params[2]["num"]};
    default:
        Log::info("后台推送通知eventCode有误(eventCode = {}, fromId = {})", notice.eventCode, notice.fromId);
        return {};
    }
}

// A notice about others opens with the audience and the sender's name; one about the player opens
// with a fixed phrase. The name goes through `Markup::literal` because the result is markup, and
// characters in a name must not act as tags.
std::string contentPrefix(const EventNotice& notice) {
    if (!hasKnownRange(notice)) return {};
    return isAboutOthers(notice) ? audience(notice) + gold(Markup::literal(PlayerText::name(notice.fromName))) + ": "
                                 : L(111101);
}

} // namespace

void RecvHandleCallback(const Value& record) {
    const EventNotice notice = EventNotice::from(record);
    // The table row is checked first, because the ban test takes the event type from that row.
    if (!SQL::getNotice(notice.eventCode)) return Log::warning("no notice has the event code {}", notice.eventCode);
    if (!hasKnownRange(notice) || isNoticeBanned(notice)) return;
    NoticeData.notices.push_back(notice);
    Global::UIPushNotice(Notice::CHAT_BUTTON_RUN_NOTICE_ANI, record);
}

std::string getTitle(const EventNotice& notice) {
    if (!hasKnownRange(notice)) return {};
    if (!isAboutOthers(notice)) return SQL::getNotice(notice.eventCode)["title"].toText();
    return L(notice.rangeType == NoticeState::RANGE_TYPE_FRIENDS ? 111099 : 111100);
}

std::string getSimpleDes(const EventNotice& notice) {
    const std::string prefix = hasKnownRange(notice) && isAboutOthers(notice) ? audience(notice) : "";
    return prefix + SQL::getNotice(notice.eventCode)["simpleDes"].toText();
}

std::string getContent(const EventNotice& notice) {
    return contentPrefix(notice) + F(SQL::getNotice(notice.eventCode)["content"], contentArguments(notice));
}

// A range or kind that is missing from the marks counts as not marked, so a kind unknown to the
// ban table is let through.
bool isMarked(const NoticeMarks& marks, const EventNotice& notice) {
    const auto kinds = marks.find(notice.rangeType);
    if (kinds == marks.end()) return false;
    const auto kind = kinds->second.find(SQL::getNotice(notice.eventCode)["eventType"].toInt());
    return kind != kinds->second.end() && kind->second;
}

bool isNoticeBanned(const EventNotice& notice) {
    return isMarked(NoticeData.ban, notice);
}

TypeTable getTypeTbl() {
    TypeTable table;
    for (const Int range : ranges) {
        for (const Row row : SQL::getNotice()) {
            const Int eventType = row["eventType"].toInt();
            // The table's range is a set of bits, so one row can serve several ranges: if the
            // ranges were 1, 2 and 4, a row with 6 would be listed under 2 and 4. `emplace`
            // succeeds once per event type, which keeps duplicates out of the list and lets the
            // first row supply the description.
            if ((row["rangeType"].toInt() & range) != 0 && table.sets[range].emplace(eventType, true).second)
                table.lists[range].push_back({eventType, row["typeDes"].toText()});
        }
        std::ranges::sort(table.lists[range], {}, &TypeTable::Kind::eventType);
    }
    return table;
}

void initBannedTbl() {
    const Value stored = Record::getNoticeBannedTbl();
    // The current notice table decides which kinds exist, and the stored value only supplies their
    // marks. A kind that is new to the table therefore starts unbanned, and one that has left it
    // is dropped.
    NoticeData.ban = getTypeTbl().sets;
    for (auto& [range, kinds] : NoticeData.ban)
        for (auto& [eventType, isBanned] : kinds) isBanned = stored[range][eventType].toBool();
    if (stored.isAbsent()) saveBannedTbl();
}

namespace {
NoticeMarks& table(MarkTable which) {
    return which == MarkTable::ban ? NoticeData.ban : NoticeData.noticeShownTbl;
}
} // namespace

const std::map<Int, bool>& marksOf(MarkTable which, Int range) {
    // Static, because a reference to it is returned and has to outlive the call.
    static const std::map<Int, bool> none;
    const NoticeMarks& marks = table(which);
    const auto found = marks.find(range);
    return found == marks.end() ? none : found->second;
}

// Kinds already in the table keep their marks, so it can be called repeatedly without undoing the
// player's choices.
void addKinds(MarkTable which, Int range, const std::vector<Int>& kinds) {
    std::map<Int, bool>& marks = table(which)[range];
    for (const Int kind : kinds) marks.try_emplace(kind, false);
}

void markRange(MarkTable which, Int range, bool value) {
    // Only kinds that are already in the range are marked; for an empty range this changes no
    // mark. The kinds have to be put in first, for instance with `addKinds`.
    for (auto& kind : table(which)[range]) kind.second = value;
}

void toggleKind(MarkTable which, Int range, Int kind) {
    // A kind that was missing is created as false, so its first toggle marks it.
    bool& value = table(which)[range][kind];
    value = !value;
}

void showKindsUnlessChosen(const NoticeMarks& kinds) {
    // An empty table stands for no choice yet. Once it holds any range, later calls leave it
    // alone.
    if (NoticeData.noticeShownTbl.empty()) NoticeData.noticeShownTbl = kinds;
}

void toggleMainOnly() {
    NoticeData.isMainOnly = !NoticeData.isMainOnly;
    Record::setNoticeIsOnlyMain(NoticeData.isMainOnly);
}

void saveBannedTbl() {
    // This local map hides the function `table` within the body.
    Value table = Value::map();
    for (const auto& [range, kinds] : NoticeData.ban) table.set(range, Value::mapOf(kinds));
    Record::setNoticeBannedTbl(table);
}

void cleanNoticesByNewBan() {
    // Uses the bans in memory, so they have to be changed before this is called. Removed notices
    // do not return when a ban is lifted.
    std::erase_if(NoticeData.notices, isNoticeBanned);
}

} // namespace sortie::NoticeController
