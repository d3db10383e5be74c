/*
 * Draws the paged map of resource points and the slots for the points that the player holds. Map
 * pages are read with getDataByPage whenever they are drawn, while the slots go through _poinIds,
 * which sortHoldings has to rebuild before the slots are redrawn after a change of holdings.
 * Turning, jumping, choosing a kind and settling after a swipe meet in showPageInfo, which keeps
 * _curPage in step with the map. Taps hand a page and position, or a point id, to the popups, and
 * the two resource point notices bring the result back here as a full refresh.
 */
#include "app/controller/EquipController.h"
#include "app/controller/ResourcePointController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ResourcePointController;

constexpr Int helpRow = 23;
// slots sizes both the list and _slotTimers, and _pointNums has four entries too: drawSlot indexes
// all of them with slot - 1, so they have to change together. pointsPerPage has to match the
// pnl_point panels of a page.
constexpr Int pointsPerPage = 8, slots = 4;
/// The holding slots' unlock rows follow this one.
constexpr Int slotUnlockRows = 94;
/// The lesson sends the player to this point.
constexpr Int tutorialPage = 2, tutorialPos = 8;

// Without a count the cell gets an empty count text and the number 0. With one, the number goes in
// and the text is left unset.
void showGoods(Widget& holder, const PointRecord& point, std::optional<Int> count) {
    BagController::createItemCellByCode(
        holder, {point.itemCode, point.itemType, count.value_or(0)},
        {.count = count ? std::optional<std::string>{} : "", .tappable = false, .frameGrade = point.grade});
}

