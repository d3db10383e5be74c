/*
 * Draws the sections of the current mode on a path that scrolls over a background of islands, and
 * opens the section or stage the player taps. A refresh first lists the sections and counts the
 * open ones, then rebuilds both lists, and the islands copy the offset of the path whenever it
 * scrolls. Sections and ways are numbered from 1 at the bottom, while list rows run from 0 at the
 * top, so the code converts between the two. A place asked for from outside is held until the next
 * rebuild, which centres it once and forgets it.
 */
#include "app/view/Chapter/ChapterMap.h"

#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/Chapter/ChapterWay.h"

#include <cmath>
#include <fmt/format.h>

namespace sortie {
namespace {

using namespace ChapterWay;

constexpr std::array mapNameList{"map/mapisland_1.jpg", "map/mapisland_2.jpg", "map/mapisland_3.jpg"};
constexpr double FADE_SECONDS = 0.2;
// A position may pass a limit by this much before wayDidScroll pulls it back. With a limit of 800,
// 800.6 is left alone and 802 becomes 800.
constexpr float SCROLL_SLACK = 1;
/// Keeps the glow of the current section from washing its picture out.
constexpr Color UNDER_GLOW{190, 190, 190};

/// One section on the path.
struct SectionCell final : Component {
    SectionCell() : Component("ChapterSectionCell") {}
};

std::string wayName(int kind) {
    return fmt::format("pnl_way{}", kind);
}

// Each row holds one panel per kind of way, and the slot is looked up in the panel of its own
// kind: slot 3 on a way of kind 2 is pnl_way2/chapter_3.
Widget& slotOf(Widget& row, Place place) {
    return row.widget(fmt::format("{}/chapter_{}", wayName(kindOf(place.way)), place.slot));
}

Color tintOf(bool isOpen, bool isElite) {
    return !isOpen ? Colors::grey : isElite ? Colors::section_elite : Colors::section_normal;
}

} // namespace

ChapterMap::ChapterMap(Value param) : Component("chaptercNormalCell") {
    // An empty param leaves nothing held, so the first rebuild then does no centring of its own.
    if (param) _heldParam = std::move(param);
}

void ChapterMap::initWidget() {
    _ways = get<RecyclingView>("lsv_way");
    _islands = get<RecyclingView>("lsv_chapterisland");
    _islands->setDragEnabled(false);
    _ways->onScroll([this] { wayDidScroll(); });
}

void ChapterMap::noticeRegister() {
    refreshOn({Notice::CHAPTER_INSTANCE_WIN, Notice::CHAPTER_ELITE_WIN, Notice::INSTANCE_GIFT_SUCCESS,
               Notice::RECHARGE_SUCCESS});
    on(Notice::CHAPTER_POSITION_REFRESH, [this](const Value& stage) { followStage(stage["code"].toInt()); });
}

// ---- The sections

void ChapterMap::refreshData() {
    _isElite = WarData.curMapType == WarState::WAR_MAP_TYPE_ELITE;
    // The entries point into the records of WarData and WarController, so they hold only as long
    // as those records stay where they are. The list is rebuilt on each refresh.
    _sectionList.clear();
    if (_isElite) {
        for (const EliteRecord& stage : WarData.eliteData)
            _sectionList.push_back({&stage, stage.curSectionStars, stage.totalStars, false});
    } else {
        for (const SectionRecord* section : WarController::getHighestListNormalData()) {
            _sectionList.push_back({&section->wave(1), section->curSectionStars, section->totalStars,
                                    WarController::isOpenedBoxInChapterNodeList(*section)});
        }
    }
    // This counts the unbroken run of open sections from the first: if 1 to 7 are open and 8 is
    // not, the result is 7, whatever follows.
    _openedSecNum = 0;
    while (_openedSecNum < std::ssize(_sectionList) && openState(_openedSecNum + 1).open) ++_openedSecNum;
    _totalWayCellNum = getWayCellNum(_openedSecNum);
    // A section already chosen survives a refresh. Only an empty index is worked out anew from the
    // held param.
    if (!_curSectionIndex) _curSectionIndex = sectionOfParam();
}

OpenState ChapterMap::openState(int section) const {
    return _isElite ? WarController::isSecOpenElite(section) : WarController::isSecOpenNormal(section);
}

int ChapterMap::sectionOfParam() const {
    const Value param = _heldParam.value_or(Value{});
    const std::optional<Int> map = param["map"].optInt();
    if (!map) return _openedSecNum;
    const std::optional<Int> index = WarController::getIndexInDataByMapAndSec(
        *map, param["section"].toInt(1), WarData.eliteData, param["mapType"].toInt(WarData.curMapType));
    // An empty optional compares below 1, so a place that was not found falls back to the newest
    // open section, as does an index past the end: 15 in a list of 12.
    return index >= 1 && index <= std::ssize(_sectionList) ? *index : _openedSecNum;
}

void ChapterMap::showNewest() {
    refreshData();
    // This has to follow refreshData, which brings the count of open sections up to date.
    _curSectionIndex = _openedSecNum;
    rebuildAtOnce();
}

void ChapterMap::showPlace(Value param) {
    _heldParam = std::move(param);
    // Both the new param and the empty index must be in place before refreshData, or it would keep
    // the old section.
    _curSectionIndex.reset();
    refreshData();
    rebuildAtOnce();
}

void ChapterMap::followStage(Int code) {
    _curSectionIndex =
        _isElite ? WarController::getIndexInEliteData(code) : WarController::getIndexInNormalData(code).index;
    resetOffset();
}

// ---- Drawing

void ChapterMap::refreshUI() {
    Widget& mask = widget("mask");
    // Stopping the actions also drops a rebuild still waiting in an earlier fade. That is why the
    // branch for a mask already showing rebuilds right away instead of only fading out.
    mask.stopAllActions();
    if (mask.opacity() == 0) {
        mask.run(sequence(fadeIn(FADE_SECONDS), call([this] { rebuild(); }), fadeOut(FADE_SECONDS)));
    } else {
        rebuild();
        mask.run(fadeOut(FADE_SECONDS));
    }
}

void ChapterMap::rebuildAtOnce() {
    // The mask is cleared together with its actions, so no earlier fade can rebuild a second time
    // later.
    widget("mask").setOpacity(0).stopAllActions();
    rebuild();
}

void ChapterMap::rebuild() {
    // The islands come first because reloadWays ends in wayDidScroll, which moves them to match
    // the path.
    reloadIslands();
    reloadWays();
    // The param is taken out as it is read, so later rebuilds keep the place the player has
    // scrolled to.
    if (const std::optional<Value> param = std::exchange(_heldParam, std::nullopt)) {
        resetOffset();
        if ((*param)["wave"] && !_isElite) btnChoose(*_curSectionIndex, (*param)["wave"]);
    }
    // A held wave may just have opened another screen, so the lesson is checked only if Chapter is
    // still the current dialog.
    after(0, [this] {
        addGuide();
        if (Dialogs::getCurDialogName() == "Chapter") GuideManager::checkShow("Chapter");
    });
}

void ChapterMap::reloadIslands() {
    const float wayCellPerMap = _islands->cellSize().height / _ways->cellSize().height;
    // Rounding up keeps the top of the path covered: with islands three ways high, 7 ways need 3
    // islands.
    const int count = static_cast<int>(std::ceil(_totalWayCellNum / wayCellPerMap));
    _islands->setItems(count, [count](Widget& row, int index) {
        // Pictures are counted from the bottom, so an island added at the top leaves those below
        // with the pictures they had. With 4 islands, row 3 shows the first picture and row 0
        // shows it again.
        row.image("img_island").setPicture(mapNameList[(count - 1 - index) % mapNameList.size()]);
    });
}

void ChapterMap::reloadWays() {
    // The path grows at its top, so the view keeps its distance from the bottom.
    const bool isFirstBuild = _ways->count() == 0;
    // The offset has to be read before setItems and put back after it.
    const Vec2 offset = _ways->contentOffset();
    // Row 0 is the top of the path: with 5 ways it holds way 5, and row 4 holds way 1.
    _ways->setItems(_totalWayCellNum,
                    [this, ways = _totalWayCellNum](Widget& row, int index) { reloadWayCell(row, ways - index); });
    if (!isFirstBuild) _ways->setContentOffset(offset);
    wayDidScroll();

    // Redrawing a cell removes its weak guide, so the guide is checked again once the cells are
    // set.
    const Int frontier = WarController::getIndexInNormalData(WarData.highestInstanceCode).index;
    if (!_isElite && _curSectionIndex == frontier) GuideManager::checkWeakGuide(getSecItemBySec(*_curSectionIndex));
}

void ChapterMap::reloadWayCell(Widget& row, int way) {
    for (int kind = 1; kind <= WAY_KINDS; ++kind) row.widget(wayName(kind)).setVisible(kind == kindOf(way));
    for (int slot = 1; slot <= WAY_SLOTS; ++slot) {
        const int section = sectionAt(way, slot);
        // This stretch leads from its section to the next, so the last section has none. With 10
        // sections of which 6 are open, stretches 1 to 5 are coloured and 6 to 9 grey.
        row.image(fmt::format("{}/img_chapterway{}", wayName(kindOf(way)), slot))
            .setColor(tintOf(section < _openedSecNum, _isElite))
            .setVisible(section >= 1 && section < std::ssize(_sectionList));
        Widget& holder = slotOf(row, {way, slot});
        holder.setVisible(section >= 1 && section <= std::ssize(_sectionList));
        // Slots outside the list stay hidden and must not reach reloadSecCell, which indexes the
        // list by section.
        if (holder.visible()) reloadSecCell(cellIn<SectionCell>(holder), section);
    }
}

void ChapterMap::reloadSecCell(Component& cell, int section) {
    // Rows are reused for other sections, so everything below is set both ways, never only
    // switched on.
    const Section& entry = _sectionList[section - 1];
    const StageRecord& stage = *entry.firstStage;
    const OpenState state = openState(section);
    const bool isCurrent = state.open && section == _curSectionIndex;

    cell.label("Text_1").setText(fmt::format("{}-{} {}", stage.map, stage.section, F(stage.row["sectionName"])));
    cell.image("img_point").setPicture(WarController::getChapterSectionImg(stage.row["sectionImageOpen"].toText()));
    cell.widget("pnl_box").setVisible(entry.hasGift);
    cell.widget("img_lock").setVisible(!state.open);
    cell.widget("img_current").setVisible(isCurrent);
    showProgress(cell, entry, state);
    for (const char* frame : {"img_choose", "img_current", "Image_11", "Image_11_0"})
        cell.image(frame).setColor(tintOf(state.open, _isElite));
    for (const char* name : {"img_point", "img_star"}) {
        Image& picture = cell.image(name);
        // The plain look is restored first, then highlight or grey goes on top. A locked section
        // is never current, so the two do not meet.
        SpecialEffects::setImageLight(picture);
        if (isCurrent) SpecialEffects::setImageHighlight(picture);
        if (!state.open) SpecialEffects::setImageGrey(picture);
    }
    cell.image("img_point").setColor(isCurrent ? UNDER_GLOW : Colors::none);
    cell.playTimeline({.loop = isCurrent});

    Widget& target = cell.widget("pnl_chaptercNormalCell");
    GuideManager::removeWeakGuide(target);
    Global::addTouch(target,
                     {.onTap = [this, section] { btnChoose(section); }, .sound = std::string(Sound::windowOpen)});
}

void ChapterMap::showProgress(Widget& cell, const Section& entry, const OpenState& state) const {
    // An open section ignores any reason its state carries and shows its stars. A locked one shows
    // what is lacking: 12 held of 15 needed reads 12/15, with the star picture only if stars are
    // the reason.
    const LockReason reason = state.open ? LockReason{} : state.reason;
    cell.image("img_star")
        .setPicture(WarController::getStarImg(entry.firstStage->chapterType))
        .setVisible(reason.kind == LockReason::none || reason.kind == LockReason::star);
    Label& text = cell.label("Text_1_0");
    switch (reason.kind) {
    case LockReason::none: text.setText(fmt::format("{}/{}", entry.stars, entry.totalStars)); break;
    case LockReason::section: text.setText(reason.text); break;
    case LockReason::star:
    case LockReason::level: text.setText(fmt::format("{}/{}", reason.held, reason.needed)); break;
    }
}

Widget* ChapterMap::getSecItemBySec(int section) const {
    const Place place = placeOf(section);
    Widget* row = _ways->cellAt(_totalWayCellNum - place.way);
    // The result is null while the row of the section is not built, so callers have to check it.
    return row ? slotOf(*row, place).find<Widget>("pnl_chaptercNormalCell") : nullptr;
}

void ChapterMap::addGuide() {
    if (Widget* first = getSecItemBySec(1); first && GuideManager::isGuideStart()) addStepUI("ChapterCell", *first);
}

// ---- Scrolling. A position is how far the view's bottom lies above the path's.

float ChapterMap::centringPosition(int section) const {
    return TaskCodeHelp::getOffset(*_ways, getVirtualIndex(section, _totalWayCellNum), _totalWayCellNum * WAY_SLOTS,
                                   true);
}

void ChapterMap::wayDidScroll() {
    // The view stops where the first or the newest open section is centred, so the path cannot be
    // dragged on into the locked part.
    const float max = centringPosition(_openedSecNum), min = centringPosition(1);
    float position = -_ways->contentOffset().y;
    if (position > max + SCROLL_SLACK || position < min - SCROLL_SLACK) {
        // If min were above max, min would win here, whereas std::clamp would be undefined.
        position = std::max(min, std::min(position, max));
        _ways->setContentOffset({0, -position});
    }
    _islands->setContentOffset({0, -position});
}

void ChapterMap::resetOffset() {
    // This needs a current section and an up-to-date count of ways, so refreshData has to run
    // first.
    _ways->setContentOffset({0, -centringPosition(*_curSectionIndex)});
    wayDidScroll();
}

// ---- Choosing

void ChapterMap::btnChoose(int section, const Value& wave) {
    // A locked section only explains itself. The current section and the view stay as they were.
    if (const OpenState state = openState(section); !state.open) {
        Message::show(state.message);
        return;
    }
    GuideManager::countOn("Chapter");
    _curSectionIndex = section;
    if (_isElite) {
        const StageRecord& stage = *_sectionList[section - 1].firstStage;
        ChapterController::openStagePanel(*this, stage, ChapterController::fragmentGoalOf(stage));
    } else {
        open("ChapterNormal", {.param = {{"index", section}, {"wave", wave}}});
    }
    // The mark moves to the chosen section, and reloadWays keeps the scroll offset while it
    // redraws.
    reloadWays();
}

} // namespace sortie