/// The map of resource points, eight a page, the kind chooser and the player's holdings with their countdowns.
class ResourcePoint final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(111169), helpRow);
        onTap("btn_L", Sound::baseButton, [this] { turnPage(-1); });
        onTap("btn_R", Sound::baseButton, [this] { turnPage(1); });
        onTap("btn_option", Sound::baseButton,
              [this] { widget("pnl_unfold").setVisible(!widget("pnl_unfold").visible()); });
        onTap("btn_find", Sound::baseButton, [this] { btnFind(); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain"); });
        onTap("btn_tactics", Sound::windowOpen, [] { PlaneMain::btnTactic(); });
        onTap("btn_close", Sound::windowOpen, [this] { btnClose(); });
        // The list counts pages from 0 and this screen from 1. A swipe reports its page here, so
        // without this the arrows and _curPage would stay at the page before it.
        map().onPageSettled([this](int page) { showPageInfo(page + 1); });
    }

    void noticeRegister() override {
        for (const std::string_view notice :
             {Notice::RESOURCE_POINT_FIGHT_SUCCESS, Notice::RESOURCE_POINT_GETREWARD_SUCCESS})
            on(notice, [this] {
                // The ids have to be rebuilt before the slots are drawn: a point just won has no
                // entry in _poinIds yet, and one just collected still has its old entry.
                sortHoldings();
                refreshUI();
            });
        // A level or VIP level gained with the screen open opens the holding slots that wait for it.
        for (const std::string_view notice : {Notice::UPDATE_PLAYER_LV, Notice::VIP_LV_UP})
            on(notice, [this] { showSlots(); });
    }

    // The counts, flags, kinds and sorted ids are filled before the lists get their items, because
    // the draw callbacks index into them.
    void onEnter() override {
        _curPage = 1;
        _curSelect = 1;
        // At least one page, so that an empty map reads 1/1 and turnPage has a valid range.
        _maxPage = std::max<Int>(1, getMaxPage());
        _pointNums = getPointNums();
        _typeInfo = getTypeInfo();
        sortHoldings();
        map().setItems(_maxPage, [this](Widget& page, int index) { drawPage(page, index + 1); });
        // During the lesson the map holds still until the player taps the point that it shows.
        map().setTouchEnabled(!GuideManager::isGuideStart());
        get<RecyclingView>("lsv_point").setItems(slots, [this](Widget& cell, int index) { drawSlot(cell, index + 1); });
        get<RecyclingView>("lsv_unfold").setItems(_typeInfo.size(), [this](Widget& row, int index) {
            drawTypeRow(row, index + 1);
        });
        // Deferred, as the lists have only just been given their items. In the lesson btnFind
        // comes last, because chooseType moves the map to the first page of the kind and would
        // otherwise undo the jump to the lesson's point.
        after(0, [this] {
            map().scrollToPage(static_cast<int>(_curPage - 1), false);
            chooseType(_curSelect, false);
            if (GuideManager::isGuideStart()) btnFind();
        });
    }

    // chooseType with isNew false skips the level check and also takes the map back to the first
    // page of the chosen kind.
    void refreshUI() override {
        map().reload();
        showSlots();
        chooseType(_curSelect, false);
    }

    void showSlots() {
        _pointNums = getPointNums();
        get<RecyclingView>("lsv_point").reload();
    }

    // Orders the holdings by the end of their protection and then by id: (500, id 7), (500, id 3)
    // and (200, id 9) come out as 9, 3, 7. The pointers into selfData serve only within this call;
    // what is kept are the ids, which stay usable when the data changes.
    void sortHoldings() {
        std::vector<const PointRecord*> holdings;
        for (const auto& [id, holding] : ResourcePointData.selfData) holdings.push_back(&holding);
        std::ranges::stable_sort(holdings, {},
                                 [](const PointRecord* point) { return std::pair(point->safeTime, point->id); });
        _poinIds.clear();
        for (const PointRecord* holding : holdings) _poinIds.push_back(holding->id);
    }

    // ---- The map

    void drawPage(Widget& page, Int number) {
        const std::vector<PointRecord> points = getDataByPage(number);
        for (Int pos = 1; pos <= pointsPerPage; ++pos) {
            Widget& holder = page.widget(fmt::format("pnl_point{}", pos));
            // A page widget is reused for other pages, so its old cells go first, also from
            // positions that this page leaves empty. With five points, panels 6 to 8 end up bare.
            holder.removeAllChildren();
            if (pos > std::ssize(points)) continue;
            Layout& cell = holder.addChild(Layout::load("ResourcePointCell"));
            // The cell takes the name of its holder, which is why btnFind looks for it under a
            // doubled path such as pnl_point3/pnl_point3.
            cell.setName(fmt::format("pnl_point{}", pos));
            drawPoint(cell, points[pos - 1]);
        }
    }

    void drawPoint(Widget& cell, const PointRecord& point) {
        const Color colour = EquipController::getEquipMaterialColor(point.grade);
        for (const char* part : {"img_current", "img_choose", "bg1"}) cell.image(part).setColor(colour);
        const bool isHeld = !point.uid.empty();
        cell.widget("img_time").setVisible(isHeld);
        cell.widget("lbl_name").setVisible(isHeld);
        // The player's own points show the name from PlayerData, not the one in the point record.
        cell.label("lbl_name").setText(PlayerText::name(point.uid == PlayerData.uid ? PlayerData.name : point.name));
        cell.widget("img_protect").setVisible(false);
        showGoods(cell.widget("resourcePointCell"), point, std::nullopt);
        if (isHeld) {
            // The times are copied because point refers into a vector that is gone once drawPage
            // returns. The timer runs on the very cell that it refers to.
            const auto tick = [&cell, safeTime = point.safeTime, deadline = point.deadline] {
                cell.widget("img_protect").setVisible(PlayerData.KAV_SERVER_TIME < safeTime);
                // Times are in milliseconds and timeConvert gets seconds: 90000 left becomes 90,
                // and a deadline that has passed stays at 0 instead of going negative.
                cell.label("lbl_time")
                    .setText(ExWord::timeConvert(std::max<Int>(deadline - PlayerData.KAV_SERVER_TIME, 0) / 1000.));
            };
            tick();
            cell.every(1, tick);
        }
        onTap(cell.widget("resourcePointCell"), Sound::windowOpen, [this, page = point.page, pos = point.pos] {
            GuideManager::countOn("ResourcePoint");
            // Ends the hold that onEnter put on the map for the lesson.
            map().setTouchEnabled(true);
            open("ResourcePointInfo", {.param = {{"page", page}, {"pos", pos}}});
        });
    }

    // The one place that sets _curPage after onEnter. With a single page both arrows are hidden.
    void showPageInfo(Int page) {
        widget("btn_L").setVisible(page != 1);
        widget("btn_R").setVisible(page != _maxPage);
        label("lbl_des").setText(fmt::format("{}/{}", page, _maxPage));
        _curPage = page;
    }

    // The page is recorded at once and not when the scroll settles, so two quick taps from page 3
    // lead to page 5.
    void turnPage(int step) {
        const Int next = _curPage + step;
        if (next < 1 || next > _maxPage) return;
        map().scrollToPage(static_cast<int>(next - 1), true);
        showPageInfo(next);
    }

    void jumpTo(Int page) {
        if (page == _curPage) return;
        map().scrollToPage(static_cast<int>(page - 1), false);
        showPageInfo(page);
    }

    // ---- Kinds

    void drawTypeRow(Widget& row, Int index) {
        const ResourceType& type = _typeInfo[index - 1];
        // The row of the kind already chosen can't be tapped; chooseType reloads the list so that
        // this follows the choice.
        row.button("btn_1").setEnabled(index != _curSelect);
        row.label("lbl_resource")
            .setText(L(111171, {type.name, PlayerData.lv < type.lvLimit ? L(111172, {type.lvLimit}) : ""}));
        onTap(row.button("btn_1"), Sound::baseButton, [this, index] { chooseType(index, true); });
    }

    // isNew marks a tap by the player, which has to pass the level limit; a redraw keeps the
    // current kind without asking. When there are no kinds, index 1 is out of range too and just
    // the page display is refreshed.
    void chooseType(Int index, bool isNew) {
        if (index < 1 || index > std::ssize(_typeInfo)) return showPageInfo(_curPage);
        const ResourceType& type = _typeInfo[index - 1];
        if (isNew && type.lvLimit > PlayerData.lv) return void(Message::show(L(111189, {type.lvLimit})));
        _curSelect = index;
        if (_curPage != type.firstPage) jumpTo(type.firstPage);
        // Needed for the case where the map is already on the right page and jumpTo was not
        // called.
        showPageInfo(_curPage);
        button("btn_option").setText(type.name);
        get<RecyclingView>("lsv_unfold").reload();
        widget("pnl_unfold").setVisible(false);
    }

    // ---- Finding a target

    void btnFind() {
        // The number of points that may be held comes from the row of the player's military rank.
        // With pointNum 2 and two points held, the search ends here, in the lesson as well.
        const Int allowed = SQL::getMilrank(PlayerData.milRank)["pointNum"].toInt();
        if (std::ssize(ResourcePointData.selfData) >= allowed) return void(Message::show(L(111190)));
        const bool isGuiding = GuideManager::isGuideStart();
        std::optional<PointRecord> target = findPoint(_curSelect);
        if (isGuiding) {
            // The lesson's point replaces what findPoint returned; if the map has no such point,
            // the ordinary result stands.
            if (const PointRecord* lesson = getDataByPageAndPos(tutorialPage, tutorialPos)) target = *lesson;
        }
        // Nobody is easy to beat, or the player has no power yet: the map stays as it is.
        if (!target) return void(Message::show(L(113006)));
        jumpTo(target->page);
        const Int pos = target->pos;
        // The jump may bring in a page that is not drawn yet, so the cell is looked up in a later
        // call and may still be missing. Page and position are copied, since target ends with
        // btnFind.
        after(0, [this, page = target->page, pos, isGuiding] {
            Widget* shown = map().cellAt(static_cast<int>(page - 1));
            if (!shown) return;
            Widget& cell = shown->widget(fmt::format("pnl_point{}/pnl_point{}", pos, pos));
            if (isGuiding) addStepUI("Btn_point", cell.widget("resourcePointCell"));
            TaskCodeHelp::playLayoutAni(cell.widget("img_choose"), "ResourcePointCell", {.from = 0});
        });
    }

    // ---- The holding slots

    void drawSlot(Widget& cell, Int slot) {
        // A reused slot cell stops the countdown of the holding it showed before.
        _slotTimers[slot - 1].cancel();
        const bool isOpen = _pointNums[slot - 1];
        // Slot 1 reads row 95 and slot 4 row 98.
        const Row unlock = SQL::getUnlock(slotUnlockRows + slot);
        cell.label("lbl_lock").setText(L(90005, {unlock["lv"], unlock["vipLv"]})).setVisible(!isOpen);
        // Does not depend on isOpen: a holding is shown even in a slot whose lock text is visible.
        const bool hasHolding = slot <= std::ssize(_poinIds);
        cell.widget("lbl_tip").setVisible(hasHolding);
        Widget& goods = cell.widget("resourceCell");
        if (!hasHolding) {
            // A reused cell may still carry the goods of an earlier holding.
            ItemCell::in(goods).clear().setVisible(false);
            cell.image("resourceCell").setPicture(Asset::getItemBgByQuality());
            // Bound to an empty handler instead of being left alone, as the reused cell may have
            // had another one.
            if (isOpen) return onTap(goods, Sound::none, [] {});
            return onTap(goods, Sound::baseButton, [unlock] {
                Message::show(L(101100, {unlock["vipLv"], unlock["lv"], unlock["note"]}));
            });
        }
        const Int id = _poinIds[slot - 1];
        cell.image("resourceCell").setPicture(Asset::BG_EMPTY);
        cell.label("lbl_tip").setOutline(Colors::outline_black, 2);
        // The holding is looked up by id every second, because it can leave selfData while the
        // timer runs; the cell then keeps its last look until the list is reloaded.
        const auto tick = [this, &cell, id] {
            const auto found = ResourcePointData.selfData.find(id);
            if (found == ResourcePointData.selfData.end()) return;
            const PointRecord& holding = found->second;
            const bool hasEnded = holding.rewards.has_value();
            // Once rewards exist their number is final. Until then the amount earned so far is
            // worked out anew on each tick, so it grows on screen.
            showGoods(cell.widget("resourceCell"), holding, hasEnded ? holding.rewards->num : calPointRewards(id));
            ItemCell::in(cell.widget("resourceCell")).setVisible(true);
            Label& tip = cell.label("lbl_tip");
            // With a deadline of 7000000 and a server time of 6940000 the label counts down from
            // 60 seconds; from the deadline on, or as soon as rewards exist, it shows the green
            // text.
            if (hasEnded || PlayerData.KAV_SERVER_TIME >= holding.deadline)
                tip.setText(L(110643)).setColor(Colors::lightgreen);
            else
                tip.setText(ExWord::timeConvert((holding.deadline - PlayerData.KAV_SERVER_TIME) / 1000.))
                    .setColor(Color::white());
        };
        tick();
        // Kept so that the next drawSlot for this slot can cancel it; otherwise two countdowns
        // would write into one cell.
        _slotTimers[slot - 1] = cell.every(1, tick);
        onTap(goods, Sound::windowOpen, [this, id] { open("ResourcePointGet", {.param = {{"pointId", id}}}); });
    }

    RecyclingView& map() { return get<RecyclingView>("lsv_map"); }

    Int _curPage = 1, _curSelect = 1, _maxPage = 1;
    std::array<bool, 4> _pointNums{};
    std::vector<ResourceType> _typeInfo;
    // The ids of the holdings in the order of sortHoldings; slot n shows entry n - 1.
    std::vector<Int> _poinIds;
    std::array<Subscription, slots> _slotTimers;
};

const ScreenEntry<ResourcePoint> entry{
    "ResourcePoint", {.layout = "ResourcePoint", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
